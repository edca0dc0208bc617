#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

namespace engine {

// The components that scene files may name.
class ComponentTypes {
 public:
  using Attach = Component& (*)(Object&);

  template <class T>
  void add(std::string name) {
    types_[std::move(name)] = [](Object& object) -> Component& { return object.add<T>(); };
  }

  // Null for an unknown name.
  Attach find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, Attach, std::less<>> types_;
};

void addEngineComponents(ComponentTypes& types);

}  // namespace engine
