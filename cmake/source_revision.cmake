# Writes OUT, a source file that knows the game's version and the source revision it is
# built from. Run at every build; the file is only rewritten when the revision changes, so
# a new commit recompiles this one file.
#   cmake -DSOURCE_DIR=... -DOUT=... -DVERSION=... -P source_revision.cmake
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR revision STREQUAL "")
  set(revision "unknown")  # built from a copy without its history
endif()
file(WRITE "${OUT}.new"
"// Made by the build: the version and the source revision.
#include \"core/source_revision.h\"

const char* GameVersion() { return \"${VERSION}\"; }
const char* SourceRevision() { return \"${revision}\"; }
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUT}.new" "${OUT}")
file(REMOVE "${OUT}.new")
