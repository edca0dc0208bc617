/*
 * Reads and writes the save as JSON and turns failures into log lines. `LocalReadGameData` gives
 * an empty result both for an absent file and for an unusable one, and `fileWasMissing_` tells
 * them apart. `LoadProgress` asks for that flag right after the read, so default values are
 * written at once only where no file was found.
 */
#include "shell/save/game_data.h"

#include <nlohmann/json.hpp>

namespace pindlebox {
namespace {

// A member that the file lacks keeps its default.
void readInteger(const nlohmann::json& record, const char* name, int& member) {
  const nlohmann::json value = record.value(name, nlohmann::json(member));
  // `get<int>` narrows silently, so comparing the result with the original catches what does not
  // fit: 4294967296 would come back as 0, differ, and be refused.
  if (!value.is_number_integer() || value != value.get<int>()) {
    throw std::runtime_error(std::string(name) + " is not a 32-bit integer");
  }
  member = value;
}

}  // namespace

std::optional<GameData> GameDataFileHandler::LocalReadGameData() {
  fileWasMissing_ = false;
  try {
    if (const auto text = folder_.read(gameDataFilename)) return parse(*text);
    fileWasMissing_ = true;
    log_.info("File path " + folder_.pathOf(gameDataFilename) + " is invalid");
  } catch (const std::exception& failure) {
    logFailure(failure, "LocalReadGameData");
  }
  return std::nullopt;
}

GameData GameDataFileHandler::parse(const std::string& text) {
  try {
    const auto record = nlohmann::json::parse(text);
    GameData data;
    readInteger(record, "coins", data.coins);
    readInteger(record, "unlockedLevels", data.unlockedLevels);
    return data;
  } catch (const std::exception&) {
    // One bad member rejects the whole file, even if the other was read. The move comes before the
    // rethrow, since the caller only logs, and it keeps the old text out of the way of the next
    // save.
    folder_.moveAside(gameDataFilename);
    throw;
  }
}

void GameDataFileHandler::LocalSaveGameData(const GameData& gameData) {
  try {
    const nlohmann::json record{{"coins", gameData.coins},
                                {"unlockedLevels", gameData.unlockedLevels}};
    folder_.write(gameDataFilename, record.dump(4) + '\n');
  } catch (const std::exception& failure) {
    logFailure(failure, "LocalSaveGameData");
  }
}

// A C++ exception carries no stack trace, so the second line names the place instead.
void GameDataFileHandler::logFailure(const std::exception& failure, std::string_view where) {
  log_.error(failure.what() + ("\nat GameDataFileHandler::" + std::string(where)));
}

void GameDataManager::LoadProgress() {
  gameData = file_.LocalReadGameData().value_or(GameData());
  if (file_.fileWasMissing()) SaveProgress();
}

}  // namespace pindlebox
