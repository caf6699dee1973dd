/*
 * Converts points between screen and canvas units, finds the canvases above an object and lists a
 * scene's graphics in drawing order. The conversion is one uniform scale plus an offset that
 * centres the canvas on the screen. The drawing order is cached in the scene and rebuilt when the
 * scene's interface version differs from the one stored with the list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Vec2 Canvas::ScreenMapping::ToCanvas(Vec2 screenPoint) const {
  // A screen of no size (a minimised window) shows nothing; map one to one rather than divide.
  if (scale <= 0.0f) return screenPoint - offset;
  return {(screenPoint.x - offset.x) / scale, (screenPoint.y - offset.y) / scale};
}

Vec2 Canvas::ScreenMapping::ToScreen(Vec2 canvasPoint) const {
  return {offset.x + canvasPoint.x * scale, offset.y + canvasPoint.y * scale};
}

Canvas::ScreenMapping Canvas::FitInside(Vec2 referenceResolution, Vec2 screenSize) {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return {};
  // The smaller ratio wins so that the whole reference area fits: 1920x1080 on a 1280x960 screen
  // gives a scale of 2/3, a used area of 1280x720 and an offset of (0, 120).
  float scale = std::max(
      0.0f, std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y));
  Vec2 used = referenceResolution * scale;
  return {scale, (screenSize - used) * 0.5f};
}

Canvas::ScreenMapping Canvas::MappingFor(Vec2 screenSize) const {
  return FitInside(referenceResolution_, screenSize);
}

Canvas::ScreenMapping Canvas::Mapping() const {
  if (!Engine::HasCurrent()) return {};
  const Device& device = *Engine::Current().services().device;
  return MappingFor(
      {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())});
}

// The search starts at the object itself and returns the nearest canvas, even a disabled one;
// callers check that themselves.
Canvas* Canvas::Of(const SceneObject& object) {
  for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
    if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* at = &object; at != nullptr; at = at->parent()) {
    // No early exit: each canvas higher up replaces the one found before, which leaves the
    // outermost.
    if (Canvas* canvas = at->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(const Scene& scene) {
  // The result is a separate vector, so a later rebuild of the cached list does not alter it.
  std::vector<Graphic*> ordered;
  for (Graphic* graphic : DrawOrder(scene)) ordered.push_back(graphic);
  return ordered;
}

ComponentList<Graphic> Canvas::DrawOrder(const Scene& scene) {
  // The address of this static serves as the cache key; its value is not used.
  static const char key = 0;
  Scene::CachedList& list = scene.Cached(&key);
  // A change of sort order or canvas activity shows up here only once interfaceVersion has moved.
  if (list.version == scene.interfaceVersion()) return ComponentList<Graphic>(list.items);
  struct Drawn {
    Graphic* graphic;
    int sortOrder;
  };
  // Kept for its storage, like the list itself.
  static std::vector<Drawn> drawn;
  drawn.clear();
  for (Graphic* graphic : scene.Live<Graphic>()) {
    Canvas* canvas = Of(graphic->object());
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    drawn.push_back({graphic, canvas->sortOrder()});
  }
  // Stable, so graphics of equal sort order keep the order in which the scene listed them.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Drawn& a, const Drawn& b) { return a.sortOrder < b.sortOrder; });
  list.items.clear();
  for (const Drawn& entry : drawn) list.items.push_back(entry.graphic);
  list.version = scene.interfaceVersion();
  return ComponentList<Graphic>(list.items);
}

}  // namespace engine
