#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

namespace engine {

SceneObject& Template::Instantiate(Scene& scene, SceneObject* parent) const {
  SceneObject* made = nullptr;
  scene.Build([&] {
    made = &scene.CreateObject(name_, parent);
    if (builder_) builder_(*made);
  });
  return *made;
}

SceneObject& Template::Instantiate(Scene& scene, Vec3 position, Quaternion rotation,
                                   SceneObject* parent) const {
  SceneObject* made = nullptr;
  scene.Build([&] {
    made = &scene.CreateObject(name_, parent);
    if (builder_) builder_(*made);
    made->transform().SetPosition(position);
    made->transform().SetRotation(rotation);
  });
  return *made;
}

}  // namespace engine
