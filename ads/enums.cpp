/*
 * Turns text into numbers: one function finds a name's place in a table, the other reads a decimal
 * integer. Both return an empty optional for text that does not fit.
 */
#include "ads/enums.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace TavrinoxStudio {

std::optional<int> indexIgnoringCase(std::span<const char* const> names, std::string_view name) {
  // tolower() is undefined for most negative values, hence the unsigned char.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto found = std::ranges::find_if(names, [&](std::string_view each) {
    return std::ranges::equal(each, name, {}, lower, lower);
  });
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

std::optional<int> decimal(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // from_chars accepts a minus but no plus. "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  // Refuses "12a", where reading stops at the a, and numbers too big for an int.
  if (failure != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace TavrinoxStudio
