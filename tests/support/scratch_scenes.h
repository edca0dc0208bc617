/*
 * Lets a test write scene files of its own and play them in a headless game. The text goes into a
 * temporary folder, a scene library is made over that folder, and the game asks this source for
 * its scenes. At least one write must come before a scene is built.
 */
#pragma once

#include <cstdlib>
#include <fstream>

#include "tests/support/game_test.h"

namespace pindlebox {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = testing::TempDir() + "pindlebox-XXXXXX";
    // The call puts the name it chose into the pattern itself, so the path can be taken only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
  }
  // A copy would delete the folder on its own end while the first still used it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path write(const std::string& name, std::string_view text) const {
    std::ofstream(path / name) << text;
    return path / name;
  }

  std::filesystem::path path;
};

// Scene files that a test writes for itself. They can include the game's common ones.
class ScratchScenes : public SceneSource {
 public:
  ScratchScenes() {
    std::filesystem::copy(assets().folder / "scenes/common", folder_.path / "common");
  }

  void write(const std::string& name, std::string_view text) {
    folder_.write(name + ".yaml", text);
    // Made anew on each write, so that a text written again under the same name is not answered
    // from an older library.
    library_.emplace(folder_.path, assets(), componentTypes);
  }

  const BakedAssets& assets() const override { return HeadlessGame::content().assets; }
  const ComponentTypes& types() const override { return componentTypes; }
  bool has(std::string_view scene) const override { return library_ && library_->has(scene); }
  Resources build(std::string_view scene, Object& holder) override {
    return library_->build(scene, holder);
  }

  ComponentTypes componentTypes = allComponentTypes();

 private:
  TemporaryFolder folder_;
  std::optional<SceneLibrary> library_;
};

// A base class, because bases are built in order: the scenes must exist before the game is given
// their address, and must outlast it.
struct HoldsScratchScenes {
  ScratchScenes scenes;
};

class ScratchTest : protected HoldsScratchScenes, public GameTest {
 protected:
  ScratchTest() : GameTest({.scenes = &scenes}) {}

  void load(std::string_view text) {
    scenes.write("scratch", text);
    game.load("scratch");
  }
};

}  // namespace pindlebox
