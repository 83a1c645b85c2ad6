/*
 * Drives a Tweener by hand with chosen frame times and checks what reaches the animated value. To
 * takes an owner, a getter, a setter, a target and a duration, and returns a Handle that sets
 * options, jumps, stops the tween or tells whether it still runs; Advance then moves the tweens
 * on. The later tests take away owners, handles' tweens or the tweener itself, or change the set
 * of tweens from inside a callback. Steps such as 0.25 and 0.5 are exact in binary, so their sums
 * meet loop and end times without rounding.
 */
#include "platform/tween/tweener.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"

namespace tt::tween {
namespace {

// One animated float owned by `life`, with every read and write counted.
class TweenTest : public testing::Test {
 protected:
  void TearDown() override { SetDefaultEase(Ease::Default); }

  // Linear unless told otherwise, so the expected values are plain proportions of the way to the
  // target.
  Handle Animate(float target, float duration, Ease ease = Ease::Linear) {
    return tweener
        .To<float>(
            life.Ref(),
            [this] {
              ++reads;
              return value;
            },
            [this](float v) {
              value = v;
              ++writes;
            },
            target, duration)
        .SetEase(ease);
  }

  Tweener tweener;
  Lifetime life;
  float value = 0;
  int reads = 0;
  int writes = 0;
  int completions = 0;
};

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstAdvancesNotWhenCreated) {
  Animate(10, 1);
  value = 4;  // changed between creation and the first frame
  EXPECT_EQ(reads, 0);
  tweener.Advance(0.5f);
  EXPECT_EQ(reads, 1);
  // 4 + (10 - 4) * 0.5 = 7. At 0.75 s the result is 8.5, which holds only if the start is still 4
  // and not the 100 written in between.
  EXPECT_FLOAT_EQ(value, 7);
  value = 100;  // the start is never read again
  tweener.Advance(0.25f);
  EXPECT_EQ(reads, 1);
  EXPECT_FLOAT_EQ(value, 8.5f);
}

TEST_F(TweenTest, UnnamedEaseFollowsTheConfiguredDefault) {
  struct Case {
    Ease configured;  // Ease::Default: left as the game starts
    // Ten times the curve at 0.5: out-quad gives 0.75, in-cubic 0.125 and linear 0.5.
    float expected_at_half;
  };
  for (const Case c : {Case{Ease::Default, 7.5f}, Case{Ease::InCubic, 1.25f}, Case{Ease::Linear, 5.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.configured));
    SetDefaultEase(c.configured);
    value = 0;
    Animate(10, 1, Ease::Default);
    tweener.Advance(0.5f);
    EXPECT_FLOAT_EQ(value, c.expected_at_half);
    // The tween is only half done, and would go on writing to value during the next case.
    tweener.Clear();
  }
}

// A 1 s linear tween from 2 to 6, looped, at some elapsed time counted across loops.
struct LoopCase {
  int loops;
  LoopType type;
  float elapsed;
  float fraction;  // of the way from 2 to 6
  bool finished;
};
// Each elapsed time is a multiple of 0.25, which the frame-by-frame test needs to land on it: a
// case at 0.3 would be played up to 0.5. In a ping-pong the odd loops, counted from 0, run
// backwards, so 1.25 is a quarter into loop 1 and gives 1 - 0.25 = 0.75.
const LoopCase kLoopCases[] = {
    {1, LoopType::Restart, 0.5f, 0.5f, false},
    {3, LoopType::Restart, 1.25f, 0.25f, false},
    {3, LoopType::Restart, 2.5f, 0.5f, false},
    {3, LoopType::Restart, 3.0f, 1.0f, true},
    {3, LoopType::PingPong, 0.75f, 0.75f, false},
    {3, LoopType::PingPong, 1.25f, 0.75f, false},  // second loop goes back
    {3, LoopType::PingPong, 2.25f, 0.25f, false},  // third goes forth again
    {3, LoopType::PingPong, 3.5f, 1.0f, true},
    {2, LoopType::PingPong, 2.0f, 0.0f, true},  // an even count ends at the start
    {0, LoopType::Restart, 1.0f, 1.0f, true},   // no loops at all plays once
    {kEndless, LoopType::Restart, 100.5f, 0.5f, false},
    {kEndless, LoopType::PingPong, 101.25f, 0.75f, false},
    {-5, LoopType::PingPong, 100.25f, 0.25f, false},  // any negative count is endless
};

void ExpectAtLoopCase(const LoopCase& c, float value, const Handle& handle, int completions) {
  // For a fraction of 0.75 this expects 2 + 4 * 0.75 = 5.
  EXPECT_FLOAT_EQ(value, 2 + 4 * c.fraction);
  EXPECT_EQ(handle.Active(), !c.finished);
  EXPECT_EQ(completions, c.finished ? 1 : 0);
}

TEST_F(TweenTest, LoopsPlayedFrameByFrame) {
  for (const LoopCase& c : kLoopCases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << static_cast<int>(c.type) << ", at "
                                    << c.elapsed);
    // Set before the first frame, as that is when the tween reads its start.
    value = 2;
    completions = 0;
    Handle handle = Animate(6, 1).SetLoops(c.loops, c.type).OnComplete([this] { ++completions; });
    // The three-loop case at 3.5 gets two frames past its end, so it also shows that completion is
    // not reported again.
    for (float t = 0; t < c.elapsed; t += 0.25f)
      tweener.Advance(0.25f);
    ExpectAtLoopCase(c, value, handle, completions);
    // The endless cases never finish by themselves and would run on into the next one.
    tweener.Clear();
  }
}

