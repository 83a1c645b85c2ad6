#pragma once
// Four small motions for UI decorations, each a sine of the game clock (seconds since the application
// started): a sway (rotation), a pulse (scale) and a drift (horizontal or vertical position). Each acts
// on the UIRect of its own object, looked up each frame (the drifts take their start place when they start).
//
// Only the sway's speed sets its period (2π / speed seconds). In the pulse and the drifts the speed
// multiplies the offset, not the time: their period is always 2π seconds and the speed only shifts
// their phase. Scenes tune them with that in mind.
#include "platform/engine/component.h"
#include "platform/ui/ui_rect.h"

namespace tt {

// Rotation, in world space, of amp × sin((t + offset) × speed) degrees; 180 minus that when flipped.
class SinMoveRotate : public Component {
 public:
  float sinRotSpeed = 1;
  float sinRotAmp = 10;
  float offset = 0;
  bool isFlipped = false;

  static float Angle(double t, float speed, float amp, float offset, bool flipped);
  void Update() override;
};

// Local scale (s, s, 0) with s = 1 + amp × sin(t + offset × speed).
class SinMoveScale : public Component {
 public:
  float sinSizeSpeed = 1;
  float sinSizeAmp = 0.05f;
  float offset = 0;

  static float Scale(double t, float speed, float amp, float offset);
  void Update() override;
};

// Anchored x of startPositionX + amp × sin(t + offset × speed); y is left alone.
class SinMoveX : public Component {
 public:
  float sinXSpeed = 1;
  float sinXAmp = 10;
  float offset = 0;
  float startPositionX = 0;  // taken when it starts

  static float Shift(double t, float speed, float amp, float offset);
  void Start() override;
  void Update() override;
};

// Anchored y of startPositionY + amp × sin(t + offset × speed); x is left alone.
class SinMoveY : public Component {
 public:
  float sinYSpeed = 1;
  float sinYAmp = 10;
  float offset = 0;
  float startPositionY = 0;  // taken when it starts

  void Start() override;
  void Update() override;
};

}  // namespace tt
