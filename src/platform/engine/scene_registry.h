#pragma once
// Scenes by build index: 0 the menu, 1 the game, 2 the scene the promotional scene loads at its end.
// A scene is a builder: a function that creates the scene's objects in an empty world.
#include <functional>
#include <map>
#include <string>

namespace tt {

class World;

class SceneRegistry {
 public:
  struct Scene {
    std::string name;
    std::function<void(World&)> build;
  };

  void Register(int index, std::string name, std::function<void(World&)> build) {
    scenes_[index] = Scene{std::move(name), std::move(build)};
  }
  const Scene* Find(int index) const {
    auto it = scenes_.find(index);
    return it == scenes_.end() ? nullptr : &it->second;
  }

 private:
  std::map<int, Scene> scenes_;
};

}  // namespace tt
