#pragma once

#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Scene;
class SceneObject;

// A template object: a builder that fills a fresh object tree each time it is instanced. The
// template itself is never part of a scene, so no search finds it.
class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(builder_); }
  const std::string& name() const { return name_; }

  // A new instance under `parent` (or at the scene's roots), at the template's own local place.
  SceneObject& Instantiate(Scene& scene, SceneObject* parent = nullptr) const;
  // A new instance at a world position and rotation, optionally under `parent`.
  SceneObject& Instantiate(Scene& scene, Vec3 position, Quaternion rotation,
                           SceneObject* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace engine
