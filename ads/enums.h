// The ad layer's enumerations and their names. The server may send any number for one of them, so
// code that reads one also copes with a value that has no name.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TavrinoxStudio {

enum class Platform { Google, Apple };
enum class AdShowMechanism { Priority, RoundRobin };
enum class SceneName {
  MainMenu,
  LevelSelection,
  PlayerSelection,
  Gameplay,
  Loading,
  ExtraScene1,
  ExtraScene2,
  ExtraScene3,
};
enum class BannerAdNetwork { None, Admob, Applovin, Facebook };
enum class BannerAdSize { StandardBanner, LargeBanner, SmartBanner };
enum class BannerAdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
enum class InterstitialAdNetwork { None, Admob, Unity, Chartboost, Applovin, Facebook };
using RewardedVideoAdNetwork = InterstitialAdNetwork;

template <class Enum>
inline constexpr auto kNames = nullptr;
template <>
inline constexpr std::array kNames<Platform>{"Google", "Apple"};
template <>
inline constexpr std::array kNames<AdShowMechanism>{"Priority", "RoundRobin"};
template <>
inline constexpr std::array kNames<SceneName>{"MainMenu",    "LevelSelection", "PlayerSelection",
                                              "Gameplay",    "Loading",        "ExtraScene1",
                                              "ExtraScene2", "ExtraScene3"};
template <>
inline constexpr std::array kNames<BannerAdNetwork>{"None", "Admob", "Applovin", "Facebook"};
template <>
inline constexpr std::array kNames<BannerAdSize>{"StandardBanner", "LargeBanner", "SmartBanner"};
template <>
inline constexpr std::array kNames<BannerAdPosition>{"Top",    "TopLeft",    "TopRight",
                                                     "Bottom", "BottomLeft", "BottomRight"};
template <>
inline constexpr std::array kNames<InterstitialAdNetwork>{"None",       "Admob",    "Unity",
                                                          "Chartboost", "Applovin", "Facebook"};

// A value without a name is written as its number.
template <class Enum>
std::string nameOf(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kNames<Enum>.size() ? kNames<Enum>[index]
                                     : std::to_string(static_cast<int>(value));
}

std::optional<int> indexIgnoringCase(std::span<const char* const> names, std::string_view name);

template <class Enum>
std::optional<Enum> valueNamed(std::string_view name) {
  const auto index = indexIgnoringCase(kNames<Enum>, name);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

// Digits with or without a sign, and nothing else but spaces around them.
std::optional<int> decimal(std::string_view text);

}  // namespace TavrinoxStudio
