// A game file that reaches for SDL directly. It must not compile: see cmake/tt_layering.cmake.
#include <SDL.h>

int ProbeSdl() { return SDL_INIT_VIDEO; }
