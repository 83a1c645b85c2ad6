#pragma once
// The World runs everything: it owns the objects of the loaded scene (and those that survive loads),
// the clock, the delayed calls, the timed sequences, the tweens and the platform systems (physics,
// input, drawing), and runs the frame loop in one documented order (docs/architecture.md):
//
//   1. systems' BeginFrame (input)          5. delayed calls, then sequences, then tweens
//   2. pending Starts                       6. end of frame: removals, then scene loads
//   3. physics steps: FixedUpdate, systems' FixedStep (the physics step and its contact calls)
//   4. Update                               7. systems' Draw
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_registry.h"
#include "platform/engine/sequence.h"

namespace tt {

namespace tween {
class Tweener;
}

// A change that would break the engine's iteration (for example running a frame from inside a frame).
class EngineMisuse : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct Clock {
  double time = 0;       // seconds since the application started; never reset by scene loads
  double deltaTime = 0;  // this frame's duration
  double fixedDeltaTime = 0.02;
  std::int64_t frame = 0;
  std::int64_t fixedSteps = 0;
  bool inFixedStep = false;  // inside a physics step, deltaTime reads as the fixed step
};

class World;

// A platform layer that takes part in the frame (physics, pointer, drawing).
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame(World&) {}
  virtual void FixedStep(World&, double /*dt*/) {}
  virtual void EndFrame(World&) {}
  // `alpha` is how far the frame stands between the last physics step and the next one (0..1).
  virtual void Draw(World&, double /*alpha*/) {}
};

// A template to copy objects from: a function that builds one object (with its children and components)
// and returns it. Instantiate runs it, then creates, activates and schedules the Start of what it built.
struct Template {
  std::string name;
  std::function<GameObject&(World&)> build;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Scenes.
  SceneRegistry& scenes() { return scenes_; }
  void LoadScene(int index);       // takes effect at the end of this frame
  void LoadSceneAsync(int index);  // completes at the end of the next frame
  void LoadSceneNow(int index);    // outside a frame only: at start-up and in tests
  int currentScene() const { return currentScene_; }

  // Objects. CreateObject inside Build (or a scene builder, or a template) defers the moments until the
  // builder returns; outside one, components added are created and activated at once.
  GameObject& CreateObject(std::string name);
  void Build(const std::function<void(World&)>& builder);
  GameObject& Instantiate(const Template& tmpl, Vec3 position, float rotationDegrees);
  void Destroy(GameObject& object);
  void RemoveComponent(Component& component);
  void DontDestroyOnLoad(GameObject& object);

  // Look-ups see only active objects that have not been removed, in creation order.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // The same into `out` (cleared first), for callers that look every frame and keep the vector.
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  GameObject* FindByName(std::string_view name) const;  // active or not; for tests and tools
  std::size_t ObjectCount() const { return objects_.size(); }

  // Counters that move on whenever an object's layer changes, an object's hooked moments change (a
  // component added or destroyed), or an object is destroyed: the physics layer looks again at what
  // these can change only when they have moved since its last look.
  std::uint64_t layerChanges() const { return layerChanges_; }
  std::uint64_t hookChanges() const { return hookChanges_; }
  std::uint64_t objectsDestroyed() const { return objectsDestroyed_; }

