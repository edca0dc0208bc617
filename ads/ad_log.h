#pragma once

#include <exception>

#include "engine/core/platform.h"

namespace TavrinoxStudio {

// The layer's tagged lines about a network. Whatever their tag, they are ordinary messages: a
// network with nothing to show is no fault of the game's.
class AdLog {
 public:
  using Text = const std::string&;

  explicit AdLog(engine::Log& log) : log_(log) {}

  void success(Text doing, Text network, int sceneIndex) {
    log_.info(kSuccess + doing + " ad " + blue(network) + at(sceneIndex));
  }
  void notLoaded(Text kind, Text network, int sceneIndex) {
    log_.info(kWarning + ("Couldn't load " + kind) + " ad network " + blue(network) +
              at(sceneIndex) + ". Trying for another network");
  }
  void notFound(Text kind, Text value, int sceneIndex) {
    log_.info(kError + ("Couldn't find " + kind) + " ad network " + blue(value) + at(sceneIndex));
  }

  // Runs a call into a network, whose failure ends only that call.
  template <class Call>
  void guard(Text doing, Text network, const Call& call) {
    try {
      call();
    } catch (const std::exception& failure) {
      log_.info(kError + ("Exception Occured during " + doing) + ' ' + blue(network) +
                ". Exeption: " + failure.what());
    }
  }

 private:
  static constexpr char kSuccess[] = "<color=green><b>SUCCESS:</b></color> ";
  static constexpr char kWarning[] = "<color=yellow><b>WARNING:</b></color> ";
  static constexpr char kError[] = "<color=red><b>ERROR:</b></color> ";

  static std::string blue(Text name) { return "<color=blue>" + name + "</color>"; }
  static std::string at(int sceneIndex) { return " at scene index " + std::to_string(sceneIndex); }

  engine::Log& log_;
};

}  // namespace TavrinoxStudio
