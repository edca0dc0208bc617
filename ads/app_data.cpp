/*
 * Converts the ad settings from JSON to the AppData records and back. The eachField overloads pair
 * each field with its key, and the recursive templates read and write pick a branch by the field's
 * C++ type, going through eachField for a record and through themselves for its fields and list
 * items. Reading is lenient about absence but strict about kind: a missing key leaves the default,
 * while a value of the wrong kind throws with its full path. Writing keeps the order in which
 * eachField lists the fields.
 */
#include "ads/app_data.h"

#include <nlohmann/json.hpp>

namespace TavrinoxStudio {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The settings and the push have the same keys, so each record's fields are listed once for both.
void eachField(Scene& scene, auto visit) {
  // These texts are the JSON keys themselves, so changing one changes both the settings that are
  // accepted and the text that is pushed.
  visit("name", scene.name);
  visit("bannerAd", scene.bannerAd);
  visit("bannerAdSize", scene.bannerAdSize);
  visit("bannerAdPosition", scene.bannerAdPosition);
  visit("interstitialAdSequence", scene.interstitialAdSequence);
  visit("failOverInterstitialAd", scene.failOverInterstitialAd);
  visit("rewardedVideoAdSequence", scene.rewardedVideoAdSequence);
  visit("failOverRewardedAd", scene.failOverRewardedAd);
}

void eachField(Settings& settings, auto visit) {
  visit("retryAfterFailingToLoadAd", settings.retryAfterFailingToLoadAd);
  visit("maxRetryCount", settings.maxRetryCount);
  visit("retryInterval", settings.retryInterval);
}

void eachField(AdIds& ids, auto visit) {
  visit("admobPublisherId", ids.admobPublisherId);
  visit("admobAppId", ids.admobAppId);
  visit("admobBannerId", ids.admobBannerId);
  visit("admobInterstitialId", ids.admobInterstitialId);
  visit("admobRewardedVideoId", ids.admobRewardedVideoId);
  visit("unityAdsGameId", ids.unityAdsGameId);
  visit("unityAdsInterstitialPlacementId", ids.unityAdsInterstitialPlacementId);
  visit("unityAdsRewardedPlacementId", ids.unityAdsRewardedPlacementId);
  visit("chartboostAppId", ids.chartboostAppId);
  visit("chartboostAppSignature", ids.chartboostAppSignature);
  visit("applovinSdkKey", ids.applovinSdkKey);
  visit("facebookAppId", ids.facebookAppId);
  visit("facebookBannerId", ids.facebookBannerId);
  visit("facebookInterstitialId", ids.facebookInterstitialId);
  visit("facebookRewardedVideoId", ids.facebookRewardedVideoId);
}

void eachField(AppData& data, auto visit) {
  visit("appName", data.appName);
  visit("bundleIdentifier", data.bundleIdentifier);
  visit("appleId", data.appleId);
  visit("platform", data.platform);
  visit("adShowMechanism", data.adShowMechanism);
  visit("stopShowingAds", data.stopShowingAds);
  visit("useTestAds", data.useTestAds);
  visit("scenes", data.scenes);
  visit("settings", data.settings);
  visit("adIds", data.adIds);
}

// Never returns, which is why readName can end on it without a value. A text in place of a number
// gives "the setting ads.settings.maxRetryCount must be a number".
[[noreturn]] void fail(const std::string& path, const std::string& cause) {
  throw std::runtime_error("the setting " + path + ' ' + cause);
}

template <class Enum>
Enum readName(const json& value, const std::string& path) {
  if (value.is_string()) {
    if (const auto named = valueNamed<Enum>(value.get<std::string>())) return *named;
  }
  // Reached by a value that is no string as well as by an unknown name. The error lists the
  // accepted names, parted by commas.
  std::string names;
  for (const std::string name : kNames<Enum>) names += names.empty() ? name : ", " + name;
  fail(path, "must be one of " + names);
}

template <class T>
void read(const json& value, const std::string& path, T& target) {
  if constexpr (std::is_enum_v<T>) {
    target = readName<T>(value, path);
  } else if constexpr (std::is_same_v<T, bool>) {
    // Has to be tested before the arithmetic branch: bool is an arithmetic type too, and would
    // otherwise accept numbers and refuse true and false.
    if (!value.is_boolean()) fail(path, "must be true or false");
    value.get_to(target);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Whole and fractional numbers both pass. An int field drops the fraction, so 2.7 for
    // maxRetryCount is read as 2.
    if (!value.is_number()) fail(path, "must be a number");
    value.get_to(target);
  } else if constexpr (std::is_same_v<T, Id>) {
    // A JSON null is refused here. To leave an Id without a value, the settings omit its key.
    if (!value.is_string()) fail(path, "must be a text");
    target = value.get<std::string>();
  } else if constexpr (std::ranges::range<T>) {
    if (!value.is_array()) fail(path, "must be a list");
    // The items start out with their defaults, so a scene that lacks a key keeps the default for
    // it. A fault in the second scene is reported under a path such as ads.scenes[1].bannerAd.
    target.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      read(value[i], path + '[' + std::to_string(i) + ']', target[i]);
    }
  } else {
    if (!value.is_object()) fail(path, "must be a map");
    // Only listed keys are looked up, so unknown ones in the settings are ignored.
    eachField(target, [&](const char* key, auto& field) {
      if (value.contains(key)) read(value[key], path + '.' + key, field);
    });
  }
}

// Takes its value by copy because eachField needs a record it could change.
template <class T>
ordered_json write(T value) {
  if constexpr (std::is_enum_v<T>) {
    return nameOf(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, Id>) {
    // An Id without a value becomes null, which keeps its key in the output and sets it apart from
    // an empty text.
    return value ? ordered_json(*value) : ordered_json();
  } else if constexpr (std::ranges::range<T>) {
    auto list = ordered_json::array();
    for (const auto& item : value) list.push_back(write(item));
    return list;
  } else {
    ordered_json record;
    eachField(value, [&](const char* key, const auto& field) { record[key] = write(field); });
    return record;
  }
}

}  // namespace

AppData readAppData(const json& ads) {
  AppData data;
  read(ads, "ads", data);
  return data;
}

std::string toJsonText(const AppData& data) {
  // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
  // default handler would throw.
  return write(data).dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

}  // namespace TavrinoxStudio
