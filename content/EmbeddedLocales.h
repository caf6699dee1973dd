#pragma once

#include <string_view>
#include <vector>

namespace content {

// A locale's JSON text as compiled into the binary from content/locales/: the language's own
// file (no area) or one area's entries for it.
struct EmbeddedLocale {
  std::string_view code;
  std::string_view area;
  std::string_view json;
};

const std::vector<EmbeddedLocale>& EmbeddedLocales();

}  // namespace content
