/*
 * Runs the same checks on four network controllers, then checks what is peculiar to one of them,
 * against a simulated network. A test plans outcomes by network and call, acts on a controller,
 * lets game time pass, and reads the card, the requests and the log lines. Adverts load and close
 * only as time passes, so the waits and steps between calls are part of each test. The table of
 * networks holds the differences that the shared tests expect.
 */
#include "ads/controllers/admob_ads_controller.h"
#include "ads/controllers/applovin_ads_controller.h"
#include "ads/controllers/audience_network_controller.h"
#include "ads/controllers/unity_ads_controller.h"
#include "engine/core/box_collider.h"
#include "tests/ads/ads_test.h"

namespace pindlebox {
namespace {

using Size = BannerAdSize;
using Position = BannerAdPosition;

struct Network {
  const char* value;  // in the scene table
  const char* name;
  bool reloads;
  // True where closing the video early still pays the reward.
  bool rewardsASkip;
  std::vector<std::string> loadFailures;
  std::vector<std::string> afterWatching;  // an interstitial and a video
};

// GoogleTest finds this by its name and uses it to print the parameter when a test fails.
void PrintTo(const Network& network, std::ostream* out) { *out << network.value; }

const std::vector<Network> kNetworks{
    {"Admob",
     "AdMob",
     true,
     false,
     {"Interstitial Failed to load: No advert is on offer",
      "Rewarded Ad Failed to load: No advert is on offer"},
     {"Interstitial Closed event received."}},
    {"Unity",
     "Unity Ads",
     true,
     false,
     {"UnityAds Interstitial Failed to Load! Error: NOT_LOADED",
      "UnityAds Rewarded Failed to Load! Error: NOT_LOADED"},
     {"UnityAds interstitial loaded!", "UnityAds RewardedAd Finished Successfully",
      "Loading Unity Rewarded Ad ", "UnityAds Rewarded loaded!"}},
    {"Applovin",
     "AppLovin",
     false,
     false,
     {},
     {"Dont use applovin rewarded Video. It produces exceptions. SDK need to be Updated"}},
    {"Facebook",
     "Audience Network",
     true,
     true,
     {"Interstitial ad failed to load with error: No advert is on offer",
      "RewardedVideo ad failed to load with error: No advert is on offer"},
     {"Interstitial ad did close.", "Interstitial ad loaded.", "Rewarded video ad did close.",
      "RewardedVideo ad loaded."}},
};

// The members are built in the order they stand, and each needs the one before. The table mentions
// a single network, so the front controller is the one under test, and start() has already given
// it time to load and dropped its first log lines.
class Controller : public testing::TestWithParam<Network> {
 protected:
  const Network& network = GetParam();
  AdsGame game{table({entry({network.value})})};
  TavrinoxAds& ads = game.start();
  AdNetworkBase& controller = *ads.adNetworks.front();
};

TEST_P(Controller, ShowsAnInterstitialOnce) {
  controller.ShowInterstitial();
  // The advert counts as spent from the moment it is shown, while its card is still up.
  EXPECT_FALSE(controller.IsInterstitialLoaded());
  EXPECT_EQ(game.watch(), network.name);
  EXPECT_EQ(controller.IsInterstitialLoaded(), network.reloads);
}

TEST_P(Controller, RewardsAWatchedVideo) {
  int rewards = 0;
  controller.ShowRewardedVideo([&] { ++rewards; });
  EXPECT_EQ(game.watch(), network.name);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(controller.IsRewardedVideoLoaded(), network.reloads);

  // A network that does not reload by itself has no video after the first watch, so one is
  // requested before the skip is tried.
  ads.LoadRewardedVideo();
  game.step();
  controller.ShowRewardedVideo();
  EXPECT_EQ(game.skip(), network.name);
  // The second show passes no callback, so a count of 2 means that the first callback was still
  // held and ran again.
  EXPECT_EQ(rewards, network.rewardsASkip ? 2 : 1);
  EXPECT_EQ(controller.IsRewardedVideoLoaded(), network.reloads);
}

TEST_P(Controller, LogsWhatBecomesOfItsAdverts) {
  controller.ShowInterstitial();
  game.watch();
  controller.ShowRewardedVideo();
  game.watch();
  EXPECT_EQ(game.takeLines(), network.afterWatching);
}

TEST_P(Controller, AShowWithNothingLoadedShowsNothing) {
  // A failed show spends the loaded interstitial without leaving a card up. The plan and the
  // requests are then cleared, so what follows comes from the second show alone.
  game.plan[{network.name, Call::Show}] = Outcome::Fail;
  controller.ShowInterstitial();
  game.step();
  game.plan.clear();
  game.requests.clear();

  controller.ShowInterstitial();
  game.wait(0.1f);
  EXPECT_EQ(game.card(), "");
  EXPECT_THAT(game.asked(network.name, Call::Show), IsEmpty());
  // Asking for a show with nothing loaded makes a reloading network request one load; AppLovin
  // requests none.
  EXPECT_EQ(game.asked(network.name, Call::Load).size(), network.reloads ? 1u : 0u);
}

TEST_P(Controller, LogsAFailedLoadAndDoesNotRetry) {
  controller.recheckAfterLoadFailed = true;
  // The loaded adverts must be spent first, since a controller may ignore a load while it still
  // holds one.
  game.plan[{network.name, Call::Show}] = Outcome::Fail;
  controller.ShowInterstitial();
  controller.ShowRewardedVideo();

  game.plan[{network.name, Call::Load}] = Outcome::Fail;
  game.requests.clear();
  ads.LoadInterstitial();
  ads.LoadRewardedVideo();
  game.wait(10);
  EXPECT_THAT(game.takeLines(), testing::IsSupersetOf(network.loadFailures));
  // One request for each kind in ten seconds: even with rechecking on, a failed load is not
  // repeated.
  EXPECT_EQ(game.requests.size(), 2u);
  EXPECT_FALSE(ads.IsInterstitialLoaded(0) || ads.IsRewardedVideoLoaded(0));
}

TEST_P(Controller, MayBeDestroyedByItsReward) {
  // The callback destroys the controller that is calling it. Once it returns, the closing advert
  // must not reach into that controller, yet the game still has to be unpaused.
  controller.ShowRewardedVideo([&] { ads.adNetworks.clear(); });
  game.requests.clear();
  game.watch();
  EXPECT_THAT(ads.adNetworks, IsEmpty());
  EXPECT_TRUE(game.requests.empty());
  EXPECT_FALSE(game.world.paused);
}

TEST_P(Controller, MayReplaceItsVideoAndItsRewardInsideTheReward) {
  std::string story;
  // Forty characters exceed the usual inline buffer of a string, so the word lives on the heap.
  // Clearing OnRewarded inside the call would free it if the controller ran its stored callback in
  // place, and the last line of the lambda would read freed memory.
  controller.ShowRewardedVideo([&, word = std::string(40, 'x')] {
    controller.OnRewarded = nullptr;
    controller.LoadRewardedVideo();
    story += word;
  });
  game.watch();
  EXPECT_EQ(story.size(), 40u);
  EXPECT_TRUE(controller.IsRewardedVideoLoaded());
}

TEST_P(Controller, HearsNothingOnceItIsGone) {
  controller.ShowInterstitial();
  // This leaves a card on screen and a load under way when the controller goes. Neither may log
  // through it afterwards, and the card must still close and unpause the game.
  controller.LoadInterstitial();
  ads.adNetworks.clear();
  game.takeLines();
  EXPECT_EQ(game.watch(), network.name);
  EXPECT_THAT(game.takeLines(), IsEmpty());
  EXPECT_FALSE(game.world.paused);
}

// Names the cases by the table's value, because GoogleTest allows no spaces in a test name and
// "Unity Ads" has one.
INSTANTIATE_TEST_SUITE_P(Every, Controller, testing::ValuesIn(kNetworks),
                         [](const auto& info) { return info.param.value; });

// Left, top, width and height in the 400 by 600 points of the screen; empty without a banner.
std::vector<long> bannerPlace(AdsGame& game) {
  // Gives a requested banner time to load and appear.
  game.wait(0.1f);
  if (!game.banner()) return {};
  const Rect box = game.banner()->get<BoxCollider>().bounds();
  // There are 60 points to a unit, so a 50 point banner is about 0.83 units high. World y grows
  // upwards, hence top is measured down from the stage's top edge.
  const auto points = [](float units) { return std::lround(units * 60); };
  return {points(box.left - kStage.left), points(kStage.top - box.top), points(box.size().x),
          points(box.size().y)};
}

TEST(Banner, LiesAtItsPlaceAndSizeUntilItIsHidden) {
  struct Case {
    const char* network;
    Size size;
    Position position;
    std::vector<long> place;
  };
  // A position without a name shows what each controller falls back to: AdMob and AppLovin use the
  // top centre, Audience Network shows no banner.
  const auto nameless = static_cast<Position>(9);
  // Right and bottom places follow from the screen: a 320 point banner at the right starts at 400
  // - 320 = 80, and a 250 point one at the bottom starts at 600 - 250 = 350. AppLovin keeps to 320
  // by 50 whatever size is asked.
  const std::vector<Case> cases{
      {"Admob", Size::StandardBanner, Position::TopRight, {80, 0, 320, 50}},
      {"Admob", Size::LargeBanner, Position::BottomLeft, {0, 350, 300, 250}},
      {"Admob", Size::SmartBanner, Position::Bottom, {0, 550, 400, 50}},
      {"Admob", static_cast<Size>(9), nameless, {40, 0, 320, 50}},
      {"Applovin", Size::SmartBanner, Position::BottomRight, {80, 550, 320, 50}},
      {"Applovin", Size::LargeBanner, nameless, {40, 0, 320, 50}},
      {"Facebook", Size::StandardBanner, Position::TopRight, {80, 0, 320, 50}},
      {"Facebook", Size::StandardBanner, Position::Top, {40, 0, 320, 50}},
      {"Facebook", Size::StandardBanner, Position::Bottom, {40, 275, 320, 50}},
      {"Facebook", Size::StandardBanner, Position::BottomLeft, {0, 50, 320, 50}},
      {"Facebook", Size::StandardBanner, Position::BottomRight, {80, 550, 320, 50}},
      {"Facebook", Size::StandardBanner, nameless, {}},
      {"Facebook", Size::LargeBanner, Position::Bottom, {50, 350, 300, 250}},
      {"Facebook", Size::SmartBanner, Position::BottomLeft, {0, 0, 400, 50}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.network + (' ' + nameOf(each.size)) + ' ' + nameOf(each.position));
    AdsGame game(table({entry({}, "None", each.network)}));
    AdNetworkBase& controller = *game.start().adNetworks.front();
    controller.ShowBanner(each.size, each.position);
    EXPECT_EQ(bannerPlace(game), each.place);
    controller.HideBanner();
    EXPECT_THAT(bannerPlace(game), IsEmpty());

    // Destroying the banner forces the next show to load again, so the hide arrives before that
    // load is done. The finished load must not bring the banner up.
    controller.DestroyBanner();
    controller.ShowBanner(each.size, each.position);
    controller.HideBanner();
    EXPECT_THAT(bannerPlace(game), IsEmpty()) << "hidden while it was loading";
  }
}

// Hiding keeps the AdMob banner, so a later show brings the same one back and ignores the new size
// and position. Only after DestroyBanner is a fresh one made, here at the default place: (400 -
// 320) / 2 = 40 from the left.
TEST(Banner, OfAdmobKeepsItsShapeUntilItIsDestroyed) {
  AdsGame game;
  AdmobAdsController admob(game.world);
  admob.ShowBanner(Size::LargeBanner, Position::BottomLeft);
  const auto first = bannerPlace(game);
  admob.HideBanner();
  admob.ShowBanner(Size::StandardBanner, Position::Top);
  EXPECT_EQ(bannerPlace(game), first);
  admob.DestroyBanner();
  admob.ShowBanner();
  EXPECT_THAT(bannerPlace(game), ElementsAre(40, 0, 320, 50));
}

TEST(Banner, OfApplovinReturnsToWhereItLastWas) {
  AdsGame game(table({entry({}, "None", "Applovin")}));
  AdNetworkBase& applovin = *game.start().adNetworks.front();
  applovin.ShowBanner(Size::SmartBanner, Position::BottomRight);
  applovin.HideBanner();
  applovin.ShowBanner();
  EXPECT_THAT(bannerPlace(game), ElementsAre(80, 550, 320, 50));
}

TEST(Banner, IsNotImplementedForUnityAds) {
  AdsGame game;
  EXPECT_THROW(UnityAdsController(game.world).ShowBanner(), std::logic_error);
}

TEST(Applovin, CountsTheListenersMessagesUpToTheCeiling) {
  AdsGame game;
  ApplovinAdsController applovin(game.world);
  game.plan[{"AppLovin", Call::Load}] = Outcome::Fail;
  applovin.Init();
  game.step();
  EXPECT_EQ(applovin.interRecheckCounter, 0);

  applovin.recheckAfterLoadFailed = true;
  // The reward marker stands in a combined text, so it must not pay out; a call to this callback
  // fails the test.
  applovin.OnRewarded = [] { ADD_FAILURE() << "a text with two markers only counts"; };
  applovin.onAppLovinEventReceived("REWARDAPPROVED, HIDDENINTER");
  for (int i = 0; i < 5; ++i) applovin.LoadRewardedVideo();
  game.load("Demo");
  EXPECT_EQ(applovin.interRecheckCounter, 1);
  // Five failed loads stop at the ceiling of 3.
  EXPECT_EQ(applovin.rewardedRecheckCounter, 3);
}

TEST(UnityAds, LoadsNothingOverALoadedAdvert) {
  AdsGame game(table({entry({"Unity"})}));
  AdNetworkBase& unity = *game.start().adNetworks.front();
  // Without both adverts in place, the empty request list below would prove nothing.
  ASSERT_TRUE(unity.IsInterstitialLoaded() && unity.IsRewardedVideoLoaded());
  game.requests.clear();
  unity.LoadInterstitial();
  unity.LoadRewardedVideo();
  EXPECT_THAT(game.requests, IsEmpty());
}

TEST(AudienceNetwork, StillRewardsAVideoThatAPreloadHasReplaced) {
  AdsGame game(table({entry({"Facebook"})}));
  bool rewarded = false;
  game.start().ShowRewardedVideo(0, [&] { rewarded = true; });
  // The preload comes while the first video is still on screen. The reward belongs to the video
  // being watched, not to the one the controller now holds.
  game.ads().LoadRewardedVideo();
  game.watch();
  EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace pindlebox
