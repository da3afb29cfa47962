#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and runs every test headless:
# first the normal build, then the AddressSanitizer + UBSan build, which uses the data
# the first build made.
#   BUILD_DIR=build-me ./test.sh          build somewhere else (default: build)
#   TARKOVEN_SKIP_SANITIZE=1 ./test.sh    only the normal build
source "$(dirname "$0")/scripts_common.sh"
install_missing
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

BUILD_DIR=${BUILD_DIR:-build}
main_build=$BUILD_DIR
build_game
ctest --test-dir "$main_build" --output-on-failure -j "$(nproc)"

if [ "${TARKOVEN_SKIP_SANITIZE:-0}" != 1 ]; then
  asan_build=$main_build-asan
  # An older sanitizer build may hold data of its own; it now links to the main build's.
  if [ -d "$asan_build/game/data" ] && [ ! -L "$asan_build/game/data" ]; then
    rm -rf "$asan_build/game/data" "$asan_build/stamps"
  fi
  BUILD_DIR=$asan_build BUILD_TYPE=RelWithDebInfo \
    CMAKE_ARGS="-DTARKOVEN_SANITIZE=ON -DTARKOVEN_DATA_FROM=$PWD/$main_build/game/data" build_game
  ctest --test-dir "$asan_build" --output-on-failure -j "$(nproc)"
fi
