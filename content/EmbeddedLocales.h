#pragma once

#include <string_view>
#include <vector>

namespace content {

// A locale's JSON text as compiled into the binary from content/locales/.
struct EmbeddedLocale {
  std::string_view code;
  std::string_view json;
};

const std::vector<EmbeddedLocale>& EmbeddedLocales();

}  // namespace content
