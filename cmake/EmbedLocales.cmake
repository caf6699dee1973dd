# Writes a source file that holds every locale JSON file as a string literal, keyed by the
# file's name without its extension (the locale code).
set(body "// Generated from content/locales/*.json; do not edit.\n#include \"content/EmbeddedLocales.h\"\n\nnamespace content {\n\nconst std::vector<EmbeddedLocale>& EmbeddedLocales() {\n  static const std::vector<EmbeddedLocale> locales = {\n")
string(REPLACE "|" ";" INPUTS "${INPUTS}")
foreach(input ${INPUTS})
  get_filename_component(code "${input}" NAME_WE)
  file(READ "${input}" text)
  string(APPEND body "    {\"${code}\", R\"cfjson(${text})cfjson\"},\n")
endforeach()
string(APPEND body "  };\n  return locales;\n}\n\n}  // namespace content\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
