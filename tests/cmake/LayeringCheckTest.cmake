# Runs the layering check of the configure step on scratch trees: each wrong include must fail
# it and name the file; includes that follow the layers must pass.
#   cmake -DCF_SOURCE_DIR=<project> -DCF_SCRATCH_DIR=<folder> -P LayeringCheckTest.cmake

# "<file of the scratch tree>|<include line>|<fails>"
set(cases
  "engine/Bad.h|#include \"game/core/Config/Config.h\"|fails"
  "engine/Bad.cpp|#include \"content/Scenes.h\"|fails"
  "engine/Bad.h|  #  include <backends/sdl/SdlWindow.h>|fails"
  "engine/deep/Bad.cpp|#include \"app/GameApp.h\"|fails"
  "engine/Bad.h|#include <SDL.h>|fails"
  "game/Bad.h|#include \"content/Scenes.h\"|fails"
  "game/floor/Bad.cpp|#include \"backends/sdl/SdlWindow.h\"|fails"
  "game/Bad.h|#include \"app/AppOptions.h\"|fails"
  "game/Bad.cpp|#include <imgui.h>|fails"
  "content/Bad.h|#include \"backends/sdl/SdlWindow.h\"|fails"
  "content/Bad.cpp|#include \"app/main.h\"|fails"
  "content/Bad.h|#include <SDL2/SDL.h>|fails"
  "engine/Good.h|#include \"engine/Engine.h\"|passes"
  "game/Good.h|#include \"engine/Engine.h\"|passes"
  "content/Good.cpp|#include \"game/core/Config/Config.h\"|passes"
  "content/Good.cpp|// #include \"app/GameApp.h\" in a comment|passes"
  "backends/Good.cpp|#include \"app/GameApp.h\"|passes")

set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  math(EXPR index "${index} + 1")
  set(root "${CF_SCRATCH_DIR}/case-${index}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/${file}" "#pragma once\n${line}\n")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DCF_LAYERING_ROOT=${root} -P "${CF_SOURCE_DIR}/cmake/Layering.cmake"
    RESULT_VARIABLE result ERROR_VARIABLE output)
  if(expected STREQUAL "fails" AND (result EQUAL 0 OR NOT output MATCHES "${file}"))
    message(SEND_ERROR "'${line}' in ${file} should fail the check naming the file: ${output}")
    math(EXPR failures "${failures} + 1")
  elseif(expected STREQUAL "passes" AND NOT result EQUAL 0)
    message(SEND_ERROR "'${line}' in ${file} should pass the check: ${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE "${CF_SCRATCH_DIR}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering case(s) failed")
endif()
