# The layers are a build fact: a file may include only its own layer and the layers below it
# (engine <- game <- content <- backends, app), and only backends/ and app/ see SDL or ImGui.
# engine, game and content get no SDL include path; this check fails the configure step for an
# include that would otherwise slip through the system include path.
#
# Also runs as a script on another tree, which is how its own test feeds it a wrong include:
#   cmake -DCF_LAYERING_ROOT=<folder> -P cmake/Layering.cmake

# The folders above each layer, which it must not include.
set(CF_ABOVE_engine game content backends app)
set(CF_ABOVE_game content backends app)
set(CF_ABOVE_content backends app)

function(cf_check_layering_of root)
  foreach(layer engine game content)
    list(JOIN CF_ABOVE_${layer} "|" above)
    file(GLOB_RECURSE sources "${root}/${layer}/*.h" "${root}/${layer}/*.cpp")
    foreach(source ${sources})
      file(STRINGS "${source}" hits
        REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|imgui|(${above})/)")
      if(hits)
        list(GET hits 0 hit)
        string(STRIP "${hit}" hit)
        list(JOIN CF_ABOVE_${layer} "/, " named)
        message(FATAL_ERROR "${source} has '${hit}': ${layer}/ may not include ${named}/, "
                            "SDL or ImGui.")
      endif()
    endforeach()
  endforeach()
endfunction()

function(cf_check_layering)
  cf_check_layering_of("${PROJECT_SOURCE_DIR}")
  # Configure again when a source file comes or goes.
  foreach(layer engine game content)
    file(GLOB_RECURSE ignored CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/${layer}/*.h" "${PROJECT_SOURCE_DIR}/${layer}/*.cpp")
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED CF_LAYERING_ROOT)
  cf_check_layering_of("${CF_LAYERING_ROOT}")
endif()
