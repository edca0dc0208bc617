#pragma once

#include <malloc.h>

namespace engine {

// Call it before any thread starts. Left to itself glibc keeps the largest blocks of every thread
// that has decoded a picture, which nearly doubles the game's memory. So: one heap, which reuses
// small pictures' memory and gives back large ones'. A soft backdrop (1.7 MB decoded) counts as
// large: kept in the heap, its blocks stayed behind after each menu.
inline void tuneHeapForPictures() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 3 * kMegabyte / 2);
  mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);
#endif
}

}  // namespace engine
