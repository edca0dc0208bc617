/*
 * Translates the engine's log levels into spdlog's and hands each line to a coloured logger.
 */
#include "engine/host/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace engine {

ConsoleLog::ConsoleLog(bool verbose)
    : logger_(std::make_shared<spdlog::logger>(
          "", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
  logger_->set_pattern("%T.%e %^%l%$ %v");
  logger_->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

void ConsoleLog::write(Level level, std::string_view line) {
  // Indexed by the number of the `Level`, so the order here must match that enum. A value past the
  // fourth entry makes `at` throw.
  static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info,
                                      spdlog::level::warn, spdlog::level::err};
  logger_->log(kLevels.at(static_cast<std::size_t>(level)), line);
}

}  // namespace engine
