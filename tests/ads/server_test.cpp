// The ad layer against a real server on loopback, through the game's own HTTP client.
#include <httplib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/host/curl_http.h"
#include "shell/game_manager.h"
#include "tests/ads/ads_test.h"

namespace pindlebox {
namespace {

using testing::StartsWith;
using Handler = httplib::Server::Handler;

constexpr char kFetchPath[] = "/api/fetch-app-data.php";
constexpr char kHideAds[] = R"({"hide_ads": 1})";
const std::string kDownloadFailed = "ERROR: Couldn't download the json. ";

// Made for 127.0.0.1 and for these tests alone, and signed by itself, so no client trusts it.
constexpr char kUntrustedCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUf/HTJBZKga99/kuGjdQoCDraMqMwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTE3MTYxOVoYDzIxMjYxMjA1
MTcxNjE5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATR8ueiuULdPkEZsdNNDLVWU+rUUYEbAsvHbP9I1uVIxGDxsjdP426i
N0V0P2BhdpDBxuUQJ4unVSItlHXp95xno2QwYjAdBgNVHQ4EFgQUkn49/DiGmiL4
4MJ7c3/ZOvq8Q50wHwYDVR0jBBgwFoAUkn49/DiGmiL44MJ7c3/ZOvq8Q50wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQCDnYcYnG6luTgSPYJFQlq+l+NE4sZjArXa2CqbPowicAIhAPV0eFtpz2mD+urK
QIc6CFsahIq83fBwRs/Uk4Hdz+9r
-----END CERTIFICATE-----
)";
constexpr char kItsKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgWJXLUcAU6Sz+vk66
rz+/SJOsfnWmNUZuoWl/AVzTzYqhRANCAATR8ueiuULdPkEZsdNNDLVWU+rUUYEb
AsvHbP9I1uVIxGDxsjdP426iN0V0P2BhdpDBxuUQJ4unVSItlHXp95xn
-----END PRIVATE KEY-----
)";

// The processor time that the calling thread has used, in seconds.
double busySeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Lets a test that expects a time-out have it soon, and one that does not be as slow as it likes.
class TestHttp : public CurlHttp {
 public:
  Reply send(const Request& request) override {
    asked.push_back(request.timeOut);
    Request changed = request;
    changed.timeOut = patience;
    return CurlHttp::send(changed);
  }

  double patience = 60;
  std::vector<std::optional<double>> asked;
};

Handler answer(std::string body, int status = 200) {
  return [=](const auto&, httplib::Response& response) {
    response.status = status;
    response.set_content(body, "application/json");
  };
}

Handler redirect(std::string url) {
  return [=](const auto&, httplib::Response& response) { response.set_redirect(url); };
}

class AdServer : public testing::Test {
 protected:
  AdServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    server.Get(kFetchPath,
               [this](const auto& request, auto& response) { note(request)(request, response); });
    server.Post("/api/push-app-data.php",
                [this](const auto& request, auto& response) { note(request)(request, response); });
    server.Get("/moved", answer(kHideAds));
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + '/';
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~AdServer() override {
    over_.set_value();
    stop();
  }

