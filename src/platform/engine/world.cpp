#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/trace/trace.h"
#include "platform/tween/tweener.h"

namespace tt {

namespace {
// Times are doubles summed from frame durations; a call due at 3.75 s must run in the frame stamped 3.75 s.
constexpr double kTimeEpsilon = 1e-6;

// Marks a stretch of the frame in which the engine iterates and must not be re-entered.
class FrameGuard {
 public:
  explicit FrameGuard(bool& flag) : flag_(flag) {
    if (flag_) throw EngineMisuse("a frame was run from inside a frame");
    flag_ = true;
  }
  ~FrameGuard() { flag_ = false; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  bool& flag_;
};
}  // namespace

std::size_t World::NextLocalSlot() {
  static std::size_t next = 0;
  return next++;
}

World::World() : tweens_(std::make_unique<tween::Tweener>()) {
  trace::SetClock(0, 0);
  // The lists a frame fills as things happen, sized once for a busy frame.
  pendingDestroy_.reserve(64);
  pendingComponentRemovals_.reserve(64);
  removingObjects_.reserve(64);
  removingComponents_.reserve(64);
  updates_.components.reserve(1024);
  fixedUpdates_.components.reserve(256);
}

World::~World() {
  // Tear everything down with the usual moments, so listeners are removed and nothing dangles.
  for (auto& o : objects_)
    if (!o->parent_) MarkRemoved(*o);
  pendingDestroy_.clear();
  for (auto& o : objects_)
    if (!o->parent_) pendingDestroy_.push_back(o.get());
  ProcessRemovals();
  sequences_.clear();
  calls_.clear();
}

// ---- objects and their moments ----

GameObject& World::CreateObject(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (constructionDepth_ > 0) {
    underConstruction_.push_back(&o);
  } else {
    o.built_ = true;  // built piece by piece: each component is created as it is added
  }
  return o;
}

void World::ComponentAttached(GameObject& object, Component& c) {
  ++structureChanges_;
  if (!object.built_) return;  // its builder is still running; FinishConstruction takes over
  c.awoken_ = true;
  c.Awake();
  if (c.IsActive()) Enable(c);
  pendingStarts_.emplace_back(&c, c.life());
  ++pendingStartsAdded_;
}

void World::Build(const std::function<void(World&)>& builder) {
  ++constructionDepth_;
  try {
    builder(*this);
  } catch (...) {
    --constructionDepth_;
    throw;
  }
  if (--constructionDepth_ == 0) FinishConstruction(false);
}

GameObject& World::Instantiate(const Template& tmpl, Vec3 position, float rotationDegrees) {
  ++constructionDepth_;
  GameObject* made = nullptr;
  try {
    made = &tmpl.build(*this);
  } catch (...) {
    --constructionDepth_;
    throw;
  }
  made->transform().SetPosition(position);
  made->transform().SetRotation(made->transform().rotation() + rotationDegrees);
  if (--constructionDepth_ == 0) FinishConstruction(false);
  return *made;
}

void World::FinishConstruction(bool sceneLoad) {
  // The lists of this call come from scratch kept by nesting depth (an Awake or OnEnable may build
  // more; a deque keeps the outer ones in place), so a spawn costs no allocation once they have grown.
  const std::size_t depth = finishDepth_++;
  if (finishScratch_.size() <= depth) finishScratch_.resize(depth + 1);
  struct Leave {
    std::size_t& d;
    ~Leave() { --d; }
  } leave{finishDepth_};
  std::vector<GameObject*>& built = finishScratch_[depth].built;
  built.clear();
  built.swap(underConstruction_);
  // Created: every component of everything just built, before any of them becomes active.
  for (GameObject* o : built) {
    o->built_ = true;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_) continue;
      c.awoken_ = true;
      c.Awake();
    }
  }
  // Active: only then do they add their listeners.
  std::vector<std::pair<Component*, LifeRef>>& fresh = finishScratch_[depth].fresh;
  fresh.clear();
  for (GameObject* o : built) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.IsActive()) Enable(c);
      fresh.emplace_back(&c, c.life());
    }
  }
  pendingStarts_.insert(pendingStarts_.end(), fresh.begin(), fresh.end());
  pendingStartsAdded_ += fresh.size();
  fresh.clear();
  built.clear();
  // A freshly loaded scene starts at once, after all of it has become active.
  if (sceneLoad) FlushPendingStarts();
}

