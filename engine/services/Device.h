#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android };

// The languages the game tells apart; any other reported language is Other.
enum class SystemLanguage {
  Unknown,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Chinese,
  Other,
};

// The device and its application settings.
class Device {
 public:
  using Getenv = std::function<const char*(const char*)>;

  Device() = default;
  Device(Platform platform, SystemLanguage language) : platform_(platform), language_(language) {}

  // A desktop device with the user's language taken from the locale environment.
  static Device FromEnvironment(const Getenv& getenv);
  // The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not empty; "C" and
  // "POSIX" report no language.
  static SystemLanguage LanguageFromEnvironment(const Getenv& getenv);
  static SystemLanguage LanguageFromCode(std::string_view localeName);

  Platform platform() const { return platform_; }
  SystemLanguage systemLanguage() const { return language_; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // The window or display reports its size here.
  void SetScreenSize(int width, int height);
  void SetResolution(int width, int height, bool fullScreen, int refreshRate);
  bool fullScreen() const { return fullScreen_; }
  int refreshRate() const { return refreshRate_; }

  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int vSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count) { vSyncCount_ = count; }

  // Screen capture to a PNG file. A request is taken by the front end once it has drawn the
  // frame; it writes the file and reports in the log whether it did (a front end without a
  // screen reports that it cannot).
  void RequestScreenCapture(std::filesystem::path file);
  std::vector<std::filesystem::path> TakeScreenCaptureRequests();
  // The folder for developer screenshots; none unless the application was given one.
  const std::optional<std::filesystem::path>& screenshotFolder() const { return screenshotFolder_; }
  void SetScreenshotFolder(std::filesystem::path folder) { screenshotFolder_ = std::move(folder); }

 private:
  Platform platform_ = Platform::Desktop;
  SystemLanguage language_ = SystemLanguage::Unknown;
  int screenWidth_ = 1080;
  int screenHeight_ = 2340;
  bool fullScreen_ = false;
  int refreshRate_ = 60;
  int targetFrameRate_ = -1;
  int vSyncCount_ = 1;
  std::vector<std::filesystem::path> captureRequests_;
  std::optional<std::filesystem::path> screenshotFolder_;
};

}  // namespace engine
