#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A pressable element. A pointer reaches it through a raycast-target graphic on its object or
// below it. It takes pointer downs, ups and clicks only while its object is active in the
// hierarchy, the component is enabled and it is interactable; a pointer up goes to the button
// that took the pointer down, wherever the pointer is then, so a held button always hears its
// release. It tints its target graphic (the graphic on its own object when none is set) with
// the colour of its state.
class Button : public Component {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Ref<Graphic> targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> graphic);

  // Active in the hierarchy, enabled and interactable.
  bool IsClickable() const { return IsActiveAndEnabled() && interactable_; }
  State state() const;

  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  // The event system's side: which pointers press or hover over the button.
  void SetPressed(bool pressed);
  void SetHovered(bool hovered);
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Graphic* ResolvedTarget() const;
  void ApplyTint();

  bool interactable_ = true;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
