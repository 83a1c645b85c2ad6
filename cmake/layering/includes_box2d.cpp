// A game file that reaches for Box2D directly. It must not compile: see cmake/tt_layering.cmake.
#include <box2d/box2d.h>

float ProbeBox2d() { return b2Vec2(1.0f, 2.0f).x; }
