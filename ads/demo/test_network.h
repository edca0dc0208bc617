// The smallest sample of a network's shape. Nothing makes one.
#pragma once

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
  explicit TestNetwork(engine::Log& log);

  void TestAbstractMethod() override;
  static void TestMethod(engine::Log& log);
};

}  // namespace TavrinoxStudio
