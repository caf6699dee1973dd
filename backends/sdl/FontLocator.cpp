/*
 * Turns an environment override or a list of folders into the paths of a font family. Find settles
 * on the override or passes the folders to FindIn, which stops at the first one holding the
 * regular face and takes the other faces from that same folder. The fallback face is looked up on
 * its own, from fixed paths.
 */
#include "backends/sdl/FontLocator.h"

#include <cstdlib>

namespace backends {
namespace {

// The error_code overload keeps a missing or unreadable path from throwing: it counts as absent,
// which the empty path stands for.
std::filesystem::path IfExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) ? path : std::filesystem::path{};
}

// Expects `regular` to have been checked already; a partly installed family still gives a result,
// with empty paths for the absent faces.
FontFiles FamilyBeside(const std::filesystem::path& regular) {
  std::filesystem::path folder = regular.parent_path();
  return {regular, IfExists(folder / "DejaVuSans-Bold.ttf"),
          IfExists(folder / "DejaVuSans-Oblique.ttf"),
          IfExists(folder / "DejaVuSans-BoldOblique.ttf"), FontLocator::FindFallback()};
}

}  // namespace

std::vector<std::filesystem::path> FontLocator::SearchFolders() {
  std::vector<std::filesystem::path> folders = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
      "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"};
  // An empty HOME is skipped like an unset one, since joining onto it would give relative paths,
  // searched from the working directory.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.push_back(std::filesystem::path(home) / ".fonts");
  }
  return folders;
}

std::filesystem::path FontLocator::FindFallback() {
  static const char* const kCandidates[] = {
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
  };
  for (const char* candidate : kCandidates) {
    if (std::filesystem::path found = IfExists(candidate); !found.empty()) return found;
  }
  return {};
}

std::optional<FontFiles> FontLocator::Find(std::string& error) {
  if (const char* file = std::getenv(kOverrideVariable); file != nullptr && *file != '\0') {
    // Faces beside the override file are not looked for, so only the regular and fallback paths
    // can be filled.
    if (!IfExists(file).empty()) return FontFiles{file, {}, {}, {}, FindFallback()};
    // A wrong override ends the search with an error rather than quietly using another font.
    error = std::string("The font file ") + file + " named by " + kOverrideVariable +
            " does not exist.";
    return std::nullopt;
  }
  return FindIn(SearchFolders(), error);
}

std::optional<FontFiles> FontLocator::FindIn(const std::vector<std::filesystem::path>& folders,
                                             std::string& error) {
  for (const std::filesystem::path& folder : folders) {
    std::filesystem::path regular = IfExists(folder / kRegularName);
    if (!regular.empty()) return FamilyBeside(regular);
  }
  std::string looked;
  for (const std::filesystem::path& folder : folders) {
    looked += (looked.empty() ? "" : ", ") + folder.string();
  }
  error = std::string("No font found: looked for ") + kRegularName + " in " + looked +
          ". Install the fonts-dejavu-core package, or set " + kOverrideVariable +
          " to a .ttf file.";
  return std::nullopt;
}

}  // namespace backends
