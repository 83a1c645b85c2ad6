// The engine's moments: their order on a scene load, activation, removal at the end of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace tt {
namespace {

// Shared by every probe in these tests and not owned by a world, so it keeps lines from objects
// already destroyed. Tests clear it between phases to compare only what the latest step caused.
std::vector<std::string> journal;

Event<> ProbeEvent{"Probe.ProbeEvent"};

// Writes one line, its id and the moment's name, for each call the engine makes. The tests compare
// whole journals, so an extra call fails them as surely as a missing one.
class Probe : public Component {
 public:
  explicit Probe(std::string id) : id_(std::move(id)) { ListenWhileActive<&Probe::Heard>(ProbeEvent); }
  void Awake() override { journal.push_back(id_ + ".Awake"); }
  void OnEnable() override { journal.push_back(id_ + ".OnEnable"); }
  // The raise happens inside Start, after the Start line is written, so the Heard lines land
  // before the next component's Start.
  void Start() override {
    journal.push_back(id_ + ".Start");
    if (raiseOnStart) ProbeEvent.Raise();
  }
  void Update() override { journal.push_back(id_ + ".Update"); }
  void OnDisable() override { journal.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(id_ + ".OnDestroy"); }
  void Heard() { journal.push_back(id_ + ".Heard"); }

  bool raiseOnStart = false;

 private:
  std::string id_;
};

class EngineMoments : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  void Frame() { world.RunFrame(1.0 / 60); }
  World world;
};

TEST_F(EngineMoments, SceneLoadMakesEverythingActiveBeforeAnythingStarts) {
  world.scenes().Register(1, "game", [](World& w) {
    w.CreateObject("a").AddComponent<Probe>("a").raiseOnStart = true;
    GameObject& off = w.CreateObject("off");
    off.AddComponent<Probe>("off");
    // Switched off while the scene is still being built, so it gets Awake with the rest but
    // neither OnEnable nor Start.
    off.SetActive(false);
    w.CreateObject("b").AddComponent<Probe>("b");
  });
  world.LoadSceneNow(1);
  // The raise from a's Start reaches b, which became active in the same load.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "off.Awake", "b.Awake", "a.OnEnable", "b.OnEnable",
                                               "a.Start", "a.Heard", "b.Heard", "b.Start"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update"}));

  // A component that was inactive at load starts when it first becomes active, before its first Update.
  journal.clear();
  world.FindByName("off")->SetActive(true);
  Frame();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"off.OnEnable", "off.Start", "a.Update", "off.Update", "b.Update"}));
}

TEST_F(EngineMoments, DeactivationRemovesListenersAndReactivationDoesNotStartAgain) {
  GameObject* parent = nullptr;
  world.Build([&](World& w) {
    parent = &w.CreateObject("parent");
    GameObject& child = w.CreateObject("child");
    child.SetParent(parent);
    child.AddComponent<Probe>("child");
  });
  Frame();
  journal.clear();

  // The child is reached only through its parent: its own switch stays on while activeInHierarchy
  // turns false. The raise and the frame that follow must add nothing after OnDisable.
  parent->SetActive(false);
  ProbeEvent.Raise();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
  EXPECT_EQ(world.FindByName("child")->activeSelf(), true);
  EXPECT_EQ(world.FindByName("child")->activeInHierarchy(), false);

  journal.clear();
  parent->SetActive(true);
  ProbeEvent.Raise();
  Frame();
  // No second child.Start appears, since a component starts once in its life.
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnEnable", "child.Heard", "child.Update"}));
  // One listener, not two: switching on again must not register the handler a second time.
  EXPECT_EQ(ProbeEvent.ListenerCount(), 1u);
}

// Does its removals in the middle of a frame and keeps what it saw in fields for the test to read
// afterwards. The starting values, true and 0, are the wrong answers, so the test fails if Update
// never ran.
class Remover : public Component {
 public:
  void Update() override {
    // On a second run the victim would be gone and the assertion below would fail.
    if (done) return;
    done = true;
    GameObject* victim = world().FindWithTag("Victim");
    ASSERT_NE(victim, nullptr);
    Destroy(*victim);
    foundAfterRemoval = world().FindWithTag("Victim") != nullptr;
    stillCounted = world().ObjectCount();
    world().RemoveComponent(*victimComponent);
  }
  Component* victimComponent = nullptr;
  bool done = false;
  bool foundAfterRemoval = true;
  std::size_t stillCounted = 0;
};

TEST_F(EngineMoments, RemovalTakesEffectAtTheEndOfTheFrameButLookupsMissItAtOnce) {
  Remover* remover = nullptr;
  world.Build([&](World& w) {
    // Created first, so its Update comes before those of the two probes. That is why the removal
    // can still keep both from being updated in the same frame.
    remover = &w.CreateObject("remover").AddComponent<Remover>();
    GameObject& keeper = w.CreateObject("keeper");
    remover->victimComponent = &keeper.AddComponent<Probe>("keeperProbe");
    GameObject& victim = w.CreateObject("victim");
    victim.SetTag("Victim");
    victim.AddComponent<Probe>("victim");
  });
  // Drops the Awake and OnEnable lines written by Build. The Start lines come later, in the frame
  // itself, before any Update.
  journal.clear();
  Frame();
  EXPECT_FALSE(remover->foundAfterRemoval);
  EXPECT_EQ(remover->stillCounted, 3u);  // still there until the end of the frame
  // Neither removed component got its Update after the removal; both went at the end of the frame.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"keeperProbe.Start", "victim.Start", "keeperProbe.OnDisable",
                                      "keeperProbe.OnDestroy", "victim.OnDisable", "victim.OnDestroy"}));
  // Only the victim object is gone; the keeper lost its component but stays in the world.
  EXPECT_EQ(world.ObjectCount(), 2u);
  EXPECT_EQ(world.FindByName("keeper")->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(ProbeEvent.ListenerCount(), 0u);
}

