/*
 * Turns command-line text and the environment into the values that fill AppOptions.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace app {

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  constexpr int kSmallest = 64;
  constexpr int kLargest = 8192;
  std::size_t cross = text.find_first_of("xX");
  if (cross == std::string::npos) return false;
  auto side = [&](std::size_t from, std::size_t to, int& value) {
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    auto [end, error] = std::from_chars(first, last, value);
    // The whole side must be digits up to its end: "450x975pt" stops before "pt" and fails, and an
    // empty side, as in "450x", is a from_chars error.
    return error == std::errc{} && end == last && value >= kSmallest && value <= kLargest;
  };
  // Locals keep the caller's width unchanged when only the height is bad.
  int w = 0;
  int h = 0;
  if (!side(0, cross, w) || !side(cross + 1, text.size(), h)) return false;
  width = w;
  height = h;
  return true;
}

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "candy-factory";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset.
  std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
  return base / ".local" / "share" / "candy-factory";
}

}  // namespace app
