/*
 * Keeps a selected index, its caption and an open flag in step with a list of options, and works
 * out where the rows of the open list lie. The event system asks for the row under a pointer, then
 * sets the value and hides the list. Row positions are computed anew on each query from the
 * element's current canvas rectangle, so they follow it when it moves.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  UpdateCaption();
}

// The index stays as it is; the caption is refreshed because options added to an empty list make
// index 0 valid.
void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  UpdateCaption();
}

void Dropdown::SetValue(int index) {
  int clamped = Clamp(index);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateCaption();
  // Runs last, so listeners see the new value and caption. With 3 options and value 2, SetValue(9)
  // clamps to 2 and tells nobody.
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamp(index);
  UpdateCaption();
}

void Dropdown::SetCaptionText(Ref<Text> text) {
  captionText_ = std::move(text);
  UpdateCaption();
}

void Dropdown::Show() {
  if (IsActiveAndEnabled() && !options_.empty()) expanded_ = true;
}

void Dropdown::Hide() {
  expanded_ = false;
}

std::optional<Rect> Dropdown::ListRect() const {
  Rect first;
  float step = 0.0f;
  if (!ListLayout(first, step)) return std::nullopt;
  Rect last = first;
  last.min.y += step * static_cast<float>(options_.size() - 1);
  last.max.y += step * static_cast<float>(options_.size() - 1);
  return Rect{{first.min.x, std::min(first.min.y, last.min.y)},
              {first.max.x, std::max(first.max.y, last.max.y)}};
}

std::optional<Rect> Dropdown::OptionRect(int index) const {
  Rect row;
  float step = 0.0f;
  if (index < 0 || index >= static_cast<int>(options_.size()) || !ListLayout(row, step)) {
    return std::nullopt;
  }
  row.min.y += step * static_cast<float>(index);
  row.max.y += step * static_cast<float>(index);
  return row;
}

int Dropdown::OptionAt(Vec2 canvasPoint) const {
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    std::optional<Rect> row = OptionRect(i);
    if (row && row->Contains(canvasPoint)) return i;
  }
  return -1;
}

void Dropdown::OnCreate() {
  if (Button* button = object().GetComponent<Button>()) {
    // Naming the dropdown as owner drops the listener once it is destroyed; the captured pointer
    // would dangle otherwise.
    button->onClick.AddListener([this] { expanded_ ? Hide() : Show(); }, Ref<Component>(this));
  }
}

// Enabling the dropdown again must not bring the old list back.
void Dropdown::OnDisable() {
  Hide();
}

int Dropdown::Clamp(int index) const {
  if (options_.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::UpdateCaption() {
  Text* caption = captionText_.get();
  if (caption == nullptr) return;
  bool inRange = value_ >= 0 && value_ < static_cast<int>(options_.size());
  caption->SetText(inRange ? options_[value_] : std::string());
}

// Opens upwards only when the rows fit above and not below. For an element at y 100 to 160 with 3
// rows of 60 on a canvas 2340 high, 100 - 180 is negative and 160 + 180 = 340 fits: row 0 spans
// 280 to 340 and row 2 spans 160 to 220.
bool Dropdown::ListLayout(Rect& firstRow, float& step) const {
  if (options_.empty()) return false;
  std::optional<Rect> own = RectTransform::CanvasRectOf(object());
  Canvas* root = Canvas::RootOf(object());
  if (!own || root == nullptr) return false;
  float height = optionHeight_ > 0.0f ? optionHeight_ : own->height();
  float total = height * static_cast<float>(options_.size());
  bool roomBelow = own->min.y - total >= 0.0f;
  bool roomAbove = own->max.y + total <= root->referenceResolution().y;
  // Rows read top to bottom either way.
  float top = roomBelow || !roomAbove ? own->min.y : own->max.y + total;
  firstRow = {{own->min.x, top - height}, {own->max.x, top}};
  step = -height;
  return true;
}

}  // namespace engine
