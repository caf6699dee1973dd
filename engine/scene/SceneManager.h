#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

class Engine;

// Scenes by build index, each made by a builder function. A load asked for during a frame
// happens at the end of that frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine) : engine_(&engine) {}
  ~SceneManager();

  void Register(int buildIndex, std::string name, Builder builder);
  void Load(int buildIndex);
  // Loads at once; for the first scene, before any frame runs.
  void LoadNow(int buildIndex);
  bool HasPendingLoad() const { return pending_.has_value(); }
  void ApplyPendingLoad();
  // Destroys the loaded scene with its routines and tweens.
  void Unload();

  Scene* active() const { return active_.get(); }
  int activeIndex() const { return activeIndex_; }
  // How many loads have happened so far.
  int loadCount() const { return loadCount_; }

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };

  Engine* engine_;
  std::map<int, Entry> entries_;
  std::unique_ptr<Scene> active_;
  int activeIndex_ = -1;
  int loadCount_ = 0;
  std::optional<int> pending_;
};

}  // namespace engine
