// The advert cards and the demo, by pointer and keyboard.
#include "tests/ads/ads_test.h"

namespace pindlebox {
namespace {

class AdScreen : public testing::Test {
 protected:
  AdScreen() {
    game.load("Demo");
    game.start();
  }
  void type(std::string keys) {
    game.world.typed = std::move(keys);
    game.step();
  }

  AdsGame game;
};

TEST_F(AdScreen, ACardPausesTheGameAndTakesItsPressesUntilItClosesByItself) {
  game.tap("ShowInterstitial");
  const long time = game.world.clock().game;
  game.tap("ShowBanner");
  game.load("TRB_L1_scene1");
  game.wait(2.8f);
  EXPECT_EQ(game.card(), "AdMob");
  EXPECT_EQ(game.world.clock().game, time);
  EXPECT_FALSE(game.banner());

  game.wait(0.2f);
  EXPECT_EQ(game.card(), "");
  EXPECT_FALSE(game.world.paused);
}

// Its cross shows where it is, as the game's buttons do: nothing on the card moves to beckon.
TEST_F(AdScreen, TheCardStandsStillWhileItIsUp) {
  game.tap("ShowInterstitial");
  game.wait(0.1f);
  ASSERT_EQ(game.card(), "AdMob");
  const auto pose = [&] {
    std::vector<std::tuple<std::string, Quat, Vec3, Vec3>> parts;
    const auto add = [&](const auto& self, const Object& object) -> void {
      parts.emplace_back(object.name, object.localRotation, object.localScale, object.position());
      for (const auto& child : object.children()) self(self, *child);
    };
    add(add, game.world.object("advert-card"));
    return parts;
  };
  const auto first = pose();
  for (int look = 0; look < 4; ++look) {
    game.wait(0.6f);
    ASSERT_EQ(game.card(), "AdMob");
    EXPECT_EQ(pose(), first);
  }
}

TEST_F(AdScreen, TheGameGoesOnWhenTheLastOfTwoCardsIsClosed) {
  game.ads().ShowInterstitial(0);
  game.ads().ShowInterstitial(1);
  game.skip();
  EXPECT_EQ(game.card(), "AdMob");
  EXPECT_TRUE(game.world.paused);
  game.skip();
  EXPECT_FALSE(game.world.paused);
}

// The sanitized build is the judge of this one.
TEST_F(AdScreen, TheGameMayEndWithCardsOpenAndEventsUnderWay) {
  game.tap("ShowBanner");
  game.tap("ShowRewarded");
  game.ads().ShowBanner(1);
  for (const auto& network : game.ads().adNetworks) network->ShowInterstitial();
  EXPECT_TRUE(game.banner());
  EXPECT_TRUE(game.world.paused);
}

TEST_F(AdScreen, TheDemoUsesTheTypedIndex) {
  type("é\b\b1");
  game.tap("ShowRewarded");
  EXPECT_EQ(game.watch(), "Unity Ads");
  EXPECT_THAT(game.takeLines(), Contains("Rewarded Video Completed! Here is the Reward!"));

  type("2");
  game.tap("ShowInterstitial");
  type("x");
  game.tap("ShowInterstitial");
  EXPECT_THAT(game.takeErrors(),
              ElementsAre(HasSubstr("no scene index 12"), "\"12x\" is not a decimal integer"));
}

TEST_F(AdScreen, TheDropDownSetsTheMechanism) {
  EXPECT_EQ(game.world.object("mechanism").get<Label>().text, "Priority");
  game.recorder.events.clear();
  game.tap("mechanism");
  game.tap("RoundRobin");
  EXPECT_EQ(game.ads().adShowMechanism, AdShowMechanism::RoundRobin);
  EXPECT_THAT(game.takeLines(), ElementsAre("RoundRobin"));
  EXPECT_EQ(game.world.object("mechanism").get<Label>().text, "RoundRobin");
  EXPECT_EQ(game.world.findObject("entries"), nullptr);
  EXPECT_THAT(game.recorder.namesOf("sound"), IsEmpty()) << "the demo's buttons make no click";
}

TEST_F(AdScreen, ABannerOutlastsTheLoadOfTheTypedScene) {
  game.tap("ShowBanner");
  type("\bTRB_L1_scene1");
  game.tap("LoadScene");
  game.step();
  EXPECT_EQ(game.world.sceneName(), "TRB_L1_scene1");
  ASSERT_TRUE(game.banner());
  EXPECT_EQ(objectAt(game.world, game.banner()->position()), game.banner());
}

}  // namespace
}  // namespace pindlebox
