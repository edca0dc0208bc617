/*
 * Checks the layer that sits above the controllers: it reads the settings, starts the networks one
 * after another, and picks one for each scene index. The tests compare whole log lines, because
 * the log shows which network was tried and why the next one was or was not. A scene's networks
 * are tried by priority or in turn, with a fail-over behind them. The later tests cover removed
 * adverts and a loading screen that must carry on whatever a network does.
 */
#include "shell/game_manager.h"
#include "shell/menus/adverts.h"
#include "shell/scene_names.h"
#include "tests/ads/ads_test.h"

namespace pindlebox {
namespace {

// These pieces are compared character for character, including the markup and the space at the
// end.
const std::string kSuccess = "<color=green><b>SUCCESS:</b></color> ";
const std::string kWarning = "<color=yellow><b>WARNING:</b></color> ";
const std::string kError = "<color=red><b>ERROR:</b></color> ";
const std::string kAdmob = "<color=blue>TavrinoxStudio.AdmobAdsController</color>";
const std::string kUnity = "<color=blue>TavrinoxStudio.UnityAdsController</color>";
const std::string kApplovin = "<color=blue>TavrinoxStudio.ApplovinAdsController</color>";

TEST(AdLayer, StartsEachNetworkOnceInOrderOfMentionASecondApart) {
  // Facebook starts first although it is third in the sequence, because the scene's banner counts
  // as mentioned before it. Chartboost gets no controller and takes up no turn, and the second
  // scene's AdMob is already in the list.
  AdsGame game(
      table({entry({"Chartboost", "Unity", "Facebook"}, "Admob", "Facebook"), entry({"Admob"})}));
  // Unity's failure to start must not keep AdMob, next in line, from starting.
  game.plan[{"Unity Ads", Call::Start}] = Outcome::Throw;
  game.ads();
  EXPECT_THAT(game.takeLines(),
              ElementsAre("Trying to caching ad networks", "Initializing Start... ",
                          "Initializing Network: TavrinoxStudio.AudienceNetworkController"));
  // At 0.9 seconds only the first network has started; at 1.9 the second has, and the third is
  // still to come.
  game.wait(0.9f);
  EXPECT_THAT(game.takeLines(), ElementsAre("Interstitial ad loaded."));
  game.wait(1);
  EXPECT_THAT(game.takeLines(),
              ElementsAre("Initializing Network: TavrinoxStudio.UnityAdsController",
                          "UnityAdsController Init() Called!",
                          kError + "Exception Occured during initializing ad " + kUnity +
                              ". Exeption: Unity Ads broke down"));
  game.wait(5);
  EXPECT_THAT(game.takeLines(),
              ElementsAre("Initializing Network: TavrinoxStudio.AdmobAdsController",
                          "AdmobAdsController Init() Called!", "ADMOB INITIALIZATION SUCCESS..."));
}

TEST(AdLayer, HandsIdsAndSettingsToTheControllers) {
  for (const bool test : {false, true}) {
    AdsGame game({{"useTestAds", test},
                  {"settings", {{"retryAfterFailingToLoadAd", true}, {"maxRetryCount", 7}}},
                  {"adIds",
                   {{"admobInterstitialId", "ai"},
                    {"admobRewardedVideoId", "ar"},
                    {"admobBannerId", "ab"},
                    {"unityAdsGameId", "ug"},
                    {"unityAdsInterstitialPlacementId", "ui"},
                    {"unityAdsRewardedPlacementId", "ur"},
                    {"applovinSdkKey", "key"},
                    {"facebookInterstitialId", "fi"},
                    {"facebookRewardedVideoId", "fr"},
                    {"facebookBannerId", "fb"}}}});
    auto& ads = game.start();
    // The banners load only when shown. These two shows add the third id to the lists of AdMob and
    // Audience Network.
    ads.ShowBanner(0);
    ads.ShowBanner(1);
    // Only AdMob trades its ids for test ones. Unity keeps its own and is told of test mode in the
    // start request instead.
    const std::vector<Id> testIds{"test-interstitial", "test-rewarded-video", "test-banner"};
    const std::vector<Id> ownIds{"ai", "ar", "ab"};
    EXPECT_EQ(game.asked("AdMob", Call::Load), test ? testIds : ownIds);
    EXPECT_THAT(game.asked("Unity Ads", Call::Load), ElementsAre("ui", "ur"));
    EXPECT_THAT(game.asked("Audience Network", Call::Load), ElementsAre("fi", "fr", "fb"));
    EXPECT_THAT(game.asked("AppLovin", Call::Start), ElementsAre("key"));
    const auto start = std::ranges::find(game.requests, Id("ug"), &SimulatedNetwork::Request::id);
    // Guards the dereference below, as the search returns the end if no request carried the id.
    ASSERT_NE(start, game.requests.end());
    EXPECT_EQ(start->testMode, test);
    EXPECT_TRUE(ads.adNetworks.back()->recheckAfterLoadFailed);
    EXPECT_EQ(ads.adNetworks.back()->maxRecheckCount, 7);
  }
}

TEST(AdLayer, IsSilentInAHeadlessGame) {
  // A plain headless game leaves adverts switched off. The shell's calls must then create no
  // controllers and write nothing, even after time enough for every start.
  HeadlessGame game;
  loadRewardedVideo(game.world);
  game.wait(5);
  showInterstitial(game.world, 0);
  EXPECT_THAT(TavrinoxAds::Instance(game.world).adNetworks, IsEmpty());
  EXPECT_THAT(game.recorder.lines, IsEmpty());
}

TEST(AdLayer, AsShippedServesTheSplashAndHomeWithoutComplaint) {
  AdsGame game;
  game.load(kSplashScene);
  // Long enough for the networks, which start a second apart, to start and load.
  game.wait(5);
  EXPECT_TRUE(game.ads().IsRewardedVideoLoaded(0));

  game.load(kLevelSelectionScene);
  // Going home brings up an interstitial, which has to be closed before the scene change is
  // checked.
  game.tap("home");
  EXPECT_EQ(game.skip(), "Unity Ads");
  game.wait(0.3f);
  EXPECT_EQ(game.world.sceneName(), kMainMenuScene);
  EXPECT_THAT(game.takeLines(), testing::Each(Not(testing::ContainsRegex("ERROR|WARNING"))));
}

TEST(AdLayer, ABadSettingIsNamedAndSwitchesAdvertsOff) {
  // The message gives the path to the bad value, counting from 0: "Pigeon" is the second network
  // of the second scene, hence scenes[1] and interstitialAdSequence[1].
  const std::vector<std::pair<json, std::string>> cases{
      {table({entry({}), entry({"Admob", "Pigeon"})}),
       "ads.scenes[1].interstitialAdSequence[1] must be one of None, Admob, Unity,"},
      {table({entry({}), "Admob"}), "ads.scenes[1] must be a map"},
      {{{"useTestAds", "perhaps"}}, "ads.useTestAds must be true or false"},
  };
  for (const auto& [settings, message] : cases) {
    AdsGame game(settings);
    showInterstitial(game.world, 0);
    // Taking the errors also clears them, which the game's destructor requires.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(message)));
    // The settings asked for adverts to be on; the bad value overrides that.
    EXPECT_TRUE(game.ads().stopShowingAds);
  }
}

TEST(AdLayer, OneInstanceOutlastsScenesAndASecondDestroysItself) {
  AdsGame game;
  const TavrinoxAds* first = &game.start();
  EXPECT_EQ(&first->owner(), game.world.findObject("TavrinoxAds"));
  // The second instance takes its whole object with it, and does so within a step.
  game.world.create("second").add<TavrinoxAds>();
  game.step();
  EXPECT_EQ(game.world.findObject("second"), nullptr);
  game.load("Demo");
  EXPECT_EQ(&game.ads(), first);
  // Neither the second instance nor the scene change starts the networks again, as that would be
  // logged.
  EXPECT_THAT(game.takeLines(), IsEmpty());
}

TEST(AdLayer, PriorityShowsTheFirstLoadedNetworkAndElseTheFailOver) {
  AdsGame game(
      table({entry({"None", "Admob", "Unity"}, "Applovin"), entry({"Chartboost"}, "Applovin")}));
  // Set before the start, so AdMob never gets an advert and the search has to pass over it.
  game.plan[{"AdMob", Call::Load}] = Outcome::Fail;
  auto& ads = game.start();

  // The search goes through the sequence in order: None has no controller and gives an error,
  // AdMob has no advert and gives a warning, and Unity is shown. The fail-over is not needed.
  ads.ShowInterstitial(0);
  EXPECT_THAT(
      game.takeLines(),
      ElementsAre(
          kError +
              "Couldn't find interstitial ad network <color=blue>None</color> at scene index 0",
          kWarning + "Couldn't load interstitial ad network " + kAdmob +
              " at scene index 0. Trying for another network",
          kSuccess + "Showing interstitial ad " + kUnity + " at scene index 0"));
  EXPECT_EQ(game.skip(), "Unity Ads");

  // Drops what Unity logged while its card closed, so the next lines belong to scene 1.
  game.takeLines();
  EXPECT_TRUE(ads.IsInterstitialLoaded(1));
  ads.ShowInterstitial(1);
  EXPECT_EQ(game.takeLines().back(),
            kSuccess + "Showing failover interstitial ad " + kApplovin + " at scene index 1");
  EXPECT_EQ(game.skip(), "AppLovin");

  // AppLovin does not load again by itself.
  EXPECT_FALSE(ads.IsInterstitialLoaded(1));
  ads.ShowInterstitial(1);
  // The spent fail-over is passed over without a line of its own; only the missing Chartboost is
  // reported.
  EXPECT_THAT(game.takeLines(), ElementsAre(HasSubstr("<color=blue>Chartboost</color>")));
  EXPECT_EQ(game.card(), "");
}

TEST(AdLayer, RoundRobinTakesOneTurnARequestWithOneCursorForAllScenes) {
  AdsGame game(table({entry({"Admob", "Unity", "Facebook"}), entry({"Unity", "Admob"}),
                      entry({"Chartboost", "Admob"}, "Facebook"), entry({}, "Unity")},
                     "RoundRobin"));
  auto& ads = game.start();
  // The cursor wraps at the end of the sequence that moves it. After five turns it is 2, past the
  // end of scene 1, so that scene starts at 0 with Unity, and AdMob then wraps it to 0. In scene
  // 2, slot 0 is Chartboost, so the fail-over shows and the cursor goes to 1. Scene 3 has no
  // sequence and leaves it at 1, which gives AdMob in scene 2 and wraps to 0 for the last turn.
  const std::vector<std::pair<int, std::string>> turns{
      {0, "AdMob"},
      {0, "Unity Ads"},
      {0, "Audience Network"},
      {0, "AdMob"},
      {0, "Unity Ads"},
      {1, "Unity Ads"},  // the cursor was past this scene's end
      {1, "AdMob"},
      {2, "Audience Network"},  // the fail-over, not the next in the sequence
      {3, "Unity Ads"},
      {2, "AdMob"},
      {0, "AdMob"},
  };
  for (const auto& [index, network] : turns) {
    ads.ShowInterstitial(index);
    EXPECT_EQ(game.skip(), network) << "scene index " << index;
  }
  // The interstitial cursor now stands at 1, so a shared one would give Unity here.
  ads.ShowRewardedVideo(0);
  EXPECT_EQ(game.skip(), "AdMob") << "rewarded videos have a cursor of their own";

  // With a mechanism that has no name the sequence is ignored and the fail-over shows, although
  // AdMob is loaded in scene 2.
  ads.adShowMechanism = static_cast<AdShowMechanism>(7);
  ads.ShowInterstitial(2);
  EXPECT_EQ(game.skip(), "Audience Network");
}

TEST(AdLayer, ANetworkThatThrowsEndsOnlyThatAttempt) {
  AdsGame game(table({entry({"Admob", "Unity"}, "Unity", "Admob")}));
  auto& ads = game.start();
  const auto failure = [](const std::string& doing) {
    return kError + "Exception Occured during " + doing + " ad network " + kAdmob +
           ". Exeption: AdMob broke down";
  };

  // The success line is written before the show is tried, so it precedes the failure. Unity is
  // loaded, but the layer does not turn to it after a throw.
  game.plan[{"AdMob", Call::Show}] = Outcome::Throw;
  ads.ShowInterstitial(0);
  ads.ShowRewardedVideo(0);
  EXPECT_THAT(game.takeLines(),
              ElementsAre(HasSubstr(kSuccess), failure("showing interstitial"),
                          kSuccess + "Showing rewarded video ad " + kAdmob + " at scene index 0",
                          failure("showing rewarded")));
  EXPECT_EQ(game.card(), "");

  // Failed shows use both networks' adverts up.
  game.plan = {{{"AdMob", Call::Show}, Outcome::Fail}, {{"Unity Ads", Call::Show}, Outcome::Fail}};
  // A request reaches one network only, so it takes a second round to get past AdMob to Unity.
  for (int i = 0; i < 2; ++i) {
    ads.ShowInterstitial(0);
    ads.ShowRewardedVideo(0);
  }
  game.step();
  EXPECT_THAT(
      game.takeLines(),
      Contains("UnityAds Show Failure. error=NOT_SHOWN message= The advert cannot be shown"));

  // AdMob's show is still planned to fail, not throw, so the banner's exception at the end comes
  // from its load. Unity's loads still run after AdMob's throw.
  game.plan[{"AdMob", Call::Load}] = Outcome::Throw;
  ads.LoadInterstitial();
  ads.LoadRewardedVideo();
  ads.ShowBanner(0);
  EXPECT_THAT(game.takeLines(),
              ElementsAre("Loading Interstitial Network: TavrinoxStudio.AdmobAdsController",
                          failure("loading interstitial"),
                          "Loading Interstitial Network: TavrinoxStudio.UnityAdsController",
                          "Loading Rewarded Network: TavrinoxStudio.AdmobAdsController",
                          failure("loading rewarded"),
                          "Loading Rewarded Network: TavrinoxStudio.UnityAdsController",
                          "Loading Unity Rewarded Ad ",
                          kSuccess + "Showing banner ad " + kAdmob + " at scene index 0",
                          failure("showing banner")));
}

TEST(AdLayer, WithoutACallbackTheRewardGoesToTheLayersEvent) {
  AdsGame game(table({entry({"Admob"}), entry({}, "Facebook")}));
  auto& ads = game.start();
  int byEvent = 0, byCallback = 0;
  ads.OnRewardedVideoComplete.add([&] { ++byEvent; });
  // Index 0 reaches AdMob through its sequence and index 1 reaches Facebook as the fail-over. Each
  // pass pays once by callback and once by event, so both counts are 1 and then 2. An old callback
  // kept for the second show would upset them.
  for (const int index : {0, 1}) {
    ads.ShowRewardedVideo(index, [&] { ++byCallback; });
    game.watch();
    ads.ShowRewardedVideo(index);
    game.watch();
    EXPECT_EQ(byCallback, index + 1);
    EXPECT_EQ(byEvent, index + 1);
  }
}

TEST(AdLayer, AnIndexOutsideTheTableIsAnErrorAndNothingElse) {
  AdsGame game;
  auto& ads = game.start();
  game.requests.clear();
  // The table has two scenes, so -1 and 2 are the nearest indexes outside it.
  for (const int index : {-1, 2}) {
    ads.ShowInterstitial(index);
    ads.ShowRewardedVideo(index);
    ads.ShowBanner(index);
    ads.HideBanner(index);
    ads.DestroyBanner(index);
    EXPECT_FALSE(ads.IsInterstitialLoaded(index));
    EXPECT_FALSE(ads.IsRewardedVideoLoaded(index));
    // One error for each of the seven calls. Taking them also resets the count for the next index.
    EXPECT_EQ(game.takeErrors().size(), 7u);
  }
  EXPECT_TRUE(game.requests.empty());
}

TEST(AdLayer, HideAllAdsHidesBannersAndIsStored) {
  AdsGame game(table({entry({}), entry({}, "None", "Admob")}));
  auto& ads = game.start();
  ads.ShowBanner(0);
  EXPECT_THAT(
      game.takeLines(),
      ElementsAre(kError +
                  "Couldn't find banner ad network <color=blue>None</color> at scene index 0"));
  ads.ShowBanner(1);
  game.step();
  ASSERT_TRUE(game.banner());

  game.takeLines();
  // Scene 0 has no banner network, so only scene 1 gives a line.
  ads.HideAllAds();
  game.step();
  EXPECT_FALSE(game.banner());
  EXPECT_THAT(game.takeLines(),
              ElementsAre(kSuccess + "Hiding banner ad " + kAdmob + " at scene index 1"));
  // The choice is written to the stored values, from which the layer reads it again on a later
  // start.
  EXPECT_EQ(game.world.stored().get("REMOVE_ADS"), 1);

  ads.DestroyBanner(1);
  EXPECT_THAT(game.takeLines(),
              ElementsAre(kSuccess + "Destroying banner ad " + kAdmob + " at scene index 1"));
}

TEST(AdLayer, WithAdsRemovedOnlyRewardedVideosShow) {
  AdsGame game;
  game.world.stored().set("REMOVE_ADS", 1);
  auto& ads = game.start();
  // Interstitials still load when adverts are removed; only showing them is refused, and without a
  // log line.
  EXPECT_TRUE(ads.IsInterstitialLoaded(1));
  ads.ShowInterstitial(0);
  ads.ShowBanner(0);
  EXPECT_THAT(game.takeLines(), IsEmpty());
  ads.ShowRewardedVideo(0);
  EXPECT_EQ(game.card(), "AdMob");
}

TEST(AdLayer, TheLoadingScreenGoesOnWhateverANetworkDoes) {
  // Three calls by four outcomes make twelve runs, each with a new game and the same plan for all
  // three networks.
  for (const Call call : {Call::Start, Call::Load, Call::Show}) {
    for (const Outcome outcome : {Outcome::Succeed, Outcome::Fail, Outcome::Throw, Outcome::Skip}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(call) << ' ' << static_cast<int>(outcome));
      AdsGame game;
      for (const char* network : {"AdMob", "Unity Ads", "AppLovin"})
        game.plan[{network, call}] = outcome;
      game.start();
      // The loading screen reads this to decide where to go; this value leads to TRB_L1_scene1.
      GameManager::Instance(game.world).Scene_name = "Pindlebox_cake1";
      game.load("TRB_Loading");
      game.wait(15);
      EXPECT_EQ(game.world.sceneName(), "TRB_L1_scene1");
      EXPECT_FALSE(game.world.paused);
      // An exact count of shows is expected only where nothing was planned to go wrong.
      if (outcome == Outcome::Succeed) {
        EXPECT_EQ(game.asked("AdMob", Call::Show).size(), 1u);
      }
      // Planned exceptions may be logged, but no other error may. An empty list passes too, and
      // taking the errors leaves none for the destructor.
      EXPECT_THAT(game.takeErrors(), testing::Each(HasSubstr("broke down")));
    }
  }
}

}  // namespace
}  // namespace pindlebox
