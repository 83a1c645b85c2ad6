// Objects made and removed all game long take their memory from the block pool: a new object may sit
// where a removed one sat, so every reference to the removed one must read as gone, and the new one
// must start as fresh as any other.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/block_pool.h"
#include "platform/engine/scene_ref.h"
#include "platform/engine/world.h"

namespace tt {
namespace {

Event<> Ping{"Recycling.Ping"};

class Counter : public Component {
 public:
  Counter() { ListenWhileActive<&Counter::Heard>(Ping); }
  void Heard() { ++heard; }
  int heard = 0;
  std::vector<int> notes;  // grows with use; a fresh one is empty
};

TEST(EngineRecycling, ReferencesToARemovedObjectReadAsGoneWhenItsMemoryServesTheNextOne) {
  World world;
  int reused = 0;
  const void* lastAddress = nullptr;
  SceneRef<Counter> before;
  SceneRef<GameObject> beforeObject;
  LifeRef beforeLife;
  for (int round = 0; round < 50; ++round) {
    GameObject& o = world.CreateObject("piece");
    Counter& c = o.AddComponent<Counter>();
    if (&c == lastAddress) ++reused;
    // Whatever referred to the one before (possibly at this very address) reads as gone.
    EXPECT_EQ(before.get(), nullptr) << round;
    EXPECT_EQ(beforeObject.get(), nullptr) << round;
    EXPECT_FALSE(Alive(beforeLife)) << round;
    // The new one starts fresh: nothing heard, nothing noted, and it alone listens.
    EXPECT_EQ(c.heard, 0);
    EXPECT_TRUE(c.notes.empty());
    world.RunFrame(1.0 / 60);
    Ping.Raise();
    EXPECT_EQ(c.heard, 1);
    c.notes.assign(100, round);

    before = c;
    beforeObject = o;
    beforeLife = c.life();
    lastAddress = &c;
    EXPECT_EQ(before.get(), &c);
    world.Destroy(o);
    world.RunFrame(1.0 / 60);
  }
  EXPECT_GT(reused, 0);  // the pool did serve removed memory again, so the checks above meant something
  Ping.Raise();          // no listener of a removed component is left to call
}

TEST(EngineRecycling, ThePoolKeepsABoundedAmountOfMemory) {
  constexpr std::size_t kSize = 64;
  std::vector<void*> blocks;
  for (int i = 0; i < 10000; ++i)
    blocks.push_back(block_pool::Allocate(kSize));
  const std::size_t keptBefore = block_pool::KeptBlocks();
  for (void* b : blocks)
    block_pool::Free(b, kSize);
  const std::size_t kept = block_pool::KeptBlocks() - keptBefore;
  EXPECT_GT(kept, 0u);
  EXPECT_LE(kept * kSize, 64u * 1024);  // the rest went back to the heap
}

}  // namespace
}  // namespace tt
