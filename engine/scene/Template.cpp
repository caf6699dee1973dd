#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// What a build of the template needs, reached through one pointer: a closure of one pointer
// fits inside the build's function object, which then takes no heap storage.
struct Making {
  const std::string& name;
  const Template::Builder& builder;
  Scene& scene;
  SceneObject* parent;
  // Where the copy is placed in the world, if the caller says.
  const Vec3* position = nullptr;
  const Quaternion* rotation = nullptr;
  SceneObject* made = nullptr;
};

SceneObject& Make(Making& making) {
  making.scene.Build([m = &making] {
    m->made = &m->scene.CreateObject(m->name, m->parent);
    if (m->builder) m->builder(*m->made);
    if (m->position != nullptr) m->made->transform().SetPosition(*m->position);
    if (m->rotation != nullptr) m->made->transform().SetRotation(*m->rotation);
  });
  return *making.made;
}

}  // namespace

SceneObject& Template::Instantiate(Scene& scene, SceneObject* parent) const {
  Making making{name_, builder_, scene, parent};
  return Make(making);
}

SceneObject& Template::Instantiate(Scene& scene, Vec3 position, Quaternion rotation,
                                   SceneObject* parent) const {
  Making making{name_, builder_, scene, parent, &position, &rotation};
  return Make(making);
}

}  // namespace engine
