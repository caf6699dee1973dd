# Writes a source file that holds every locale JSON file as a string literal, keyed by the
# file's name without its extension (the locale code) and, for the files of an area folder
# (locales/<area>/<code>.json), the area's name.
set(body "// Generated from content/locales/; do not edit.\n#include \"content/EmbeddedLocales.h\"\n\nnamespace content {\n\nconst std::vector<EmbeddedLocale>& EmbeddedLocales() {\n  static const std::vector<EmbeddedLocale> locales = {\n")
string(REPLACE "|" ";" INPUTS "${INPUTS}")
foreach(input ${INPUTS})
  get_filename_component(code "${input}" NAME_WE)
  get_filename_component(folder "${input}" DIRECTORY)
  get_filename_component(area "${folder}" NAME)
  if(area STREQUAL "locales")
    set(area "")
  endif()
  file(READ "${input}" text)
  string(APPEND body "    {\"${code}\", \"${area}\", R\"cfjson(${text})cfjson\"},\n")
endforeach()
string(APPEND body "  };\n  return locales;\n}\n\n}  // namespace content\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