  void stop() {
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  void serve(Handler handler) {
    const std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  httplib::Params lastFields() {
    const std::lock_guard lock(mutex_);
    return fields_;
  }
  void stall() const { ended_.wait(); }

  // Sends a reply that would be good, but promises more and then stalls or hangs up.
  Handler cutOff(bool stalls) {
    return [this, stalls](const auto&, httplib::Response& response) {
      response.set_content_provider(1000, "application/json",
                                    [this, stalls](auto, auto, auto& sink) {
                                      sink.write(kHideAds, std::strlen(kHideAds));
                                      if (stalls) stall();
                                      return false;
                                    });
    };
  }

  // Starts a game, which must go on with the shipped values, and gives the lines about the fetch.
  std::vector<std::string> failedStart() {
    AdsGame game({{"LINK_BASE", base}}, &http);
    EXPECT_EQ(game.ads().GenerateAppDataJson(), AdsGame().ads().GenerateAppDataJson());
    EXPECT_EQ(game.ads().adNetworks.size(), 4u);
    auto lines = game.takeLines();
    lines.erase(std::ranges::find(lines, "Trying to caching ad networks"), lines.end());
    return lines;
  }

  httplib::Server server;
  std::string base;
  TestHttp http;

 private:
  Handler note(const httplib::Request& request) {
    const std::lock_guard lock(mutex_);
    fields_ = request.params;
    return handler_;
  }

  std::mutex mutex_;
  Handler handler_ = answer("{}");
  httplib::Params fields_;
  std::promise<void> over_;
  std::shared_future<void> ended_ = over_.get_future();
  std::thread thread_;
};

TEST_F(AdServer, AGoodReplyChoosesTheNetworks) {
  serve(answer(R"({"scenes": [{"banner_ad": "None", "interstitial_sequence": ["Facebook"]}],
                   "ids": {"Facebook": {"ad_unit_interstitial": "from-server"}}})"));
  const std::string bundle = "a b&platform=é#+%41";
  AdsGame game({{"LINK_BASE", base}, {"bundleIdentifier", bundle}, {"platform", "Apple"}}, &http);
  game.start().ShowInterstitial(0);
  EXPECT_THAT(game.asked("Audience Network", Call::Show), ElementsAre("from-server"));
  EXPECT_EQ(lastFields(), (httplib::Params{{"b_id", bundle}, {"platform", "Apple"}}));
  EXPECT_THAT(http.asked, ElementsAre(4.0));
}

TEST_F(AdServer, IsNotAskedWithAdvertsOffOrWithoutABase) {
  AdsGame({{"LINK_BASE", base}, {"stopShowingAds", true}}, &http).start();
  AdsGame shipped(json::object(), &http);
  shipped.start();
  EXPECT_THROW(shipped.ads().SyncApp(), std::runtime_error);
  EXPECT_THAT(http.asked, IsEmpty());
}

TEST_F(AdServer, ARedirectIsFollowedAndHidingAdsStillStartsTheNetworks) {
  serve(redirect("/moved"));
  AdsGame game({{"LINK_BASE", base}}, &http);
  EXPECT_TRUE(game.start().stopShowingAds);
  EXPECT_TRUE(game.ads().IsInterstitialLoaded(1));
}

// The fetch goes through a chain of five redirects, and gives up at the sixth.
TEST_F(AdServer, AtMostFiveRedirectsAreFollowed) {
  server.Get(R"(/hop/(\d+))", [](const auto& request, httplib::Response& response) {
    const int left = std::stoi(request.matches[1]);
    response.set_redirect(left > 1 ? "/hop/" + std::to_string(left - 1) : "/moved");
  });
  serve(redirect("/hop/4"));
  EXPECT_TRUE(AdsGame({{"LINK_BASE", base}}, &http).start().stopShowingAds);
  serve(redirect("/hop/5"));
  EXPECT_THAT(failedStart(),
              ElementsAre(testing::AllOf(StartsWith(kDownloadFailed), HasSubstr("redirects"))));
}

TEST_F(AdServer, AFailedDownloadLeavesTheShippedValues) {
  const std::vector<std::pair<Handler, std::string>> cases{
      {answer(kHideAds, 500), "500"},
      {answer(""), ""},
      {answer(kHideAds + std::string(1 << 20, ' ')), "longer than 1048576 bytes"},
      {cutOff(/*stalls=*/false), ""},
      {redirect("ftp://127.0.0.1/settings"), "\"ftp\""},
      {redirect(kFetchPath), "redirects"},
  };
  for (const auto& [handler, cause] : cases) {
    serve(handler);
    EXPECT_THAT(failedStart(),
                ElementsAre(testing::AllOf(StartsWith(kDownloadFailed), HasSubstr(cause))));
  }
  serve(answer(""));
  EXPECT_THAT(failedStart(), ElementsAre(kDownloadFailed));
  stop();
  EXPECT_THAT(failedStart(), ElementsAre(StartsWith(kDownloadFailed)));
  base = "file:///etc/";
  EXPECT_THAT(failedStart(), ElementsAre(HasSubstr("\"file\"")));
  // A base without its "/" sends nothing, and fails like a server that is not there.
  base.pop_back();
  const std::size_t sent = http.asked.size();
  EXPECT_THAT(failedStart(), ElementsAre(kDownloadFailed + "LINK_BASE does not end in \"/\""));
  EXPECT_EQ(http.asked.size(), sent);
}

TEST_F(AdServer, AStallTimesOutAndWhatHadArrivedIsDropped) {
  http.patience = 0.3;
  for (const Handler& handler :
       {Handler([this](const auto&, auto&) { stall(); }), cutOff(/*stalls=*/true)}) {
    serve(handler);
    EXPECT_THAT(failedStart(), ElementsAre("========== TIME OUT FETCHING JSON ==========",
                                           StartsWith(kDownloadFailed)));
  }
  // Both are ordinary messages, like the layer's own lines about a network.
  AdsGame game({{"LINK_BASE", base}}, &http);
  game.recorder.least = engine::Log::Level::Warning;
  game.ads();
  EXPECT_THAT(game.takeLines(), IsEmpty());
}

TEST_F(AdServer, TheStartUpSleepsThroughAStall) {
  http.patience = 0.5;
  serve([this](const auto&, auto&) { stall(); });
  AdsGame game({{"LINK_BASE", base}}, &http);
  const double before = busySeconds();
  game.ads();
  EXPECT_LT(busySeconds() - before, 0.1);
  EXPECT_THAT(game.takeLines(), Contains("========== TIME OUT FETCHING JSON =========="));
}

TEST_F(AdServer, AServerWhoseCertificateIsNotTrustedIsRefused) {
  const std::filesystem::path folder = testing::TempDir();
  const auto certificate = folder / "loopback-certificate.pem";
  const auto key = folder / "loopback-key.pem";
  std::ofstream(certificate) << kUntrustedCertificate;
  std::ofstream(key) << kItsKey;
  httplib::SSLServer secure(certificate.c_str(), key.c_str());
  ASSERT_TRUE(secure.is_valid());
  secure.Get(kFetchPath, answer(kHideAds));
  base = "https://127.0.0.1:" + std::to_string(secure.bind_to_any_port("127.0.0.1")) + '/';
  std::thread listening([&] { secure.listen_after_bind(); });
  while (!secure.is_running()) std::this_thread::yield();

  const auto lines = failedStart();
  secure.stop();
  listening.join();
  EXPECT_THAT(lines, ElementsAre(testing::AllOf(StartsWith(kDownloadFailed),
                                                HasSubstr("SSL certificate problem"))));
}

TEST_F(AdServer, AMalformedReplyIsNotAppliedEvenInPart) {
  const std::vector<std::string> replies{
      "<html>",
      "[]",
      R"({"hide_ads": 1)",
      std::string(kHideAds) + '\0' + "<html>",
      R"({"hide_ads": "yes"})",
      R"({"hide_ads": 1, "scenes": {}})",
      R"({"hide_ads": 1, "scenes": [{}, 3]})",
      R"({"scenes": [{"rewarded_sequence": "Admob"}]})",
      R"({"scenes": [], "ids": {"Admob": {"app_id": "new"}, "Unity": 1}})",
      R"({"scenes": [], "ids": {"Admob": {"app_id": []}}})",
      R"({"hide_ads": )" + std::string(200'000, '[') + std::string(200'000, ']') + '}',
  };
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply.substr(0, 80));
    serve(answer(reply));
    EXPECT_THAT(failedStart(), ElementsAre(StartsWith("ERROR: Couldn't read the json. ")));
  }
  // An ordinary message, as for a failed download: the game goes on with its shipped values.
  serve(answer("<html>"));
  AdsGame game({{"LINK_BASE", base}}, &http);
  game.recorder.least = engine::Log::Level::Warning;
  game.ads();
  EXPECT_THAT(game.takeLines(), IsEmpty());
}

TEST_F(AdServer, TheLoadingScreenGoesOnWhateverTheServerSays) {
  http.patience = 0.3;
  for (const Handler& handler :
       {answer(R"({"scenes": []})"), answer(R"({"ad_show_mechanism": 9})"), answer("", 503),
        Handler([this](const auto&, auto&) { stall(); })}) {
    serve(handler);
    AdsGame game({{"LINK_BASE", base}}, &http);
    GameManager::Instance(game.world).Scene_name = "Pindlebox_cake1";
    game.load("TRB_Loading");
    game.wait(10);
    EXPECT_EQ(game.world.sceneName(), "TRB_L1_scene1");
    game.takeErrors();
  }
}

TEST_F(AdServer, ThePushSendsTheTenFieldsAndPassesAFailureOn) {
  serve(answer(R"({"ids": {"Applovin": {}}})"));
  AdsGame game({{"LINK_BASE", base}, {"appName", "Tea & 100% crème+"}}, &http);
  auto& ads = game.start();

  serve(answer("saved\nthanks\xFF"));
  EXPECT_EQ(ads.SyncApp(), "saved\nthanks\uFFFD");
  EXPECT_THAT(game.takeLines(), ElementsAre("saved thanks\uFFFD"));
  ASSERT_EQ(lastFields(), (httplib::Params{{"data", ads.GenerateAppDataJson()}}));

  const auto pushed = nlohmann::ordered_json::parse(ads.GenerateAppDataJson());
  std::vector<std::string> keys;
  for (const auto& item : pushed.items()) keys.push_back(item.key());
  EXPECT_THAT(keys,
              ElementsAre("appName", "bundleIdentifier", "appleId", "platform", "adShowMechanism",
                          "stopShowingAds", "useTestAds", "scenes", "settings", "adIds"));
  json expected = game.world.platform().settings["ads"];
  expected.erase("LINK_BASE");
  expected["adIds"]["applovinSdkKey"] = nullptr;
  EXPECT_EQ(json::parse(pushed.dump()), expected);

  serve(answer("no", 403));
  EXPECT_THROW(ads.SyncApp(), std::runtime_error);
}

}  // namespace
}  // namespace pindlebox
