// Events: order, equality by value, changes during a raise, destroyed listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace tt {
namespace {

std::vector<std::string> heard;

Event<> Ping{"Bus.Ping"};
Event<float, std::string> Post{"Bus.Post"};

class Ear : public Component {
 public:
  explicit Ear(std::string id) : id(std::move(id)) {}
  void Hear() { heard.push_back(id); }
  void HearPost(float score, const std::string& board) {
    heard.push_back(id + ":" + std::to_string(int(score)) + board);
  }
  void HearAndLeave() {
    heard.push_back(id + "-leaving");
    Ping.Remove<&Ear::HearAndLeave>(this);
  }
  void HearAndInvite() {
    heard.push_back(id + "-inviting");
    Ping.Add<&Ear::Hear>(guest);
  }
  void HearAndRaiseNested() {
    heard.push_back(id + "-before");
    Post.Raise(3, "short");
    heard.push_back(id + "-after");
  }
  std::string id;
  Ear* guest = nullptr;
};

void ClassWide() {
  heard.push_back("classwide");
}

class EventBus : public ::testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  void TearDown() override {
    ASSERT_EQ(Ping.ListenerCount(), 0u) << "a test left listeners behind";
    ASSERT_EQ(Post.ListenerCount(), 0u) << "a test left listeners behind";
  }
  Ear& MakeEar(const std::string& id) { return world.CreateObject(id).AddComponent<Ear>(id); }
  World world;
};

TEST_F(EventBus, RaiseWithoutListenersDoesNothing) {
  Ping.Raise();
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventBus, EqualListenersRunTwiceAndOneRemovalRemovesBoth) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  Ping.Add<&Ear::Hear>(&a);
  Ping.Add<&Ear::Hear>(&b);
  Ping.Add<&Ear::Hear>(&a);
  Ping.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));
  Ping.Remove<&Ear::Hear>(&a);
  Ping.Remove<&Ear::HearAndLeave>(&b);  // not in the list: nothing happens
  heard.clear();
  Ping.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
  Ping.Remove<&Ear::Hear>(&b);
}

TEST_F(EventBus, ChangesDuringARaiseCountFromTheNextRaise) {
  Ear& leaver = MakeEar("leaver");
  Ear& host = MakeEar("host");
  Ear& guest = MakeEar("guest");
  host.guest = &guest;
  Ping.Add<&Ear::HearAndLeave>(&leaver);
  Ping.Add<&Ear::HearAndInvite>(&host);
  Ping.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"leaver-leaving", "host-inviting"}));
  heard.clear();
  Ping.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"host-inviting", "guest"}));
  Ping.Remove<&Ear::HearAndInvite>(&host);
  Ping.Remove<&Ear::Hear>(&guest);
}

TEST_F(EventBus, NestedRaisesRunToCompletionInsideTheOuterOne) {
  Ear& outer = MakeEar("outer");
  Ear& inner = MakeEar("inner");
  Ping.Add<&Ear::HearAndRaiseNested>(&outer);
  Post.Add<&Ear::HearPost>(&inner);
  Ping.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"outer-before", "inner:3short", "outer-after"}));
  Ping.Remove<&Ear::HearAndRaiseNested>(&outer);
  Post.Remove<&Ear::HearPost>(&inner);
}

TEST_F(EventBus, DestroyedComponentsAreSkippedEvenIfTheyNeverRemovedThemselves) {
  Ear& gone = MakeEar("gone");
  Ear& stays = MakeEar("stays");
  Ping.Add<&Ear::Hear>(&gone);
  Ping.Add<&Ear::Hear>(&stays);
  Ping.AddStatic<&ClassWide>();
  world.Destroy(gone.gameObject());
  world.RunFrame(0.02);  // gone is freed at the end of the frame; ASan would catch a call into it
  Ping.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"stays", "classwide"}));
  // Removing by value still works for the dead entry.
  Ping.Remove<&Ear::Hear>(static_cast<Ear*>(nullptr));
  Ping.RemoveStatic<&ClassWide>();
  Ping.Remove<&Ear::Hear>(&stays);
  EXPECT_EQ(Ping.ListenerCount(), 1u);  // the entry of the destroyed component is still there...
  heard.clear();
  Ping.Raise();
  EXPECT_TRUE(heard.empty());  // ...and never called
  // It can only be matched by its old address; tidy up so the fixture's check holds.
  Ping.Remove<&Ear::Hear>(reinterpret_cast<Ear*>(&gone));
}

}  // namespace
}  // namespace tt