void World::Enable(Component& c) {
  if (c.enabledNow_ || c.removed_) return;
  c.enabledNow_ = true;
  for (auto& b : c.bindings_)
    b.add();
  c.OnEnable();
}

void World::Disable(Component& c) {
  if (!c.enabledNow_) return;
  c.enabledNow_ = false;
  c.OnDisable();
  for (auto& b : c.bindings_)
    b.remove();
}

void World::PropagateActive(GameObject& object, bool active) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.awoken_ || c.removed_) continue;
    if (active) {
      Enable(c);
    } else {
      Disable(c);
      StopSequences(c, {});  // sequences end when their object is switched off
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeSelf_) PropagateActive(child, active);
  }
}

void World::FlushPendingStarts() {
  // What waits here waits for its object to become active: with nothing added and no object switched
  // on, off or moved to another parent since the last pass, nothing here can start (the game scene keeps
  // a few hundred components of hidden panels waiting, checked at every frame and after every step).
  if (pendingStartsAdded_ == pendingStartsSeen_ && activityChanges_ == activitySeen_) return;
  pendingStartsSeen_ = pendingStartsAdded_;
  activitySeen_ = activityChanges_;  // a Start below that switches something on makes the next pass look
  // Index loop: a Start may create objects, whose Starts join the end of the list.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    auto [c, life] = pendingStarts_[i];
    if (life.expired() || c->started_ || c->removed_) continue;
    if (!c->IsActive()) {
      pendingStarts_[kept++] = pendingStarts_[i];  // starts when it first becomes active
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.resize(kept);
}

void World::Destroy(GameObject& object) {
  if (object.removed_) return;
  MarkRemoved(object);
  pendingDestroy_.push_back(&object);
}

void World::MarkRemoved(GameObject& object) {
  object.removed_ = true;
  for (GameObject* child : object.children_)
    MarkRemoved(*child);
}

void World::RemoveComponent(Component& component) {
  if (component.removed_) return;
  component.removed_ = true;
  pendingComponentRemovals_.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_)
    root = root->parent_;
  root->survivesLoads_ = true;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->removed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  FindAllWithTag(tag, found);
  return found;
}

void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  out.clear();
  // Room for every object there is now and as many again: a kept look-up never grows mid-game.
  if (out.capacity() < objects_.size()) out.reserve(2 * objects_.size());
  for (const auto& o : objects_)
    if (!o->removed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
}

GameObject* World::FindByName(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->removed_ && o->name_ == name) return o.get();
  return nullptr;
}

// ---- removal ----

void World::TearDown(Component& c) {
  Disable(c);
  c.OnDestroy();
  StopSequences(c, {});
  c.lifetime_.End();  // from here on no listener, delayed call, sequence or tween reaches it
}

void World::DestroyNow(GameObject& object) {
  // Children first, so a parent is still there while its children go.
  while (!object.children_.empty()) {
    GameObject& child = *object.children_.back();
    child.removed_ = true;
    DestroyNow(child);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    TearDown(*object.components_[i]);
  object.lifetime_.End();
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != objects_.end()) objects_.erase(it);
  ++structureChanges_;
  ++objectsDestroyed_;
}

void World::ProcessRemovals() {
  // OnDisable and OnDestroy may remove more; keep going until nothing is left.
  while (!pendingComponentRemovals_.empty() || !pendingDestroy_.empty()) {
    // Each round works on its own list (kept, with its capacity) while new removals gather.
    std::vector<Component*>& comps = removingComponents_;
    comps.swap(pendingComponentRemovals_);
    for (Component* c : comps) {
      if (c->object_->removed_) continue;  // goes with its object below
      GameObject& o = *c->object_;
      TearDown(*c);
      std::erase_if(o.components_, [&](const auto& p) { return p.get() == c; });
      ++structureChanges_;
      o.RecountHooks();
    }
    comps.clear();
    std::vector<GameObject*>& objs = removingObjects_;
    objs.swap(pendingDestroy_);
    for (GameObject* o : objs) {
      const bool stillThere =
          std::any_of(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == o; });
      if (stillThere) DestroyNow(*o);
    }
    objs.clear();
  }
  DropFinishedSequences();
  std::erase_if(calls_, [](const DelayedCall& d) { return d.cancelled || d.life.expired(); });
}

