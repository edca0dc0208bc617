// The smallest sample of a network's shape. Nothing makes one.
#pragma once

#include <stdexcept>

#include "engine/core/platform.h"

namespace TavrinoxStudio {

class AbstractClass {
 public:
  virtual ~AbstractClass() = default;
  virtual void TestAbstractMethod() = 0;
  virtual void TestAbstractMethod2() {}
};

class TestNetwork : public AbstractClass {
 public:
  explicit TestNetwork(engine::Log& log) { log.info("TestNetwork constructed"); }

  void TestAbstractMethod() override {
    throw std::logic_error("TestAbstractMethod is not implemented");
  }
  void TestMethod(engine::Log& log) const { log.info("TestNetwork method called"); }
};

}  // namespace TavrinoxStudio