  // The frame.
  void RunFrame(double dt);
  void AdvanceTo(double time) { RunFrame(time - clock_.time); }
  const Clock& clock() const { return clock_; }
  tween::Tweener& tweens() { return *tweens_; }
  bool inFrame() const { return inFrame_; }
  // Asks the application to end after this frame (a finished autoplay game, a closed window).
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class T, class... A>
  T& AddSystem(A&&... args) {
    if (inFrame_) throw EngineMisuse("a system was added during a frame");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // The World's own instance of T, made on first use and destroyed with the World, after its objects:
  // the lists of its active cameras, canvases, buttons, labels, sprites and lines, its pointer, its UI
  // input. Two Worlds in one process never share one. Reading it never changes what the World does,
  // so a const World hands it out too.
  template <class T>
  T& Local() const {
    const std::size_t slot = LocalSlot<T>();
    if (slot >= locals_.size()) locals_.resize(slot + 1);
    if (!locals_[slot]) locals_[slot] = std::make_unique<LocalValue<T>>();
    return static_cast<LocalValue<T>&>(*locals_[slot]).value;
  }

  // Used by Component; see its helpers.
  void ScheduleCall(Component& owner, std::string name, std::function<void()> fn, double seconds);
  void CancelCalls(const Component& owner, std::string_view name);
  bool HasCalls(const Component& owner, std::string_view name) const;
  void StartSequence(Component& owner, std::string name, Sequence sequence);
  void StopSequences(const Component& owner, std::string_view name);  // empty name: all of them
  int CountSequences(const Component& owner, std::string_view name) const;

 private:
  friend class GameObject;

  struct LocalBase {
    virtual ~LocalBase() = default;
  };
  template <class T>
  struct LocalValue : LocalBase {
    T value;
  };
  // One slot number per type, the same in every World.
  static std::size_t NextLocalSlot();
  template <class T>
  static std::size_t LocalSlot() {
    static const std::size_t slot = NextLocalSlot();
    return slot;
  }

  struct DelayedCall {
    Component* owner;
    LifeRef life;
    std::string name;
    double due;
    std::uint64_t order;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct RunningSequence : PooledAllocation {  // one per started sequence
    RunningSequence(Component* o, LifeRef l, std::string n, Sequence::Handle h)
        : owner(o), life(l), name(std::move(n)), handle(h) {}
    Component* owner;
    LifeRef life;
    std::string name;
    Sequence::Handle handle;
    double resumeAt = 0;
    bool running = false;
    bool stopped = false;
  };
  struct PendingLoad {
    int index;
    int framesLeft;
  };

  void ComponentAttached(GameObject& object, Component& component);
  void FinishConstruction(bool sceneLoad);
  void Enable(Component& c);
  void Disable(Component& c);
  void PropagateActive(GameObject& object, bool active);
  void FlushPendingStarts();
  // The components whose classes override one moment, in the order the frame calls them (objects in
  // creation order, each object's components in its order), kept between frames and made again when a
  // component or an object has come or gone since: a frame walks these, not every object and every
  // component of the scene (a tall tower's pieces each have a handful, one of which has an Update).
  struct HookedComponents {
    std::vector<Component*> components;
    std::uint64_t madeAt = ~std::uint64_t{0};
  };
  const std::vector<Component*>& Hooked(HookedComponents& list, std::uint8_t hook);
  template <class Fn>
  void ForEachLiveComponent(HookedComponents& list, std::uint8_t hook, Fn&& fn);
  void RunDueCalls();
  void RunDueSequences();
  void Resume(RunningSequence& s);
  void DropFinishedSequences();
  void EndOfFrame();
  void ProcessRemovals();
  void DestroyNow(GameObject& object);
  void TearDown(Component& c);
  void PerformLoad(int index);
  void MarkRemoved(GameObject& object);

  // Declared first, so it outlives the objects whose components take themselves off its lists.
  mutable std::vector<std::unique_ptr<LocalBase>> locals_;
  SceneRegistry scenes_;
  int currentScene_ = -1;
  Clock clock_;
  std::unique_ptr<tween::Tweener> tweens_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> underConstruction_;
  int constructionDepth_ = 0;
  struct FinishScratch {
    std::vector<GameObject*> built;
    std::vector<std::pair<Component*, LifeRef>> fresh;
  };
  std::deque<FinishScratch> finishScratch_;  // one per nesting depth of FinishConstruction
  std::size_t finishDepth_ = 0;
  std::vector<std::pair<Component*, LifeRef>> pendingStarts_;
  // Counters that let FlushPendingStarts skip a pass that cannot start anything: entries added, and
  // objects switched on or off or given another parent (GameObject counts those), and their values at
  // the last pass.
  std::uint64_t pendingStartsAdded_ = 0, pendingStartsSeen_ = 0;
  std::uint64_t activityChanges_ = 0, activitySeen_ = 0;
  std::uint64_t layerChanges_ = 0, hookChanges_ = 0, objectsDestroyed_ = 0;
  std::uint64_t structureChanges_ = 0;  // a component added or destroyed, an object destroyed
  HookedComponents updates_, fixedUpdates_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentRemovals_;
  std::vector<GameObject*> removingObjects_;  // ProcessRemovals' working lists
  std::vector<Component*> removingComponents_;
  std::vector<std::pair<double, std::uint64_t>> dueCalls_;  // RunDueCalls' working list
  std::vector<DelayedCall> calls_;
  std::uint64_t callOrder_ = 0;
  std::vector<std::unique_ptr<RunningSequence>> sequences_;
  std::vector<PendingLoad> pendingLoads_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace tt
