# The layer check on a small tree of its own: every include it must refuse is named, none it must allow is.
# Run: cmake -DCHECKER=tools/CheckLayers.cmake -DWORK=<empty folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})

# file -> the one include it holds
set(allowed
  "engine/Object.h|engine/Ref.h"
  "engine/Ref.h|engine/Object.h"
  "common/Konstanty.h|engine/Object.h"
  "shell/MenuManager.h|board_variant/VeskManager.h"
  "board_variant/VeskManager.h|shell/MenuManager.h"
  "tournament/PointsController.h|shell/MenuManager.h"
  "board_v2/DragController.h|board_variant/VeskManager.h"
  "design/board_v2/BoardV2Design.h|board_v2/DragController.h"
  "design/AppDesign.h|tournament/PointsController.h"
  "design/board_v2/CardV2Template.h|design/kit/Widgets.h"
  "app/AppRun.h|design/AppDesign.h"
  "app/AppRun.cpp|backend/sdl/SdlWindow.h"
  "backend/sdl/SdlWindow.h|engine/Object.h"
  "net/LoopbackHost.h|engine/Ref.h"
  "live_receiver/LiveServer.h|net/LoopbackHost.h")
set(refused
  "board_variant/live_score/ConfigureLiveScore.h|design/AppDesign.h|upwards"
  "engine/Scene.h|common/Konstanty.h|upwards"
  "net/HttpClient.h|common/Konstanty.h|do not include each other"
  "backend/null/NullPlatform.h|backend/sdl/SdlWindow.h|do not include each other"
  "shell/NoticeBoard.h|tournament/PointsController.h|built on top of the controllers"
  "design/ShellDesign.h|board_v2/DragController.h|only from"
  "app/AppRun2.h|design/board_v2/BoardV2Design.h|only from"
  "design/kit/Widgets.h|design/AppDesign.h|do not include each other"
  "live_receiver/LiveApi.h|net/HttpClient.h|kardel-live may include only"
  "design/VeskValues.h|common/Missing.h|not a file of src/"
  "kit/Box.h|engine/Object.h|not in the layer table")

foreach(entry IN LISTS allowed refused)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 included)
  file(APPEND ${WORK}/${file} "#pragma once\n#include <string>\n#include \"${included}\"\n")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK} -P ${CHECKER} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
string(REGEX REPLACE "\n *" " " out "${out}")  # CMake wraps its messages
set(failures "")
if(rc EQUAL 0)
  list(APPEND failures "the check passed a tree with refused includes")
endif()
foreach(entry IN LISTS refused)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 included)
  list(GET parts 2 reason)
  string(FIND "${out}" "${file}: #include \"${included}\": " at)
  if(at EQUAL -1 AND NOT reason STREQUAL "not in the layer table")
    list(APPEND failures "not refused: ${file} -> ${included}")
  elseif(at EQUAL -1)
    string(FIND "${out}" "${file}: the folder" at)
    if(at EQUAL -1)
      list(APPEND failures "unknown folder not refused: ${file}")
    endif()
  endif()
  if(NOT at EQUAL -1)
    string(SUBSTRING "${out}" ${at} 220 tail)
    string(FIND "${tail}" "${reason}" has_reason)
    if(has_reason EQUAL -1)
      list(APPEND failures "${file}: refused without the reason \"${reason}\"")
    endif()
  endif()
endforeach()
foreach(entry IN LISTS allowed)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  string(FIND "${out}" "${file}:" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "refused although allowed: ${file}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}\n--- the check said:\n${out}")
endif()
message(STATUS "the layer check refuses what it must and allows the rest")
