/*
 * Converts YAML values to the type of the field they are meant for, chosen by overload through the
 * slot's variant. References to objects are only noted at first, and resolveReferences fills them
 * in by name once the objects exist.
 */
#include "engine/scene_file/field_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/object.h"

namespace engine {

void FieldReader::read(const YamlValue& value, const Bindings::Slot& slot) {
  std::visit(
      [&]<class Slot>(const Slot& field) {
        // A slot is either a pointer to a field or a choice among names, which is set by the
        // position of the name.
        if constexpr (std::is_pointer_v<Slot>) {
          into(value, *field);
        } else {
          const auto found = std::ranges::find(field.names, value.text());
          if (found == field.names.end()) {
            value.fail(fmt::format("expected one of {}", fmt::join(field.names, ", ")));
          }
          field.set(static_cast<int>(found - field.names.begin()));
        }
      },
      slot);
}

Vec3 FieldReader::degrees(const YamlValue& value) {
  if (!value.isList()) return {0, 0, value.number()};
  const auto angles = value.numbers(3, 3);
  return {angles[0], angles[1], angles[2]};
}

void FieldReader::into(const YamlValue& value, Colour& field) {
  const auto named = assets_.palette.find(value.text());
  const std::string hex = named == assets_.palette.end() ? value.text() : named->second;
  unsigned rgb = 0;
  const char* end = hex.data() + hex.size();
  // All six digits must be consumed, so a stray character fails. "#ff8000" gives 255, 128, 0, or
  // about (1, 0.5, 0) with full alpha.
  if (hex.size() != 7 || hex[0] != '#' || std::from_chars(&hex[1], end, rgb, 16).ptr != end) {
    value.fail("expected a colour of the palette or \"#rrggbb\"");
  }
  field = Colour(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255) / 255.0f;
}

void FieldReader::into(const YamlValue& value, const Sprite*& field) {
  value.blame([&] { field = &assets_.sprite(value.text()); });
}

// An empty value takes back a sound that a default or a preset gave.
void FieldReader::into(const YamlValue& value, const Clip*& field) {
  if (value.isEmpty()) {
    field = nullptr;
    return;
  }
  value.blame([&] { field = &assets_.clip(value.text()); });
}

void FieldReader::into(const YamlValue& value, ObjectRef& field) {
  // The erase is needed because emplace would keep the earlier value.
  references_.erase(&field);
  references_.emplace(&field, value);
}

template <class T>
void FieldReader::into(const YamlValue& value, std::optional<T>& field) {
  into(value, field.emplace());
}

template <class T>
void FieldReader::into(const YamlValue& value, std::vector<T>& field) {
  if constexpr (std::is_same_v<T, ObjectRef>) {
    // The elements are about to be replaced, and the notes are keyed by their addresses, which may
    // not stay valid.
    for (ObjectRef& old : field) references_.erase(&old);
  }
  const auto items = value.items();
  // The list gets its final length before any element is read, since growing it later could move
  // references already noted.
  field.assign(items.size(), T{});
  for (std::size_t i = 0; i < items.size(); ++i) into(items[i], field[i]);
}

void FieldReader::resolveReferences(const Object& holder) {
  for (const auto& [field, value] : references_) {
    const std::string name = value.text();
    ObjectRef found;
    holder.visit([&](Object& object) {
      // Of several objects with the same name, the first one visited is taken.
      if (!found && object.name == name) found = object;
    });
    if (!found) value.fail("no object is named " + inQuotes(name));
    *field = found;
  }
}

}  // namespace engine
