#include <gmock/gmock.h>

#include "ads/server/server_reply.h"

namespace TavrinoxStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Network = InterstitialAdNetwork;

AppData shipped() {
  AppData data{.adShowMechanism = AdShowMechanism::RoundRobin, .scenes = {{}, {}}};
  data.adIds.admobBannerId = "banner";
  data.adIds.applovinSdkKey = "key";
  return data;
}

TEST(AdReply, LeavesAloneWhatItDoesNotMention) {
  for (const char* reply :
       {"{}", R"({"hide_ads": 0, "useTestAds": false, "ids": {"Admob": null}})",
        R"({"hide_ads": null, "ad_show_mechanism": null, "scenes": null, "ids": null})"}) {
    EXPECT_EQ(toJsonText(withReply(shipped(), reply)), toJsonText(shipped())) << reply;
  }
}

TEST(AdReply, ReadsNumbersWithOrWithoutQuotesAndNamesInAnyCase) {
  EXPECT_TRUE(withReply({}, R"({"hide_ads": 1})").stopShowingAds);
  EXPECT_TRUE(withReply({}, R"({"hide_ads": "-2"})").stopShowingAds);

  const std::vector<std::pair<std::string, int>> mechanisms{
      {R"("roundrobin")", 1}, {"1", 1}, {R"("7")", 7}, {R"("shuffle")", 0}, {"[]", 0}};
  for (const auto& [value, expected] : mechanisms) {
    const AppData data = withReply(shipped(), R"({"ad_show_mechanism": )" + value + '}');
    EXPECT_EQ(static_cast<int>(data.adShowMechanism), expected) << value;
  }
}

TEST(AdReply, ReplacesTheSceneTableAndFillsItsGaps) {
  const AppData data = withReply(shipped(), R"({"scenes": [
      {"name": "loading", "banner_ad": "Facebook", "banner_ad_size": "SmartBanner",
       "banner_ad_position": "BottomLeft", "interstitial_sequence": ["UNITY", "Pigeon", null, 5],
       "failover_interstitial": "None", "rewarded_sequence": ["Applovin"],
       "failover_rewarded": "Chartboost"},
      {"banner_ad": "Unity"}, {}]})");
  ASSERT_EQ(data.scenes.size(), 3u);
  const Scene& full = data.scenes[0];
  EXPECT_EQ(full.name, SceneName::Loading);
  EXPECT_EQ(full.bannerAd, BannerAdNetwork::Facebook);
  EXPECT_EQ(full.bannerAdSize, BannerAdSize::SmartBanner);
  EXPECT_EQ(full.bannerAdPosition, BannerAdPosition::BottomLeft);
  EXPECT_THAT(full.interstitialAdSequence,
              ElementsAre(Network::Unity, Network::Admob, Network::Admob, Network::Facebook));
  EXPECT_EQ(full.failOverInterstitialAd, Network::None);
  EXPECT_THAT(full.rewardedVideoAdSequence, ElementsAre(Network::Applovin));
  EXPECT_EQ(full.failOverRewardedAd, Network::Chartboost);

  const Scene& bare = data.scenes[1];
  EXPECT_EQ(bare.bannerAd, BannerAdNetwork::Admob);
  EXPECT_THAT(bare.interstitialAdSequence, IsEmpty());
  EXPECT_EQ(bare.failOverInterstitialAd, Network::Admob);
  EXPECT_EQ(bare.failOverRewardedAd, Network::Admob);

  EXPECT_TRUE(withReply(shipped(), R"({"scenes": []})").scenes.empty());
}

TEST(AdReply, ReplacesAllIdsOfTheNetworksThatItNames) {
  const AdIds ids =
      withReply(shipped(),
                R"({"ids": {"Admob": {"ad_unit_rewarded": "video"}, "Unity": {"app_id": 42}}})")
          .adIds;
  EXPECT_EQ(ids.admobRewardedVideoId, "video");
  EXPECT_EQ(ids.admobBannerId, std::nullopt);
  EXPECT_EQ(ids.unityAdsGameId, "42");
  EXPECT_EQ(ids.applovinSdkKey, "key");
}

TEST(AdReply, PutsEachIdInItsOwnField) {
  const AdIds ids = withReply({}, R"({"ids": {
      "Admob": {"app_id": "a", "ad_unit_banner": "ab", "ad_unit_interstitial": "ai",
                "ad_unit_rewarded": "ar"},
      "Unity": {"app_id": "u", "ad_unit_interstitial": "ui", "ad_unit_rewarded": "ur"},
      "Applovin": {"sdk_key": "k"},
      "Facebook": {"app_id": "f", "ad_unit_banner": "fb", "ad_unit_interstitial": "fi",
                   "ad_unit_rewarded": "fr"},
      "Chartboost": {"app_id": "c", "app_signature": "cs"}}})")
                        .adIds;
  EXPECT_THAT(ids, testing::FieldsAre(std::nullopt, "a", "ab", "ai", "ar", "u", "ui", "ur", "c",
                                      "cs", "k", "f", "fb", "fi", "fr"));
}

}  // namespace
}  // namespace TavrinoxStudio
