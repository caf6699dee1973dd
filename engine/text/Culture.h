#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The separators that number text uses in one culture. The current culture comes from the
// user's locale settings (the environment), never from the C library's global locale, so that
// nothing else in the process can change how the game writes numbers.
class Culture {
 public:
  Culture(std::string decimalSeparator, std::string groupSeparator);

  const std::string& decimalSeparator() const { return decimalSeparator_; }
  const std::string& groupSeparator() const { return groupSeparator_; }

  // "." and ",": the culture of every stored value.
  static Culture Invariant();

  // The culture of a POSIX locale name ("de_DE.UTF-8", "pt_BR", "fr", "C", ""). Only the
  // language part counts; a language that is not in the table is invariant.
  static Culture FromLocaleName(std::string_view localeName);

  // The numeric locale name the user chose: the first of LC_ALL, LC_NUMERIC and LANG that is
  // set and not empty, or "" when none is. `getenv` is handed in so that a test can fake it.
  static std::string LocaleNameFromEnvironment(
      const std::function<const char*(const char*)>& getenv);

  friend bool operator==(const Culture&, const Culture&) = default;

 private:
  std::string decimalSeparator_;
  std::string groupSeparator_;
};

}  // namespace engine
