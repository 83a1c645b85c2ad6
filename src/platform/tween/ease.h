#pragma once
// Easing curves: maps the linear progress of a tween (0..1) to the fraction of the way it has moved.
// Every named curve starts at exactly 0, ends at exactly 1 and stays between the two.
namespace tt::tween {

enum class Ease {
  Default,  // whatever DefaultEase() is when the tween is evaluated
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
};

// The fraction of the way at progress t; t is clamped to 0..1 (NaN counts as 0).
float Evaluate(Ease ease, float t);

// The curve Ease::Default stands for. A tween without a named ease uses OutQuad unless the game
// configures another default. Setting Ease::Default restores OutQuad.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace tt::tween
