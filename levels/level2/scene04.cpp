#include "levels/level2/level2.h"

namespace pindlebox::level2 {

void addScene4(engine::ComponentTypes&) {}

}  // namespace pindlebox::level2
