#include <iostream>

#include "tools/benchmark/measures.h"

int main() try {
  using namespace pindlebox;
  measureFirstFrame();
  measureMemory();
  measureLogic();
  measureFrames();
  measureSceneChanges();
  measureIdling();
} catch (const std::exception& failure) {
  std::cerr << "benchmark: " << failure.what() << '\n';
  return 1;
}
