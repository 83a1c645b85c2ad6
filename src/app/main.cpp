/*
 * Passes the arguments after the program name to RunApp and returns its result as the exit status.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  return tt::RunApp({argv + 1, argv + argc});
}
