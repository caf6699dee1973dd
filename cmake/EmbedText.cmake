# Writes a source file that holds one text file as a string literal, returned by the function
# content::${FUNCTION}().
file(READ "${INPUT}" text)
set(body "// Generated from ${NAME}; do not edit.\n#include <string_view>\n\nnamespace content {\n\nstd::string_view ${FUNCTION}() {\n  return R\"cftext(${text})cftext\";\n}\n\n}  // namespace content\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
