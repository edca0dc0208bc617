// The save file. No screen of the game loads or saves it yet.
#pragma once

#include <optional>

#include "engine/core/world.h"

namespace pindlebox {

struct GameData {
  int coins = 100;
  int unlockedLevels = 1;

  bool operator==(const GameData&) const = default;
};

// Failures are logged, never thrown.
class GameDataFileHandler {
 public:
  static constexpr std::string_view gameDataFilename = "GameData.json";

  GameDataFileHandler(engine::DataFolder& folder, engine::Log& log) : folder_(folder), log_(log) {}

  // A file that cannot be parsed is moved aside.
  std::optional<GameData> LocalReadGameData();
  void LocalSaveGameData(const GameData& gameData);
  // The last read found no file.
  bool fileWasMissing() const { return fileWasMissing_; }

 private:
  GameData parse(const std::string& text);
  void logFailure(const std::exception& failure, std::string_view where);

  engine::DataFolder& folder_;
  engine::Log& log_;
  bool fileWasMissing_ = false;
};

class GameDataManager {
 public:
  static GameDataManager& Instance(engine::World& world) { return world.shared<GameDataManager>(); }

  explicit GameDataManager(engine::World& world) : file_(world.platform().data, world.log()) {
    LoadProgress();
  }

  void LoadProgress();
  void SaveProgress() { file_.LocalSaveGameData(gameData); }

  GameData gameData;

 private:
  GameDataFileHandler file_;
};

}  // namespace pindlebox
