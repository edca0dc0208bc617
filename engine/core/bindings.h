#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace engine {

// What a message carries.
using Argument = std::variant<std::monostate, int, std::string>;

// The fields that a scene file may set on a component (and that a copy takes over), and the methods
// that a message may call. A component fills one in from its `expose`.
class Bindings {
 public:
  // An enum, written as one of `names`.
  struct Choice {
    std::span<const std::string_view> names;
    std::function<int()> get;
    std::function<void(int)> set;
  };
  using Slot = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Range*, Colour*,
                            ObjectRef*, const Sprite**, const Clip**, std::optional<float>*,
                            std::optional<Vec2>*, std::vector<Colour>*, std::vector<ObjectRef>*,
                            std::vector<const Sprite*>*, std::vector<std::string>*, Choice>;
  struct Field {
    std::string_view name;
    Slot slot;
  };
  struct Method {
    std::string_view name;
    std::size_t takes;  // index of the alternative of Argument that it needs; 0 for none
    std::function<void(const Argument&)> call;

    bool accepts(const Argument& argument) const { return takes == 0 || takes == argument.index(); }
  };

  template <class T>
  void field(std::string_view name, T& value) {
    fields.push_back({name, &value});
  }
  template <class Enum>
  void choice(std::string_view name, Enum& value, std::span<const std::string_view> names) {
    fields.push_back({name, Choice{names, [&value] { return static_cast<int>(value); },
                                   [&value](int index) { value = static_cast<Enum>(index); }}});
  }

  void method(std::string_view name, std::function<void()> call);
  void methodTakingInt(std::string_view name, std::function<void(int)> call);
  void methodTakingText(std::string_view name, std::function<void(const std::string&)> call);

  std::vector<Field> fields;
  std::vector<Method> methods;
};

}  // namespace engine
