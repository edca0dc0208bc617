// Values are only ever looked at in place: copying or printing one recurses, and a reply may be
// nested deeply enough to overflow the stack.
#include "ads/server/server_reply.h"

#include <nlohmann/json.hpp>

namespace TavrinoxStudio {
namespace {

using nlohmann::json;

// A row ties one key of a network's object inside "ids" to the field it fills. readIds walks the
// rows, so an id under a new key needs a row here and a field in AdIds.
struct IdKey {
  const char* network;
  const char* key;
  Id AdIds::*field;
};

constexpr std::array kIdKeys{
    IdKey{"Admob", "app_id", &AdIds::admobAppId},
    IdKey{"Admob", "ad_unit_banner", &AdIds::admobBannerId},
    IdKey{"Admob", "ad_unit_interstitial", &AdIds::admobInterstitialId},
    IdKey{"Admob", "ad_unit_rewarded", &AdIds::admobRewardedVideoId},
    IdKey{"Unity", "app_id", &AdIds::unityAdsGameId},
    IdKey{"Unity", "ad_unit_interstitial", &AdIds::unityAdsInterstitialPlacementId},
    IdKey{"Unity", "ad_unit_rewarded", &AdIds::unityAdsRewardedPlacementId},
    IdKey{"Applovin", "sdk_key", &AdIds::applovinSdkKey},
    IdKey{"Facebook", "app_id", &AdIds::facebookAppId},
    IdKey{"Facebook", "ad_unit_banner", &AdIds::facebookBannerId},
    IdKey{"Facebook", "ad_unit_interstitial", &AdIds::facebookInterstitialId},
    IdKey{"Facebook", "ad_unit_rewarded", &AdIds::facebookRewardedVideoId},
    IdKey{"Chartboost", "app_id", &AdIds::chartboostAppId},
    IdKey{"Chartboost", "app_signature", &AdIds::chartboostAppSignature},
};

// fail("scenes", "is not an array") throws with the message: "scenes" is not an array.
[[noreturn]] void fail(const std::string& key, const std::string& cause) {
  throw MalformedReply('"' + key + "\" " + cause);
}

// Null where the key is missing or holds null.
const json* find(const json& object, const char* key) {
  // The result points into the parsed tree and is valid only as long as that tree.
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

const json* findObject(const json& object, const char* key) {
  // A missing or null member passes as null; only a value of another type throws.
  const json* value = find(object, key);
  if (value && !value->is_object()) fail(key, "is not an object");
  return value;
}

const json* findArray(const json& object, const char* key) {
  const json* value = find(object, key);
  if (value && !value->is_array()) fail(key, "is not an array");
  return value;
}

// The server writes whole numbers with or without quotes.
std::optional<std::string> textOf(const json* value) {
  if (value && value->is_string()) return value->get<std::string>();
  // 12345 and "12345" both give the text 12345. A boolean, a fraction or an array gives nothing,
  // and the caller decides whether that is an error.
  if (value && value->is_number_integer()) return value->dump();
  return std::nullopt;
}

template <class Enum>
Enum enumOr(const json* value, Enum fallback) {
  // Lenient where readIds is strict: text that is neither a number nor a known name gives the
  // fallback and does not throw. A number is cast without a check that the enum names it, so code
  // that reads these fields needs a branch for other values, as classFor and takeCandidates have.
  const std::string text = textOf(value).value_or("");
  if (const auto number = decimal(text)) return static_cast<Enum>(*number);
  return valueNamed<Enum>(text).value_or(fallback);
}

std::vector<InterstitialAdNetwork> sequenceOf(const json& scene, const char* key) {
  std::vector<InterstitialAdNetwork> sequence;
  if (const json* names = findArray(scene, key)) {
    // Each element adds one entry, an unknown name counting as Admob, so the sequence is as long
    // as the array.
    for (const json& name : *names) sequence.push_back(enumOr(&name, InterstitialAdNetwork::Admob));
  }
  return sequence;
}

// Built from the reply alone: a key left out gets the default given here, not the value that the
// shipped scene had.
Scene sceneOf(const json& object) {
  if (!object.is_object()) fail("scenes", "holds something that is not an object");
  Scene scene;
  scene.name = enumOr(find(object, "name"), SceneName::MainMenu);
  scene.bannerAd = enumOr(find(object, "banner_ad"), BannerAdNetwork::Admob);
  scene.bannerAdSize = enumOr(find(object, "banner_ad_size"), BannerAdSize::StandardBanner);
  scene.bannerAdPosition = enumOr(find(object, "banner_ad_position"), BannerAdPosition::Top);
  scene.interstitialAdSequence = sequenceOf(object, "interstitial_sequence");
  scene.failOverInterstitialAd =
      enumOr(find(object, "failover_interstitial"), InterstitialAdNetwork::Admob);
  scene.rewardedVideoAdSequence = sequenceOf(object, "rewarded_sequence");
  scene.failOverRewardedAd =
      enumOr(find(object, "failover_rewarded"), RewardedVideoAdNetwork::Admob);
  return scene;
}

void readIds(const json& ids, AdIds& adIds) {
  for (const auto& [networkKey, key, field] : kIdKeys) {
    const json* network = findObject(ids, networkKey);
    // A network that the reply leaves out keeps the ids it had.
    if (!network) continue;
    const json* id = find(*network, key);
    // Once a network is present, all its fields are overwritten, and a missing or null key empties
    // its field. {"Unity": {"app_id": 77}} sets the game id to "77" and empties both Unity
    // placement ids, while the Admob ids stay.
    adIds.*field = textOf(id);
    if (id && !(adIds.*field)) fail(key, "is not a text");
  }
}

}  // namespace

AppData withReply(AppData data, std::string_view replyText) {
  // Without exceptions a syntax error gives a discarded value, which is not an object, so the
  // check below catches it as well.
  const json reply = json::parse(replyText, nullptr, /*allow_exceptions=*/false);
  // The parser takes a zero byte for the end, and would pass over whatever follows it.
  if (!reply.is_object() || replyText.find('\0') != replyText.npos) {
    throw MalformedReply("It is not a JSON object");
  }

  if (const json* hide = find(reply, "hide_ads")) {
    const auto number = decimal(textOf(hide).value_or(""));
    if (!number) fail("hide_ads", "is not a decimal integer");
    data.stopShowingAds = *number != 0;
  }
  if (const json* mechanism = find(reply, "ad_show_mechanism")) {
    data.adShowMechanism = enumOr(mechanism, AdShowMechanism::Priority);
  }
  if (const json* scenes = findArray(reply, "scenes")) {
    // The reply's table replaces the old one whole: an empty array leaves no scenes, while a
    // missing or null key keeps those there were.
    data.scenes.clear();
    for (const json& scene : *scenes) data.scenes.push_back(sceneOf(scene));
  }
  if (const json* ids = findObject(reply, "ids")) readIds(*ids, data.adIds);
  return data;
}

}  // namespace TavrinoxStudio
