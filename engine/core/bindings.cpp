/*
 * Wraps handlers of three shapes in one call signature. The number stored with each is the index
 * of the Argument alternative that it reads, and std::get throws on another one, so accepts() must
 * be asked before a call.
 */
#include "engine/core/bindings.h"

namespace engine {

void Bindings::method(std::string_view name, std::function<void()> call) {
  methods.push_back({name, 0, [call = std::move(call)](const Argument&) { call(); }});
}

void Bindings::methodTakingInt(std::string_view name, std::function<void(int)> call) {
  methods.push_back(
      {name, 1, [call = std::move(call)](const Argument& value) { call(std::get<1>(value)); }});
}

void Bindings::methodTakingText(std::string_view name,
                                std::function<void(const std::string&)> call) {
  methods.push_back(
      {name, 2, [call = std::move(call)](const Argument& value) { call(std::get<2>(value)); }});
}

}  // namespace engine
