#pragma once

#include <memory>
#include <string>

#include "content/Theme.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeKind.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The scene-building helpers: every interface element and world shape of the game is made
// with these, in the theme's colours and light (content/Theme.h). Captions take string-table
// keys (table "Table"); register each key in content/TextKeys.cpp.
namespace content {

// Where an interface element sits: its anchor on the parent (0..1 each way), its offset from
// that anchor and its size, in canvas pixels of the 1080 x 2340 portrait canvas.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100.0f, 100.0f};
};

// Anchors, for places.
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kRight{1.0f, 0.5f};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The portrait canvas every interface of the game is laid out on.
inline constexpr engine::Vec2 kCanvasSize{1080.0f, 2340.0f};

using MaterialPtr = std::shared_ptr<engine::Material>;

// Hides the object (it is built, but waits for the game to show it) and returns it.
engine::SceneObject& Hidden(engine::SceneObject& object);

// --- World shapes.

// A material to share between renderers: a colour, an optional pattern over it, and its light.
MaterialPtr MakeMaterial(engine::Color color, engine::PatternKind pattern = engine::PatternKind::None,
                         const engine::Shading& shading = {});
MaterialPtr MakePatterned(engine::Color color, engine::PatternKind pattern,
                          engine::Color patternColor, float patternScale,
                          const engine::Shading& shading = {});
// A shape on the object itself.
engine::ShapeRenderer& AddShape(engine::SceneObject& object, engine::ShapeKind kind,
                                engine::Vec2 size, const MaterialPtr& material,
                                float corner = 0.12f);
// A new child at `place` (local) carrying one shape.
engine::SceneObject& MakeShape(engine::SceneObject& parent, const std::string& name,
                               engine::Vec3 place, engine::ShapeKind kind, engine::Vec2 size,
                               const MaterialPtr& material, float corner = 0.12f);
// A world text: `text` shown as it is (numbers, "Lvl 1").
engine::TextLabel& MakeWorldLabel(engine::SceneObject& parent, const std::string& name,
                                  engine::Vec3 place, const std::string& text, float size,
                                  engine::Color color);
// A world text showing a string-table entry in the player's language.
engine::TextLabel& MakeWorldText(engine::SceneObject& parent, const std::string& name,
                                 engine::Vec3 place, const std::string& key, float size,
                                 engine::Color color);

// A gold coin standing in the world, `diameter` across, for money that pops up on the floor.
engine::SceneObject& MakeWorldCoin(engine::SceneObject& parent, const std::string& name,
                                   engine::Vec3 place, float diameter);

// --- Interface.

// The icons the interface draws, made of shapes and a symbol.
enum class Icon { Coin, Bolt, Tap, Candy, Upgrade, Factory, Star, Gear, Check };

engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder);
// An empty element, for grouping.
engine::SceneObject& MakeElement(engine::SceneObject& parent, const std::string& name,
                                 const Place& place);
// A filled rectangle (or a named sprite: "rounded", "circle", "capsule", "triangle");
// `raycast` makes it catch the pointer.
engine::Image& MakeImage(engine::SceneObject& parent, const std::string& name, const Place& place,
                         engine::Color color, bool raycast = false);
// A text shown as it is: numbers and money, symbols, texts the game fills in later.
engine::Text& MakeLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, engine::Color color);
// A text showing a string-table entry in the player's language.
engine::Text& MakeText(engine::SceneObject& parent, const std::string& name, const Place& place,
                       const std::string& key, float fontSize, engine::Color color);
// A cream panel with an edge and a soft shadow; children go on the returned image's object.
engine::Image& MakePanel(engine::SceneObject& parent, const std::string& name, const Place& place,
                         engine::Color color = theme::kPanel);
// A panel with a coloured title strip and a close button at its top right. `body` is the area
// under the title, for the panel's rows.
struct PanelFrame {
  engine::SceneObject* root = nullptr;
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;
  engine::SceneObject* body = nullptr;
};
PanelFrame MakeTitledPanel(engine::SceneObject& parent, const std::string& name,
                           const Place& place, const std::string& titleKey,
                           engine::Color titleColor);
// A popup: the screen dimmed (catching the pointer) under a titled panel in its middle.
// The popup starts shown; hide it with `Hidden(*frame.root)` if it waits for the game.
PanelFrame MakePopupFrame(engine::SceneObject& canvas, const std::string& name,
                          engine::Vec2 size, const std::string& titleKey,
                          engine::Color titleColor);
// A raised, rounded button with a centred caption (a key; empty for a caption the game fills
// in). The caption is the first Text below the button.
engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                           engine::Color color, const std::string& captionKey,
                           float fontSize = 44.0f);
// A raised button with an icon on its left and a caption (a key) beside it.
engine::Button& MakeIconButton(engine::SceneObject& parent, const std::string& name,
                               const Place& place, engine::Color color, Icon icon,
                               const std::string& captionKey, float fontSize = 40.0f);
// A rounded strip for one line of a list (a factory, a candy, a task); children on it.
engine::Image& MakeRow(engine::SceneObject& parent, const std::string& name, const Place& place,
                       engine::Color color);
// A small capsule with a text shown as it is ("Lvl 3", "x2", "!"); returns the text.
engine::Text& MakeBadge(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, engine::Color color,
                        engine::Color ink = theme::kInkOnDark);
// An icon in a place (its height decides its size).
engine::SceneObject& MakeIcon(engine::SceneObject& parent, const std::string& name,
                              const Place& place, Icon icon);
// A horizontal bar from `minimum` to `maximum` with a lit fill in an inset track.
engine::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, const Place& place,
                           engine::Color track, engine::Color fill, float minimum = 0.0f,
                           float maximum = 1.0f);
// A hint arrow pointing down at what lies below it; starts hidden.
engine::SceneObject& MakeHintArrow(engine::SceneObject& parent, const std::string& name,
                                   const Place& place);

}  // namespace content
