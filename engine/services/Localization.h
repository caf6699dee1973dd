#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
  std::string code;
  std::string name;
};

// One locale's entries of every string table, by table name and entry key.
struct LocaleTables {
  Locale locale;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
};

// The localization service: string tables by locale, the available locales in their order, the
// selected locale, and an asynchronous start-up that completes on a later frame.
class Localization {
 public:
  // The first locale is the fallback for entries that another locale lacks, and the one
  // selected until something else is chosen.
  explicit Localization(std::vector<LocaleTables> locales, int framesToInitialize = 1);
  virtual ~Localization() = default;

  // Reads a locale from its JSON text: {"code": "en", "name": "English (en)",
  // "tables": {"Table": {"UI.Factory": "Factory", ...}}}. Throws on malformed text.
  static LocaleTables ParseLocale(std::string_view json);

  bool IsInitialized() const { return framesLeft_ <= 0; }
  // Called by the engine once at the start of every frame.
  void Pump();

  const std::vector<Locale>& availableLocales() const { return locales_; }
  // -1 when no locale is available.
  int selectedIndex() const { return selected_; }
  const Locale* selectedLocale() const;
  void SelectLocale(int index);
  // Grows whenever the selection changes, so texts can tell when to look up again.
  int selectionVersion() const { return selectionVersion_; }

  // The entry in the selected locale, else in the fallback locale, else the key itself.
  std::string GetString(std::string_view table, std::string_view key) const;

 private:
  const std::string* Find(const LocaleTables& locale, std::string_view table,
                          std::string_view key) const;

  std::vector<LocaleTables> tables_;
  std::vector<Locale> locales_;
  int selected_;
  int framesLeft_;
  int selectionVersion_ = 0;
};

}  // namespace engine
