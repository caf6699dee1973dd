/*
 * Builds the draw list for a frame by running WorldDrawer and then CanvasDrawer on the same list,
 * so the interface covers the world. BuildCurrent supplies the active scene and the device's
 * screen size.
 */
#include "engine/render/DrawListBuilder.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/WorldDrawer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Without a camera tagged as the main one, the first live camera still shows the world.
const Camera* ViewingCamera(const Scene& scene) {
  if (const Camera* main = Camera::MainOf(scene)) return main;
  ComponentList<Camera> cameras = scene.Live<Camera>();
  return cameras.empty() ? nullptr : cameras[0];
}

}  // namespace

DrawList DrawListBuilder::Build(const Scene& scene, Vec2 screenSize) {
  DrawList list;
  list.width = static_cast<int>(screenSize.x);
  list.height = static_cast<int>(screenSize.y);
  list.clearColor = kNoCameraColor;
  // Without any live camera the world is left out, but the canvases are still drawn over the
  // fallback colour, as they need only the screen size.
  if (const Camera* camera = ViewingCamera(scene)) {
    list.clearColor = camera->backgroundColor();
    WorldDrawer(*camera, screenSize).Append(scene, list);
  }
  CanvasDrawer(screenSize).Append(scene, list);
  return list;
}

DrawList DrawListBuilder::BuildCurrent() {
  const Device& device = GetDevice();
  Vec2 screenSize{static_cast<float>(device.screenWidth()),
                  static_cast<float>(device.screenHeight())};
  // With no scene the list still carries the screen size, and no commands.
  if (const Scene* scene = GetScenes().active()) return Build(*scene, screenSize);
  DrawList list;
  list.width = device.screenWidth();
  list.height = device.screenHeight();
  list.clearColor = kNoCameraColor;
  return list;
}

}  // namespace engine
