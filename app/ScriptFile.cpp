/*
 * Turns the text of a play script into a list of input actions, giving up at the first line that
 * does not parse. Load reads the whole file for Parse, which cuts it into lines; ParseLine splits
 * a line into words, reads the time, looks the action up in Forms and lets ReadArguments fill the
 * fields that kind uses. The readers report bad input by throwing Expected, which Parse catches
 * and turns into the error text. Lines are parsed independently, so a relative time stays an
 * offset here.
 */
#include "app/ScriptFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace app {
namespace {

using engine::InputAction;
using engine::InputActionKind;
using engine::Key;

// Thrown inside the parser of one line; its text says what was expected.
struct Expected {
  // Ends the sentence "line N: expected ...", so it has to be worded as a noun phrase.
  std::string what;
};

// The words of a line: a quoted word keeps its spaces ("SpinnerPlace 3"), and may be followed
// directly by "#N"; a word that starts with "#" begins the comment.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    // A carriage return counts as a blank, so lines ending in CRLF parse like the others.
    if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
      ++at;
      continue;
    }
    // Tested only where a word begins, so the "#2" of Name#2 stays in its word.
    if (line[at] == '#') break;
    std::string word;
    if (line[at] == '"') {
      std::size_t close = line.find('"', at + 1);
      if (close == std::string_view::npos) throw Expected{"a closing quote"};
      // The quotes stay on the word so that ReadTarget can tell a "#" inside them from one that
      // starts a count.
      word.assign(1, '"').append(line.substr(at + 1, close - at - 1)).push_back('"');
      at = close + 1;
    }
    // Takes a whole unquoted word, or whatever directly follows a closing quote, such as "#2".
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
      word += line[at++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::optional<double> ToNumber(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", hence the finite test; the end test refuses trailing
  // text such as "3s".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

void ReadTime(const std::string& word, InputAction& action) {
  action.relative = word.starts_with('+');
  // from_chars takes no leading plus, so it is cut off first: "+1.5" gives 1.5 with relative set.
  std::optional<double> seconds = ToNumber(action.relative ? word.substr(1) : word);
  if (!seconds || *seconds < 0.0) {
    throw Expected{"a time: game seconds since the start, or +seconds after the previous action"};
  }
  action.time = *seconds;
}

// "Name", "Name#2", "\"Name with spaces\"" or "\"Name with spaces\"#2".
void ReadTarget(const std::string& word, InputAction& action) {
  std::string name = word;
  std::size_t hash = word.rfind('#');
  bool quoted = word.starts_with('"');
  // In a quoted word only a "#" after the closing quote starts a count: "Slot #1" is all name,
  // while "Slot #1"#2 is the second occurrence of Slot #1.
  if (hash != std::string::npos && (!quoted || hash > word.rfind('"'))) {
    std::string count = word.substr(hash + 1);
    int occurrence = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), occurrence);
    if (error != std::errc() || end != count.data() + count.size() || occurrence < 1) {
      throw Expected{"a count of 1 or more after '#' in \"" + word + "\""};
    }
    action.occurrence = occurrence;
    name = word.substr(0, hash);
  }
  if (quoted) name = name.substr(1, name.size() - 2);
  if (name.empty()) throw Expected{"the name of an object"};
  action.target = std::move(name);
}

// A word as written, without its quotes ("\"\"" is the empty text).
std::string Unquoted(const std::string& word) {
  if (word.size() >= 2 && word.starts_with('"') && word.ends_with('"')) {
    return word.substr(1, word.size() - 2);
  }
  return word;
}

// The caller's phrase for the value opens the message, as in: a canvas x, not "ten".
double ReadNumber(const std::string& word, const char* what) {
  std::optional<double> value = ToNumber(word);
  if (!value) throw Expected{std::string(what) + ", not \"" + word + "\""};
  return *value;
}

double ReadSeconds(const std::string& word) {
  double seconds = ReadNumber(word, "seconds");
  if (seconds < 0.0) throw Expected{"seconds of 0 or more, not \"" + word + "\""};
  return seconds;
}

engine::Vec2 ReadPoint(const std::string& x, const std::string& y) {
  return {static_cast<float>(ReadNumber(x, "a canvas x")),
          static_cast<float>(ReadNumber(y, "a canvas y"))};
}

Key ReadKey(const std::string& word) {
  static const std::map<std::string, Key> kNamed = {{"Space", Key::Space},
                                                    {"Return", Key::Return},
                                                    {"Escape", Key::Escape},
                                                    {"Backspace", Key::Backspace},
                                                    {"Tab", Key::Tab}};
  if (auto named = kNamed.find(word); named != kNamed.end()) return named->second;
  if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z') {
    // Counts on the letter keys being consecutive in the enum: "C" is Key::A + 2. The digits and
    // function keys below need the same.
    return static_cast<Key>(static_cast<int>(Key::A) + (word[0] - 'A'));
  }
  if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (word[0] - '0'));
  }
  // A lone "F" was already taken as the letter. "F5" gives Key::F1 + 4; "F13" and "F1.5" fall
  // through to the error.
  if (word.size() >= 2 && word[0] == 'F') {
    std::optional<double> number = ToNumber(word.substr(1));
    if (number && *number >= 1 && *number <= 12 && *number == std::floor(*number)) {
      return static_cast<Key>(static_cast<int>(Key::F1) + static_cast<int>(*number) - 1);
    }
  }
  throw Expected{"a key: a letter A-Z, a digit, F1..F12, Space, Return, Escape, Backspace or Tab"};
}

struct ActionForm {
  InputActionKind kind;
  // The exact number of words that must follow the action's name.
  std::size_t arguments;
  const char* usage;
};

// A new action needs an entry here, a case in ReadArguments and its name in ParseLine's error
// text. The argument count must cover the highest index that case reads.
const std::map<std::string, ActionForm>& Forms() {
  static const std::map<std::string, ActionForm> kForms = {
      {"click", {InputActionKind::Click, 1, "click NAME"}},
      {"tap", {InputActionKind::Tap, 2, "tap X Y"}},
      {"drag", {InputActionKind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"}},
      {"hold", {InputActionKind::Hold, 2, "hold NAME SECONDS"}},
      {"key", {InputActionKind::Key, 1, "key KEY"}},
      {"right-click", {InputActionKind::RightClick, 2, "right-click X Y"}},
      {"skip-ad", {InputActionKind::SkipAd, 0, "skip-ad"}},
      {"wait-for", {InputActionKind::WaitFor, 2, "wait-for NAME SECONDS"}},
      {"wait-gone", {InputActionKind::WaitGone, 2, "wait-gone NAME SECONDS"}},
      {"debug-send", {InputActionKind::DebugSend, 3, "debug-send PAGE ROW TEXT"}},
  };
  return kForms;
}

// Indexes the words without checking, so ParseLine has to compare their number with the form's
// first.
void ReadArguments(const std::vector<std::string>& a, InputAction& action) {
  switch (action.kind) {
    case InputActionKind::Click:
      ReadTarget(a[0], action);
      break;
    case InputActionKind::Tap:
    case InputActionKind::RightClick:
      action.from = ReadPoint(a[0], a[1]);
      break;
    case InputActionKind::Drag:
      action.from = ReadPoint(a[0], a[1]);
      action.to = ReadPoint(a[2], a[3]);
      action.seconds = ReadSeconds(a[4]);
      break;
    case InputActionKind::Hold:
    case InputActionKind::WaitFor:
    case InputActionKind::WaitGone:
      ReadTarget(a[0], action);
      action.seconds = ReadSeconds(a[1]);
      break;
    case InputActionKind::Key:
      action.key = ReadKey(a[0]);
      break;
    case InputActionKind::SkipAd:
      break;
    case InputActionKind::DebugSend:
      // The page goes into target without ReadTarget, so a "#" in it is kept as text and no count
      // is read.
      action.target = Unquoted(a[0]);
      action.row = Unquoted(a[1]);
      action.text = Unquoted(a[2]);
      break;
  }
}

// Returns nothing for a blank or comment-only line, which is no error; a line with any word must
// be a complete action or it throws.
std::optional<InputAction> ParseLine(std::string_view line, int number) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return std::nullopt;
  InputAction action;
  action.line = number;
  ReadTime(words[0], action);
  if (words.size() < 2) throw Expected{"an action after the time"};
  auto form = Forms().find(words[1]);
  if (form == Forms().end()) {
    throw Expected{
        "an action (click, tap, drag, hold, key, right-click, skip-ad, wait-for, "
        "wait-gone, debug-send), not \"" +
        words[1] + "\""};
  }
  action.kind = form->second.kind;
  // Words 0 and 1 are the time and the action: "+2 hold Door 1.5" leaves Door and 1.5, the two
  // arguments hold requires.
  std::vector<std::string> arguments(words.begin() + 2, words.end());
  if (arguments.size() != form->second.arguments) {
    throw Expected{std::string("\"") + form->second.usage + "\""};
  }
  ReadArguments(arguments, action);
  return action;
}

}  // namespace

std::optional<std::vector<InputAction>> ScriptFile::Load(const std::filesystem::path& file,
                                                         std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

// An empty text gives an empty list, not a failure; std::nullopt means a line was refused.
std::optional<std::vector<InputAction>> ScriptFile::Parse(std::string_view text,
                                                          std::string_view fileName,
                                                          std::string& error) {
  std::vector<InputAction> actions;
  int number = 0;
  std::size_t start = 0;
  // A start equal to the size is still a valid, empty last line, as after a final newline. Without
  // a newline, end becomes the size and start moves past it, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    ++number;
    try {
      if (auto action = ParseLine(text.substr(start, end - start), number)) {
        actions.push_back(std::move(*action));
      }
    } catch (const Expected& expected) {
      // The actions already read are dropped with the return, so a script is accepted whole or not
      // at all.
      error =
          std::string(fileName) + " line " + std::to_string(number) + ": expected " + expected.what;
      return std::nullopt;
    }
    start = end + 1;
  }
  return actions;
}

}  // namespace app
