#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

// Where an interface element sits: its anchor on the parent (0..1 each way), its offset from
// that anchor and its size, in canvas pixels of the 1080 x 2340 portrait canvas.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100.0f, 100.0f};
};

// The portrait canvas every interface of the game is laid out on.
inline constexpr engine::Vec2 kCanvasSize{1080.0f, 2340.0f};

engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder);
// An empty element, for grouping.
engine::SceneObject& MakeElement(engine::SceneObject& parent, const std::string& name,
                                 const Place& place);
// A filled rectangle (or a named sprite); `raycast` makes it catch the pointer.
engine::Image& MakeImage(engine::SceneObject& parent, const std::string& name, const Place& place,
                         engine::Color color, bool raycast = false);
engine::Text& MakeLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, engine::Color color);
// A rounded coloured button with a centred caption; returns the button, its caption is the
// first Text below it.
engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                           engine::Color color, const std::string& caption, float fontSize = 44.0f);
// A horizontal bar from `minimum` to `maximum` with a coloured fill.
engine::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, const Place& place,
                           engine::Color track, engine::Color fill, float minimum = 0.0f,
                           float maximum = 1.0f);
// A hint arrow pointing down at what lies below it; starts hidden.
engine::SceneObject& MakeHintArrow(engine::SceneObject& parent, const std::string& name,
                                   const Place& place);

}  // namespace content