class ReEnter : public Component {
 public:
  void Update() override {
    // Caught within Update, so the exception does not unwind through the outer frame and that
    // frame can finish.
    try {
      world().RunFrame(0.1);
    } catch (const EngineMisuse&) {
      caught = true;
    }
  }
  bool caught = false;
};

TEST_F(EngineMoments, RunningAFrameInsideAFrameIsAnErrorNotACrash) {
  ReEnter* r = nullptr;
  world.Build([&](World& w) { r = &w.CreateObject("r").AddComponent<ReEnter>(); });
  Frame();
  EXPECT_TRUE(r->caught);
  Frame();  // and the engine still runs
}

TEST_F(EngineMoments, SceneLoadsReplaceObjectsButKeepSurvivorsAndTheirListeners) {
  world.scenes().Register(0, "menu", [](World& w) {
    GameObject& keep = w.CreateObject("keeper");
    keep.AddComponent<Probe>("keeper");
    // Spares the keeper from the coming scene change, which is why no OnDisable or OnDestroy line
    // for it appears below.
    w.DontDestroyOnLoad(keep);
    w.CreateObject("menuOnly").AddComponent<Probe>("menuOnly");
  });
  world.scenes().Register(1, "game",
                          [](World& w) { w.CreateObject("gameOnly").AddComponent<Probe>("gameOnly"); });
  world.LoadSceneNow(0);
  // The frame after this call still belongs to the old scene. The second one updates the old
  // objects first, then removes menuOnly and builds the new scene, so gameOnly wakes and starts in
  // that frame but gets no Update yet.
  world.LoadSceneAsync(1);
  Frame();
  EXPECT_EQ(world.currentScene(), 0);  // asynchronous: not in the frame it was asked for
  journal.clear();
  Frame();
  EXPECT_EQ(world.currentScene(), 1);
  EXPECT_NE(world.FindByName("keeper"), nullptr);
  EXPECT_EQ(world.FindByName("menuOnly"), nullptr);
  // Raised after the frame, so the two Heard lines close the journal and show that the survivor
  // kept its listener.
  ProbeEvent.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"keeper.Update", "menuOnly.Update", "menuOnly.OnDisable",
                                               "menuOnly.OnDestroy", "gameOnly.Awake", "gameOnly.OnEnable",
                                               "gameOnly.Start", "keeper.Heard", "gameOnly.Heard"}));
  const double before = world.clock().time;
  // Unlike the asynchronous load, this one has taken effect by the end of the next frame.
  world.LoadScene(0);
  Frame();
  EXPECT_EQ(world.currentScene(), 0);
  EXPECT_GT(world.clock().time, before);  // the clock is never reset by a load
}

// A component of an inactive object waits for its Start, through frames in which nothing changes, and
// starts in the first frame after its object becomes active, whichever way that happens.
TEST_F(EngineMoments, AWaitingComponentStartsOnceItsObjectBecomesActiveByAnyRoute) {
  enum class Route { ItsOwnSwitch, ItsParentsSwitch, MovedFromAnInactiveParent };
  // All routes share the fixture's world, so each round clears the journal and removes its objects
  // at the end.
  for (const Route route : {Route::ItsOwnSwitch, Route::ItsParentsSwitch, Route::MovedFromAnInactiveParent}) {
    SCOPED_TRACE(static_cast<int>(route));
    journal.clear();
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child");
    child.SetParent(&parent);
    child.AddComponent<Probe>("p");
    (route == Route::ItsOwnSwitch ? child : parent).SetActive(false);
    for (int i = 0; i < 5; ++i)
      Frame();
    // Counts one line instead of comparing the whole journal, because the rest of it differs
    // between routes.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Start"), 0);
    switch (route) {
      case Route::ItsOwnSwitch:
        child.SetActive(true);
        break;
      case Route::ItsParentsSwitch:
        parent.SetActive(true);
        break;
      case Route::MovedFromAnInactiveParent:
        // The parent stays inactive here; the child becomes active only by leaving it, its own
        // switch never having been off.
        child.SetParent(nullptr);
        break;
    }
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Start"), 1);
    // The child is destroyed by name as well, since in the last route it no longer belongs to the
    // parent. The frame that follows carries out the removal before the next round.
    world.Destroy(parent);
    world.Destroy(child);
    Frame();
  }
}

TEST(EngineTransform, ChildFollowsParentPositionRotationAndScale) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child");
  child.SetParent(&parent);
  parent.transform().localPosition = {1, 2, 0};
  parent.transform().localRotation = 90;
  parent.transform().localScale = {2, 2, 1};
  child.transform().localPosition = {1, 0, 5};
  // Scale, then rotation, then offset: (1, 0, 5) becomes (2, 0, 5), turns by 90 degrees to (0, 2,
  // 5) and moves to (1, 4, 5).
  const Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  EXPECT_NEAR(p.z, 5, 1e-5);
  // The same steps undone: (3, 2) less the parent's (1, 2) is (2, 0), turned back it is (0, -2),
  // and halved it is (0, -1).
  child.transform().SetPosition({3, 2, 0});
  EXPECT_NEAR(child.transform().localPosition.x, 0, 1e-5);
  EXPECT_NEAR(child.transform().localPosition.y, -1, 1e-5);
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
}

}  // namespace
}  // namespace tt
