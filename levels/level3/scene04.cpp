#include "levels/level3/level3.h"

namespace pindlebox::level3 {

void addScene4(engine::ComponentTypes&) {}

}  // namespace pindlebox::level3
