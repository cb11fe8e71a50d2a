# Reads the `#include "..."` lines of every file under SOURCE (the src/ folder) and fails on an include that runs
# against the layer table below (docs/engine.md, "Layers"). Run: cmake -DSOURCE=src -P tools/CheckLayers.cmake
#
# A module is a folder of src/ (backend/null, backend/sdl, design/board_v2 and design/kit count as modules of their
# own); a file may include its own module and any module of a lower layer. Modules of one layer do not include each
# other, except inside the controllers layer: the controllers call each other through their `instance` pointers
# (the board's manager, the menu, the clocks, the records), so they are one library and include each other freely;
# and the design's modules all include its widget kit.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<src folder> -P CheckLayers.cmake")
endif()

# module -> layer (0 = lowest)
set(layer_engine 0)
set(layer_backend/null 1)
set(layer_backend/sdl 1)
set(layer_net 1)
set(layer_common 1)
set(controllers board_history board_variant match_aids records board_classic shell tournament board_v2)
foreach(m IN LISTS controllers)
  set(layer_${m} 2)
endforeach()
set(layer_design 3)
set(layer_design/board_v2 3)
set(layer_design/kit 3)
set(layer_app 4)
set(layer_live_receiver 5)

# Named exceptions to "any lower layer", each with its reason.
# - tournament and board_v2 are libraries of their own built on top of the controllers library (the round-robin
#   table calls into the menu; the second board is not part of the app yet): the other controllers may not
#   include them.
set(built_above_controllers tournament board_v2)
# - board_v2 and its design are not part of the app: only design/board_v2 may include board_v2, and nothing may
#   include design/board_v2.
set(only_from_board_v2 board_v2 design/board_v2)
set(only_from_design/board_v2 design/board_v2)
# - design/kit is the one widget vocabulary that every page is written in: the design's modules include it (it
#   includes none of them).
set(shared_by_design design/kit)
# - kardel-live is a program of its own: it uses nothing of the app but the loopback check, and nothing uses it.
set(live_receiver_may_include_files net/LoopbackHost.h)
set(only_from_live_receiver live_receiver)

function(module_of relative out)
  if(relative MATCHES "^(backend/[^/]+|design/board_v2|design/kit)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(relative MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(problems "")
set(files_read 0)
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
list(SORT files)
foreach(file IN LISTS files)
  math(EXPR files_read "${files_read} + 1")
  module_of(${file} from)
  if(NOT DEFINED layer_${from})
    list(APPEND problems "${file}: the folder \"${from}\" is not in the layer table (tools/CheckLayers.cmake)")
    continue()
  endif()
  file(STRINGS ${SOURCE}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
    module_of(${included} to)
    set(why "")
    if(NOT EXISTS ${SOURCE}/${included})
      set(why "not a file of src/: includes name their path from src/")
    elseif(NOT DEFINED layer_${to})
      set(why "the folder \"${to}\" is not in the layer table")
    elseif(to STREQUAL from)
      # its own module
    elseif(DEFINED only_from_${to} AND NOT from IN_LIST only_from_${to})
      set(why "${to} may be included only from ${only_from_${to}}")
    elseif(from STREQUAL "live_receiver")
      if(NOT included IN_LIST live_receiver_may_include_files)
        set(why "kardel-live may include only ${live_receiver_may_include_files}")
      endif()
    elseif(layer_${to} GREATER layer_${from})
      set(why "${from} (layer ${layer_${from}}) includes ${to} (layer ${layer_${to}}): upwards")
    elseif(layer_${to} EQUAL layer_${from})
      if(to IN_LIST shared_by_design AND from MATCHES "^design")
        # the design's widget kit
      elseif(NOT from IN_LIST controllers)
        set(why "${from} and ${to} are modules of one layer and do not include each other")
      elseif(to IN_LIST built_above_controllers)
        set(why "${to} is built on top of the controllers library; ${from} may not include it")
      endif()
    endif()
    if(why)
      list(APPEND problems "${file}: #include \"${included}\": ${why}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${count} include(s) against the layer table:\n${text}")
endif()
message(STATUS "layers: ${files_read} files, every include follows the layer table")
