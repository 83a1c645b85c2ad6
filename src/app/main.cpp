#include <cstdio>

int main() {
  std::puts("tottertop");
  return 0;
}
