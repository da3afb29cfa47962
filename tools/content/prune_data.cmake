# Removes from the game's data folder every file that the generators no longer make, so a
# tree built over an older one holds exactly what a clean build holds.
#   cmake -DDATA_DIR=... -DMAP_SOURCES=... -DTEXT_SOURCES=... -P prune_data.cmake
# What is made: the files the picture and sound manifests list, one map.fmf per map
# source, the texts (less the writers' story bible), the two fonts and the manifests.
foreach(manifest pictures sounds)
  if(NOT EXISTS "${DATA_DIR}/manifest/${manifest}.txt")
    # A generator did not finish: keep everything rather than guess.
    message(STATUS "No ${manifest} manifest yet; nothing removed")
    return()
  endif()
endforeach()

set(made manifest/pictures.txt manifest/sounds.txt font/DejaVuSans.ttf font/DejaVuSans-Bold.ttf)
foreach(manifest pictures sounds)
  file(STRINGS "${DATA_DIR}/manifest/${manifest}.txt" lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " .*" "" path "${line}")
    list(APPEND made "${path}")
  endforeach()
endforeach()
file(GLOB map_sources "${MAP_SOURCES}/*.txt")
foreach(source IN LISTS map_sources)
  get_filename_component(stem "${source}" NAME_WE)
  list(APPEND made "map/${stem}/map.fmf")
endforeach()
file(GLOB_RECURSE texts RELATIVE "${TEXT_SOURCES}" "${TEXT_SOURCES}/*")
list(REMOVE_ITEM texts STORY.md)
list(APPEND made ${texts})

file(GLOB_RECURSE present RELATIVE "${DATA_DIR}" "${DATA_DIR}/*")
foreach(path IN LISTS present)
  list(FIND made "${path}" index)
  if(index EQUAL -1)
    message(STATUS "Removing data/${path}: no generator makes it any more")
    file(REMOVE "${DATA_DIR}/${path}")
  endif()
endforeach()

# Folders left empty go too, deepest first.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${DATA_DIR}/*")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}")
    file(GLOB inside "${folder}/*")
    if(NOT inside)
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
