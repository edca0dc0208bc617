#include "levels/level2/level2.h"

namespace pindlebox::level2 {

void addScene1(engine::ComponentTypes&) {}

}  // namespace pindlebox::level2
