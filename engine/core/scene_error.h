#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A fault in a scene's data. The world logs it and ends the call or routine that ran into it.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::string inQuotes(std::string_view name) { return '"' + std::string(name) + '"'; }

}  // namespace engine