// ---- scenes ----

void World::LoadScene(int index) {
  pendingLoads_.push_back({index, 0});
}
void World::LoadSceneAsync(int index) {
  pendingLoads_.push_back({index, 1});
}

void World::LoadSceneNow(int index) {
  if (inFrame_) throw EngineMisuse("LoadSceneNow was called during a frame; use LoadScene");
  PerformLoad(index);
}

void World::PerformLoad(int index) {
  const SceneRegistry::Scene* scene = scenes_.Find(index);
  if (!scene) {
    LogWarning("Scene " + std::to_string(index) + " is not registered; nothing loaded");
    return;
  }
  if (trace::Enabled()) trace::Line("scene").Int("index", index).Str("name", scene->name);
  for (auto& o : objects_)
    if (!o->parent_ && !o->survivesLoads_ && !o->removed_) Destroy(*o);
  ProcessRemovals();
  currentScene_ = index;
  ++constructionDepth_;
  try {
    scene->build(*this);
  } catch (...) {
    --constructionDepth_;
    throw;
  }
  --constructionDepth_;
  FinishConstruction(true);
  // A few free blocks of every small size, for the first small thing of its size made mid-game (an
  // event's list copied during a raise), now that the scene has taken what it holds.
  block_pool::KeepAtLeast(16, 256);
}

// ---- delayed calls and sequences ----

void World::ScheduleCall(Component& owner, std::string name, std::function<void()> fn, double seconds) {
  calls_.push_back(
      {&owner, owner.life(), std::move(name), clock_.time + seconds, callOrder_++, std::move(fn)});
}

void World::CancelCalls(const Component& owner, std::string_view name) {
  for (auto& d : calls_)
    if (d.owner == &owner && d.name == name) d.cancelled = true;
}

bool World::HasCalls(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& d) {
    return d.owner == &owner && d.name == name && !d.cancelled && !d.life.expired();
  });
}

void World::RunDueCalls() {
  // Collect first, then run in order of due time; a call may schedule, cancel or destroy others.
  std::vector<std::pair<double, std::uint64_t>>& due = dueCalls_;  // kept, with its capacity
  due.clear();
  for (const auto& d : calls_)
    if (!d.cancelled && clock_.time + kTimeEpsilon >= d.due) due.emplace_back(d.due, d.order);
  std::sort(due.begin(), due.end());
  for (const auto& entry : due) {
    const std::uint64_t order = entry.second;  // a lambda cannot capture a structured binding in clang 14
    auto it =
        std::find_if(calls_.begin(), calls_.end(), [&](const DelayedCall& d) { return d.order == order; });
    if (it == calls_.end() || it->cancelled || it->life.expired()) continue;
    it->cancelled = true;
    std::function<void()> fn = std::move(it->fn);
    fn();
  }
  std::erase_if(calls_, [](const DelayedCall& d) { return d.cancelled || d.life.expired(); });
}

void World::StartSequence(Component& owner, std::string name, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  sequences_.push_back(std::make_unique<RunningSequence>(&owner, owner.life(), std::move(name), h));
  Resume(*sequences_.back());
}

void World::Resume(RunningSequence& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done()) s.stopped = true;
  if (!s.stopped) s.resumeAt = clock_.time + s.handle.promise().waitSeconds;
}

void World::StopSequences(const Component& owner, std::string_view name) {
  for (auto& s : sequences_)
    if (s->owner == &owner && (name.empty() || s->name == name)) s->stopped = true;
  if (!inFrame_) DropFinishedSequences();
}

int World::CountSequences(const Component& owner, std::string_view name) const {
  return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(), [&](const auto& s) {
    return s->owner == &owner && s->name == name && !s->stopped && !s->life.expired();
  }));
}

void World::RunDueSequences() {
  const std::size_t n = sequences_.size();  // sequences started now wait for their own first wait
  for (std::size_t i = 0; i < n; ++i) {
    RunningSequence& s = *sequences_[i];
    if (s.stopped || s.running || s.life.expired()) continue;
    if (clock_.time + kTimeEpsilon >= s.resumeAt) Resume(s);
  }
  DropFinishedSequences();
}

