#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

// A drop-down selector: an option list, the selected index and a change listener list.
//
// A button on the same object (added before the dropdown) opens and closes the option list.
// While the list is open it takes every pointer: a click on an option selects it and closes
// the list, a press anywhere else closes it.
class Dropdown : public Component {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);

  int value() const { return value_; }
  // Selecting another index tells the listeners; the index is kept within the options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  Event<int> onValueChanged;

  // The text that shows the selected option; kept up to date when set.
  Ref<Text> captionText() const { return captionText_; }
  void SetCaptionText(Ref<Text> text);

  bool expanded() const { return expanded_; }
  void Show();
  void Hide();

  // The open list in canvas pixels: one row per option, each `optionHeight` tall (the
  // dropdown's own height when 0), below the dropdown, or above it when there is no room below.
  float optionHeight() const { return optionHeight_; }
  void SetOptionHeight(float height) { optionHeight_ = height; }
  std::optional<Rect> ListRect() const;
  std::optional<Rect> OptionRect(int index) const;
  // The option under a canvas point of the open list, or -1.
  int OptionAt(Vec2 canvasPoint) const;

  // How the backend draws the open list.
  Color listColor() const { return listColor_; }
  void SetListColor(Color color) { listColor_ = color; }
  Color itemTextColor() const { return itemTextColor_; }
  void SetItemTextColor(Color color) { itemTextColor_ = color; }
  float itemFontSize() const { return itemFontSize_; }
  void SetItemFontSize(float size) { itemFontSize_ = size; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  int Clamp(int index) const;
  void UpdateCaption();
  // The rectangle of row 0 and the step from one row to the next.
  bool ListLayout(Rect& firstRow, float& step) const;

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  bool expanded_ = false;
  float optionHeight_ = 0.0f;
  Color listColor_ = Color::White();
  Color itemTextColor_ = Color::Black();
  float itemFontSize_ = 36.0f;
};

}  // namespace engine
