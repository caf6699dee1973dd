# engine/, game/ and content/ never see SDL or ImGui: only backends/ and app/ may include them.
# Their targets get no SDL include path, and this check fails the configure step for an
# include that would otherwise slip through the system include path.
function(cf_check_layering)
  foreach(layer engine game content)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/${layer}/*.h" "${PROJECT_SOURCE_DIR}/${layer}/*.cpp")
    foreach(source ${sources})
      file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|imgui)")
      if(hits)
        message(FATAL_ERROR "${source} includes SDL or ImGui; only backends/ and app/ may.")
      endif()
    endforeach()
  endforeach()
endfunction()
