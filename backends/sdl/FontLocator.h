#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backends {

// The font files of one family: regular, and the bold and oblique faces where they exist
// (empty paths otherwise; the renderer then slants or thickens the regular face).
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
  std::filesystem::path italic;
  std::filesystem::path boldItalic;
  // A face with the CJK glyphs the family lacks; empty when none is installed.
  std::filesystem::path fallback;
};

// Finds DejaVu Sans at run time: the file named by CF_FONT_FILE if set, else the first of the
// usual font folders that holds it.
class FontLocator {
 public:
  static constexpr const char* kOverrideVariable = "CF_FONT_FILE";
  static constexpr const char* kRegularName = "DejaVuSans.ttf";

  static std::vector<std::filesystem::path> SearchFolders();
  // The first installed face of the fallback candidates (Debian's fonts-droid-fallback, then
  // the Noto CJK faces), or empty.
  static std::filesystem::path FindFallback();
  // Empty, with a message that says where it looked and what to install, when none is found.
  static std::optional<FontFiles> Find(std::string& error);
  static std::optional<FontFiles> FindIn(const std::vector<std::filesystem::path>& folders,
                                         std::string& error);
};

}  // namespace backends
