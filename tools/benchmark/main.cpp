/*
 * Runs the measurements one after another; the first that throws ends the program with status 1.
 */
#include <iostream>

#include "engine/host/heap.h"
#include "tools/benchmark/measures.h"

int main() try {
  using namespace pindlebox;
  tuneHeapForPictures();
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
