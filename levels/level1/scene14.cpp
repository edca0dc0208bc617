#include "levels/level1/level1.h"

namespace pindlebox::level1 {

void addScene14(engine::ComponentTypes&) {}

}  // namespace pindlebox::level1
