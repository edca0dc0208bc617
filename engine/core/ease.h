/*
 * Lists the easing curves and the names that stand for them in bindings.
 */
#pragma once

#include <array>
#include <string_view>

namespace engine {

enum class Ease { OutQuad, Linear, InOutSine, OutBack, OutBounce };

// Must keep the order of Ease, as an index is cast to it: "out-back" is 3, OutBack.
inline constexpr std::array<std::string_view, 5> kEaseNames{"out-quad", "linear", "in-out-sine",
                                                            "out-back", "out-bounce"};

// Maps 0 to 0 and 1 to exactly 1.
float eased(Ease ease, float progress);

}  // namespace engine
