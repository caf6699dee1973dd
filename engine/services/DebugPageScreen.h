#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The rows of one debug page, in the order the page added them, and what the front end shows
// in them. Inputs show the text of their last refresh (or what has been typed since); labels
// show the value of their last refresh.
class DebugPageScreen {
 public:
  using Send = std::function<void(const std::string& text)>;
  using TextSource = std::function<std::string()>;

  struct InputRow {
    std::string label;
    std::string placeholder;
    Send send;
    TextSource refresh;
    std::string text;
  };

  struct ValueLabel {
    std::string label;
    TextSource value;
    bool warning = false;
    std::string shown;
  };

  using Row = std::variant<InputRow, ValueLabel>;

  void AddInputRow(std::string label, std::string placeholder, Send send, TextSource refresh);
  void AddValueLabel(std::string label, TextSource value, bool warning);
  // Every input takes its refresh text and every label its current value.
  void RefreshAll();
  // How many times the rows were refreshed.
  int refreshCount() const { return refreshCount_; }

  const std::vector<Row>& rows() const { return rows_; }
  // The front end's side: typing into an input, and pressing its send button, which hands the
  // typed text to the page.
  void SetInputText(std::size_t row, std::string text);
  void Submit(std::size_t row);

 private:
  void Refresh(Row& row);

  std::vector<Row> rows_;
  int refreshCount_ = 0;
};

}  // namespace engine
