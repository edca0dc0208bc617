#pragma once

#include <memory>

#include "engine/core/platform.h"

namespace spdlog {
class logger;
}

namespace engine {

// Writes to the standard error stream; debug lines only when verbose.
class ConsoleLog : public Log {
 public:
  explicit ConsoleLog(bool verbose);
  void write(Level level, std::string_view line) override;

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace engine
