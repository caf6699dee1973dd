/*
 * Keeps a page's rows as one list of variants and pulls their text from the page's callbacks.
 * Adding a row or calling RefreshAll stores each source's result in the row, where the front end
 * reads it. Typed text goes the other way: SetInputText stores it and Submit hands it to the page.
 * Rows are addressed by their position in the list.
 */
#include "engine/services/DebugPageScreen.h"

namespace engine {

void DebugPageScreen::AddInputRow(std::string label, std::string placeholder, Send send,
                                  TextSource refresh) {
  rows_.push_back(
      InputRow{std::move(label), std::move(placeholder), std::move(send), std::move(refresh), ""});
  Refresh(rows_.back());
}

void DebugPageScreen::AddValueLabel(std::string label, TextSource value, bool warning) {
  rows_.push_back(ValueLabel{std::move(label), std::move(value), warning, ""});
  Refresh(rows_.back());
}

void DebugPageScreen::RefreshAll() {
  for (Row& row : rows_) Refresh(row);
  ++refreshCount_;
}

void DebugPageScreen::SetInputText(std::size_t row, std::string text) {
  if (row >= rows_.size()) return;
  if (auto* input = std::get_if<InputRow>(&rows_[row])) input->text = std::move(text);
}

void DebugPageScreen::Submit(std::size_t row) {
  if (row >= rows_.size()) return;
  auto* input = std::get_if<InputRow>(&rows_[row]);
  if (input == nullptr || !input->send) return;
  // The page may refresh (or add) rows from its callback, so it gets copies.
  Send send = input->send;
  std::string text = input->text;
  send(text);
}

void DebugPageScreen::Refresh(Row& row) {
  if (auto* input = std::get_if<InputRow>(&row)) {
    // Typed text is overwritten here; an input without a source keeps its own.
    if (input->refresh) input->text = input->refresh();
  } else if (auto* label = std::get_if<ValueLabel>(&row)) {
    if (label->value) label->shown = label->value();
  }
}

}  // namespace engine
