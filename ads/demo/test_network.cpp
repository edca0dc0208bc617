/*
 * Logs a line on construction and in the static method, while the overridden TestAbstractMethod()
 * throws std::logic_error when called.
 */
#include "ads/demo/test_network.h"

#include <stdexcept>

namespace TavrinoxStudio {

TestNetwork::TestNetwork(engine::Log& log) { log.info("TestNetwork constructed"); }

void TestNetwork::TestAbstractMethod() {
  throw std::logic_error("TestAbstractMethod is not implemented");
}

void TestNetwork::TestMethod(engine::Log& log) { log.info("TestNetwork method called"); }

}  // namespace TavrinoxStudio