TEST_F(TweenTest, GotoBeforeTheFirstAdvanceLandsWhereFramesWouldHave) {
  for (const LoopCase& c : kLoopCases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << static_cast<int>(c.type) << ", at "
                                    << c.elapsed);
    value = 2;
    completions = 0;
    Handle handle = Animate(6, 1).SetLoops(c.loops, c.type).OnComplete([this] { ++completions; });
    // No frame has run yet, so the jump has to read the start of 2 itself. Its time counts across
    // loops: 2.25 is a quarter into the third.
    handle.Goto(c.elapsed);
    ExpectAtLoopCase(c, value, handle, completions);
    tweener.Advance(0);  // jumping to the end completes at once, not a second time here
    EXPECT_EQ(completions, c.finished ? 1 : 0);
    tweener.Clear();
  }
}

TEST_F(TweenTest, GotoReadsTheStartOnceAndLaterFramesContinueFromThere) {
  Handle handle = Animate(10, 1);
  value = 2;
  handle.Goto(0.5f);
  EXPECT_EQ(reads, 1);
  EXPECT_FLOAT_EQ(value, 6);
  tweener.Advance(0.25f);
  // Frames go on from the time jumped to: 2 + 8 * 0.75 = 8. The jump back to 0.125 gives 3, and
  // the frame after it, at 0.25, gives 4.
  EXPECT_FLOAT_EQ(value, 8);
  handle.Goto(0.125f);  // backwards, same start
  EXPECT_FLOAT_EQ(value, 3);
  tweener.Advance(0.125f);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(reads, 1);
}

