#include "engine/host/folders.h"
#include "engine/scene_file/settings_file.h"
#include "tests/support/scratch_scenes.h"

namespace pindlebox {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneFiles = ScratchTest;

TEST_F(SceneFiles, AFaultIsOneMessageWithFileLineAndCauseAndTheOldSceneStays) {
  scenes.write("good", "objects: {survivor: }");
  game.load("good");
  // Each fault is on the third line.
  const std::pair<const char*, const char*> kFaults[]{
      {"  b: {at: [1, 2}", "flow"},
      {"  a:", "\"a\" stands twice"},
      {"objcts:", "unknown key \"objcts\""},
      {"include: ../../etc/passwd", "unknown scene file"},
      {"  b: {Teapot: }", "unknown key or component \"Teapot\""},
      {"  b: {sound: {pitch: 2}}", "unknown field \"pitch\""},
      {"  b: {sprite: ui/teapot}", "unknown sprite \"ui/teapot\""},
      {"  b: {sound: whistle}", "unknown sound \"whistle\""},
      {"  b: {like: teapot}", "unknown preset"},
      {"  b: {at: [1, left]}", "expected a number"},
      {"  b: {tween: {ease: wobbly}}", "expected one of"},
      {"  b: {SceneButton: {targetObject: c}}", "no object is named \"c\""},
      {"  b: {SceneButton: {targetObject: a, ActionDown: boil}}", "no method \"boil\""},
      {"  b: &b {children: {c: *b}}", "nested too deeply"},
      {"  b: {particles: {sprites: fx/crumb, rate: 1e30}}", "too many particles"},
      {"  b: {Waterline: a}", "a glass as parent"},
      {"  b: {sprite: ui/hand, ShownWith: a}", "\"a\" has no SpriteRenderer"},
      {"folders: {x/: nowhere}", "no sprites in"},
  };
  for (const auto& [line, cause] : kFaults) {
    load(std::string("objects:\n  a:\n") + line);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("scratch.yaml:3: "), HasSubstr(cause))));
    EXPECT_TRUE(world.findObject("survivor"));
  }
  load("presets: {p: {children: {q: {like: p}}}}\nobjects: {a: {like: p}}");
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot contain itself")));
}

TEST_F(SceneFiles, LaterLayersChangeOnlyWhatTheyMention) {
  scenes.write("base", R"(
presets:
  jar: {at: [1, 1, -1], sprite: fx/dot, order: 3, children: {lid: {at: [0, 1], tag: tin}}}
objects:
  a: {like: jar, order: 4})");
  load("include: base\nobjects: {a: {at: [2, 2], children: {lid: {at: [0, 2]}}}}");
  EXPECT_EQ(object("a").localPosition, Vec3(2, 2, -1));
  EXPECT_EQ(sprite("a").order, 4);
  EXPECT_THAT(at("lid"), Near({2, 4}));
  EXPECT_EQ(object("lid").tag, "tin");
}

TEST(SceneLibrary, EverySceneOfTheGameLoadsAndStarts) {
  for (const std::string& name : HeadlessGame::content().scenes.sceneNames()) {
    HeadlessGame game;
    game.load(name);
    game.wait(1);
    EXPECT_EQ(game.world.sceneName(), name);
    EXPECT_THAT(game.errors(), testing::IsEmpty()) << name;
  }
}

TEST(SettingsFile, ChangesWhatItNamesAndRefusesTheUnknown) {
  const TemporaryFolder folder;
  const auto shipped =
      readSettings(folder.write("a.yaml", "menu: {loud: true, title: x}\nsizes: [1]"));
  auto settings = shipped;
  overrideSettings(settings, folder.write("b.yaml", "menu: {title: 12}\nsizes: [2, 3]"));
  EXPECT_EQ(settings, R"({"menu": {"loud": true, "title": "12"}, "sizes": [2, 3]})"_json);

  for (const char* bad : {"\nmenu: {quiet: true}", "\nmenu: {loud: very}", "\nsizes: [big]"}) {
    EXPECT_THAT([&] { overrideSettings(settings, folder.write("c.yaml", bad)); },
                ThrowsMessage<SceneError>(HasSubstr("c.yaml:2: ")));
  }
}

TEST(StoredSettings, OutlastTheRunAndSurviveABadFileOrFolder) {
  const TemporaryFolder home;
  DiskFolder folder(home.path / "not/there/yet");
  Recorder log;
  StoredSettings(folder, log).set("colors", 2);
  EXPECT_EQ(StoredSettings(folder, log).get("colors"), 2);

  folder.write(StoredSettings::kFile, "{\"colors\": ");
  StoredSettings afterCorruption(folder, log);
  EXPECT_EQ(afterCorruption.get("colors", 7), 7);
  afterCorruption.set("colors", 3);
  EXPECT_EQ(folder.read(std::string(StoredSettings::kFile) + ".corrupt"), "{\"colors\": ");

  DiskFolder blocked(home.write("a-file", "") / "below");
  StoredSettings unsaved(blocked, log);
  unsaved.set("colors", 1);
  EXPECT_EQ(unsaved.get("colors"), 1);
  EXPECT_THAT(log.lines, Contains(HasSubstr("cannot be saved")));
}

}  // namespace
}  // namespace pindlebox
