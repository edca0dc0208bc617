#pragma once

#include <array>
#include <concepts>
#include <string_view>

#include "engine/core/object.h"

namespace pindlebox {

using namespace engine;

// The name of a scene object, a tween or a method. In a table, an empty one means "none".
using Name = std::string_view;

// A short list of names, written "a" or {"a", "b"}. It owns nothing, so that it can stand in a
// constexpr table or in the argument of an awaited routine.
class Names {
 public:
  static constexpr std::size_t kMost = 16;

  constexpr Names() = default;
  template <std::convertible_to<Name>... Each>
  constexpr Names(const Each&... names) : names_{Name(names)...}, size_(sizeof...(Each)) {}

  constexpr const Name* begin() const { return names_.data(); }
  constexpr const Name* end() const { return names_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr Name operator[](std::size_t index) const { return names_.at(index); }

 private:
  std::array<Name, kMost> names_{};
  std::size_t size_ = 0;
};

// What one of a script's verbs acts on: a name, several names, or an object at hand.
struct Targets {
  template <std::convertible_to<Name>... Each>
  Targets(const Each&... each) : names(each...) {}
  Targets(const Names& all) : names(all) {}
  Targets(Object& one) : object(&one) {}

  Names names;
  Object* object = nullptr;
};

}  // namespace pindlebox