TEST_F(TweenTest, CompletesOnceOnTheFrameItEndsWithTheExactTarget) {
  // Frame times summed in float fall a hair short of or past the duration; the end is still exact.
  struct Case {
    float duration, dt;
    int frames_to_end;
  };
  // At 0.7 s in frames of 0.25 the end comes on the third frame, at 0.75. A zero or negative
  // duration ends on the first frame and not on creation, since the checks before the last Advance
  // still expect no completion.
  for (const Case c : {Case{0.3f, 0.1f, 3}, Case{1.0f, 1 / 60.0f, 60}, Case{0.7f, 0.25f, 3},
                       Case{0, 0.02f, 1}, Case{-1, 0.02f, 1}}) {
    SCOPED_TRACE(testing::Message() << c.duration << " s in frames of " << c.dt);
    // Far apart in magnitude, so start + (target - start) * 1 rounds to something other than the target.
    value = 1000;
    completions = 0;
    const float target = 0.001f;
    // Records the value as the callback sees it, which tells a final write made before the
    // callback from one made after it.
    float seen_in_callback = 0;
    Handle handle = Animate(target, c.duration, Ease::InOutCirc).OnComplete([&] {
      ++completions;
      seen_in_callback = value;
    });
    for (int frame = 1; frame < c.frames_to_end; ++frame)
      tweener.Advance(c.dt);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(value, target);
    tweener.Advance(c.dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(seen_in_callback, target);
    EXPECT_EQ(value, target);
    EXPECT_FALSE(handle.Active());
    // writes is not reset between cases, so the count is compared with this snapshot and not with
    // a fixed number.
    const int writes_at_end = writes;
    for (int frame = 0; frame < 5; ++frame)
      tweener.Advance(c.dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(writes, writes_at_end);
    EXPECT_EQ(tweener.ActiveCount(), 0u);
  }
}

// Declared without a body, so a type added to ValueTypes without its own Sample does not compile.
template <class T>
struct Sample;
template <>
struct Sample<float> {
  static constexpr float start = 1, target = 3, middle = 2;
};
template <>
struct Sample<Vec2> {
  static constexpr Vec2 start = {1, 8}, target = {3, 4}, middle = {2, 6};
};
template <>
struct Sample<Vec3> {
  // The components move by different amounts and in both directions, so one left still or mixed up
  // with another shows. The middle is (1 + 3) / 2, (8 + 4) / 2 and (-2 + 6) / 2.
  static constexpr Vec3 start = {1, 8, -2}, target = {3, 4, 6}, middle = {2, 6, 2};
};
template <>
struct Sample<Color> {
  static constexpr Color start = {0, 1, 0.5f, 1}, target = {1, 0, 0.25f, 0},
                         middle = {0.5f, 0.5f, 0.375f, 0.5f};
};

template <class T>
class TweenValueTypes : public testing::Test {};
using ValueTypes = testing::Types<float, Vec2, Vec3, Color>;
TYPED_TEST_SUITE(TweenValueTypes, ValueTypes);

TYPED_TEST(TweenValueTypes, EveryComponentMovesAndEndsExactly) {
  using T = TypeParam;
  Tweener tweener;
  Lifetime life;
  T value = Sample<T>::start;
  // The returned handle is dropped and the tween still runs: a handle does not keep its tween
  // alive.
  tweener
      .To<T>(
          life.Ref(), [&] { return value; }, [&](T v) { value = v; }, Sample<T>::target, 1)
      .SetEase(Ease::Linear);
  tweener.Advance(0.5f);
  // The midpoints are exact in float, for example 0.375 between 0.5 and 0.25, so no tolerance is
  // needed.
  EXPECT_TRUE(value == Sample<T>::middle);
  tweener.Advance(0.5f);
  EXPECT_TRUE(value == Sample<T>::target);
}

TEST_F(TweenTest, TweensOnTheSameValueAllRunAndTheLaterOneWinsWhileBothDo) {
  struct Case {
    float first_duration, second_duration, final_value;
  };
  // The tween that lasts longer decides the end. With 2 s and 1 s the second reaches 20 first,
  // then the first goes on alone and finishes at 10.
  for (const Case c : {Case{1, 2, 20}, Case{2, 1, 10}}) {
    SCOPED_TRACE(testing::Message() << c.first_duration << " s then " << c.second_duration << " s");
    value = 0;
    std::vector<int> writers;  // this frame's writes, in order
    auto tween = [&](int id, float target, float duration) {
      return tweener.To<float>(
          life.Ref(), [&] { return value; },
          [&, id](float v) {
            value = v;
            writers.push_back(id);
          },
          target, duration);
    };
    Handle first = tween(1, 10, c.first_duration);
    Handle second = tween(2, 20, c.second_duration);
    EXPECT_TRUE(first.Active());
    while (first.Active() || second.Active()) {
      // Taken before advancing, because a tween that ends in this frame still writes in it.
      const bool both = first.Active() && second.Active();
      writers.clear();
      tweener.Advance(0.25f);
      if (both) {
        // Writes come in order of creation, which is why the later tween's value is the one left
        // standing.
        EXPECT_EQ(writers, (std::vector<int>{1, 2}));
      }
    }
    EXPECT_EQ(value, c.final_value);
  }
}

// The lifetime sits inside the object the callbacks point into, so destroying the widget also ends
// the owner the tween was given.
struct Widget {
  Lifetime life;
  float alpha = 1;
};

TEST(TweenOwner, ATweenNeverTouchesItsOwnerAfterItDies) {
  // 0 kills the owner before its start value was ever read; 1 and 3 kill it part of the way
  // through.
  for (const int frames_before_death : {0, 1, 3}) {
    SCOPED_TRACE(frames_before_death);
    Tweener tweener;
    auto widget = std::make_unique<Widget>();
    // A raw pointer, so the callbacks do not keep the widget alive and it really dies at the
    // reset.
    Widget* w = widget.get();
    int calls = 0;
    Handle handle = tweener
                        .To<float>(
                            w->life.Ref(),
                            [w, &calls] {
                              ++calls;
                              return w->alpha;
                            },
                            [w, &calls](float a) {
                              ++calls;
                              w->alpha = a;
                            },
                            0, 1)
                        .OnComplete([w, &calls] {
                          ++calls;
                          w->alpha = -1;
                        });
    for (int frame = 0; frame < frames_before_death; ++frame)
      tweener.Advance(0.1f);
    const int calls_before_death = calls;
    widget.reset();  // any later call would be a use after free
    // Both answers change as soon as the owner dies, with no Advance in between.
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(tweener.ActiveCount(), 0u);
    handle.Goto(0.5f);
    for (int frame = 0; frame < 20; ++frame)
      tweener.Advance(0.1f);
    EXPECT_EQ(calls, calls_before_death);
  }
}

TEST(TweenOwner, AnOwnerDestroyedByTheFinalWriteGetsNoCallback) {
  Tweener tweener;
  auto widget = std::make_unique<Widget>();
  Widget* w = widget.get();
  int callbacks = 0;
  // Fading out to nothing removes the widget.
  tweener
      .To<float>(
          w->life.Ref(), [w] { return w->alpha; },
          [w, &widget](float a) {
            w->alpha = a;
            // The owner dies inside the setter, so it has to be looked at again after the write
            // and before the completion callback. The test against 0 works because the last write
            // is exactly the target.
            if (a == 0) widget.reset();
          },
          0, 0.5f)
      .OnComplete([w, &callbacks] {
        ++callbacks;
        w->alpha = 1;
      });
  tweener.Advance(0.25f);
  ASSERT_NE(widget, nullptr);
  tweener.Advance(0.25f);
  EXPECT_EQ(widget, nullptr);
  EXPECT_EQ(callbacks, 0);
}

TEST(TweenOwner, AnOwnerDestroyedByAnEarlierTweenInTheSameFrameIsNotWritten) {
  Tweener tweener;
  // The fader has an owner of its own, so its tween stays valid when its callback destroys the
  // widget.
  Lifetime scene;
  auto widget = std::make_unique<Widget>();
  Widget* w = widget.get();
  float fader = 0;
  int widget_writes = 0;
  tweener
      .To<float>(
          scene.Ref(), [&] { return fader; }, [&](float v) { fader = v; }, 1, 0.5f)
      .OnComplete([&] { widget.reset(); });
  tweener.To<float>(
      w->life.Ref(), [w] { return w->alpha; },
      [w, &widget_writes](float a) {
        w->alpha = a;
        ++widget_writes;
      },
      0, 2);
  tweener.Advance(0.25f);
  EXPECT_EQ(widget_writes, 1);
  // Looking at all owners once at the start of the frame would not be enough: the widget is still
  // alive then, and gone when its tween's turn comes.
  tweener.Advance(0.25f);  // the fader ends and destroys the widget before the widget's tween runs
  EXPECT_EQ(widget, nullptr);
  EXPECT_EQ(widget_writes, 1);
  EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensCreatedFromACallbackStartOnTheNextFrame) {
  constexpr int kExtra = 64;  // enough to make any list being walked grow
  int extra_writes = 0;
  std::vector<float> extras(kExtra, 0);
  Handle chained;
  Animate(10, 0.5f).OnComplete([&] {
    chained = Animate(0, 1);
    for (float& extra : extras) {
      // extra is already a reference, so capturing it by reference binds to the element of extras
      // and not to the loop variable. extras must keep its size while these tweens run.
      tweener.To<float>(
          life.Ref(), [&] { return extra; },
          [&](float v) {
            extra = v;
            ++extra_writes;
          },
          1, 1);
    }
  });
  tweener.Advance(0.5f);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(extra_writes, 0);
  // The finished tween is gone already; what counts is the chained one and the 64 extras, none of
  // which has written yet.
  EXPECT_EQ(tweener.ActiveCount(), 1u + kExtra);
  tweener.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 5);  // from 10, read on its own first frame
  EXPECT_EQ(extra_writes, kExtra);
  EXPECT_TRUE(chained.Active());
}

TEST_F(TweenTest, KillAndClearStopWritesAndCallbacks) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*stop)(Tweener&, Handle& started, Handle& not_started);
  };
  const Case cases[] = {
      {"kill",
       [](Tweener&, Handle& started, Handle& not_started) {
         started.Kill();
         not_started.Kill();
       }},
      {"clear", [](Tweener& t, Handle&, Handle&) { t.Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    completions = 0;
    Handle started = Animate(10, 1).OnComplete([this] { ++completions; });
    tweener.Advance(0.5f);
    // Created after the only Advance, so it is stopped before it has read its start.
    Handle not_started = Animate(10, 1).OnComplete([this] { ++completions; });
    c.stop(tweener, started, not_started);
    EXPECT_FALSE(not_started.Active());
    const int writes_when_stopped = writes;
    for (int frame = 0; frame < 10; ++frame)
      tweener.Advance(0.25f);
    EXPECT_EQ(writes, writes_when_stopped);
    // Stopping leaves the value where it was, half way to 10; it neither jumps to the target nor
    // goes back.
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(started.Active());
    EXPECT_EQ(tweener.ActiveCount(), 0u);
  }
}

TEST_F(TweenTest, CallbacksMayClearKillOrAdvanceWithoutBreakingTheFrame) {
  // Captured by reference, because the callback is written before the tween it kills exists. The
  // handle is filled in before the first frame.
  Handle later;
  Animate(1, 0.25f).OnComplete([&] {
    tweener.Advance(10);  // ignored: already advancing
    later.Kill();
    // Clear here also takes in the tween whose callback is running and the one killed just before.
    tweener.Clear();
  });
  later = Animate(1, 1);
  tweener.Advance(0.25f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(writes, 1);  // only the first tween wrote; the later one was stopped before its turn
  EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndTheTweener) {
  Handle empty;
  EXPECT_FALSE(empty.Active());
  // The setters hand back a handle even with no tween behind it, so a chain needs no check between
  // its steps.
  empty.SetEase(Ease::InQuad).SetLoops(3).Goto(1).Kill();

  Handle handle;
  {
    Tweener local;
    handle = local.To<float>(
        life.Ref(), [this] { return value; }, [this](float v) { value = v; }, 1, 1);
    EXPECT_TRUE(handle.Active());
  }
  // The owner is still alive here; it is the end of the tweener alone that makes the handle
  // inactive.
  EXPECT_FALSE(handle.Active());
  handle.SetLoops(2).OnComplete([this] { ++completions; }).Goto(0.5f).Kill();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ImpossibleInputsAreHarmless) {
  Handle no_getter = tweener.To<float>(
      life.Ref(), nullptr, [this](float v) { value = v; }, 1, 1);
  Handle no_setter = tweener.To<float>(
      life.Ref(), [this] { return value; }, nullptr, 1, 1);
  // Without a getter or a setter To still returns a handle, but no tween runs behind it.
  EXPECT_FALSE(no_getter.Active());
  EXPECT_FALSE(no_setter.Active());

  Animate(10, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float bad_dt : {-1.0f, nan, -std::numeric_limits<float>::infinity()}) {
    tweener.Advance(bad_dt);  // counts as no time at all
    EXPECT_EQ(value, 0) << bad_dt;
  }
  // Gives 10 * 0.5 = 5 only if the bad steps left no trace: a NaN once added to the elapsed time
  // would stay there for good.
  tweener.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
  // A negative step does not play the tween backwards, which would give 2.5; going back is done
  // with Goto.
  tweener.Advance(-0.25f);
  EXPECT_FLOAT_EQ(value, 5);
}

}  // namespace
}  // namespace tt::tween
