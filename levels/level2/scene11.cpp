#include "levels/level2/level2.h"

namespace pindlebox::level2 {

void addScene11(engine::ComponentTypes&) {}

}  // namespace pindlebox::level2