void World::DropFinishedSequences() {
  std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& s) {
    if (s->running) return false;  // stopped from inside itself: freed once it has suspended
    if (!s->stopped && !s->life.expired()) return false;
    s->handle.destroy();
    return true;
  });
}

// ---- the frame ----

const std::vector<Component*>& World::Hooked(HookedComponents& list, std::uint8_t hook) {
  if (list.madeAt == structureChanges_) return list.components;
  list.madeAt = structureChanges_;
  std::vector<Component*>& found = list.components;
  found.clear();
  std::size_t count = 0;
  for (const auto& o : objects_)
    if (o->hooks_ & hook)
      for (const auto& c : o->components_)
        count += (c->hooks_ & hook) ? 1 : 0;
  // Grown with room for as many again, so that the pieces a game adds do not grow it mid-game.
  if (found.capacity() < count) found.reserve(2 * count);
  for (const auto& o : objects_) {
    if (!(o->hooks_ & hook)) continue;
    for (const auto& c : o->components_)
      if (c->hooks_ & hook) found.push_back(c.get());
  }
  return found;
}

template <class Fn>
void World::ForEachLiveComponent(HookedComponents& list, std::uint8_t hook, Fn&& fn) {
  // Objects and components created during the loop wait for their Start, so the list made before it is
  // all the loop can call. Objects and components whose classes do not override the moment are not in
  // it: theirs would do nothing. An object is looked at once, before the first of its components, as
  // its components are called one after the other.
  const std::vector<Component*>& hooked = Hooked(list, hook);
  const GameObject* object = nullptr;
  bool objectLive = false;
  for (std::size_t i = 0; i < hooked.size(); ++i) {
    Component& c = *hooked[i];
    GameObject& o = *c.object_;
    if (&o != object) {
      object = &o;
      objectLive = !o.removed_ && o.activeInHierarchy();
    }
    if (!objectLive || c.removed_ || !c.started_ || !c.enabledNow_ || o.removed_) continue;
    fn(c);
  }
}

void World::RunFrame(double dt) {
  FrameGuard guard(inFrame_);
  clock_.frame += 1;
  clock_.deltaTime = dt;
  clock_.time += dt;
  trace::SetClock(clock_.time, clock_.frame);

  for (auto& s : systems_)
    s->BeginFrame(*this);
  FlushPendingStarts();

  // Fixed steps are counted, not summed, so that step n always happens at n * 0.02 s.
  while ((clock_.fixedSteps + 1) * clock_.fixedDeltaTime <= clock_.time + kTimeEpsilon) {
    clock_.fixedSteps += 1;
    clock_.inFixedStep = true;
    ForEachLiveComponent(fixedUpdates_, kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    for (auto& s : systems_)
      s->FixedStep(*this, clock_.fixedDeltaTime);
    clock_.inFixedStep = false;
    FlushPendingStarts();
  }

  ForEachLiveComponent(updates_, kHookUpdate, [](Component& c) { c.Update(); });
  RunDueCalls();
  RunDueSequences();
  tweens_->Advance(static_cast<float>(dt));

  EndOfFrame();
  for (auto& s : systems_)
    s->EndFrame(*this);
  const double sinceStep = clock_.time - clock_.fixedSteps * clock_.fixedDeltaTime;
  const double alpha = std::clamp(sinceStep / clock_.fixedDeltaTime, 0.0, 1.0);
  for (auto& s : systems_)
    s->Draw(*this, alpha);
}

void World::EndOfFrame() {
  ProcessRemovals();
  // Loads requested now happen now; an asynchronous load waits one more frame. Each load runs in turn,
  // even when a later one replaces what an earlier one built.
  std::vector<PendingLoad> ready;
  for (auto& l : pendingLoads_) {
    if (l.framesLeft == 0) ready.push_back(l);
  }
  std::erase_if(pendingLoads_, [](const PendingLoad& l) { return l.framesLeft == 0; });
  for (auto& l : pendingLoads_)
    --l.framesLeft;
  for (const auto& l : ready)
    PerformLoad(l.index);
}

}  // namespace tt
