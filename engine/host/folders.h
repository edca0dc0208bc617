#pragma once

#include <filesystem>

#include "engine/core/platform.h"

namespace engine {

class DiskFolder : public DataFolder {
 public:
  // The folder is made by the first write.
  explicit DiskFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::string pathOf(std::string_view file) const override { return (folder_ / file).string(); }
  std::optional<std::string> read(std::string_view file) const override;
  void write(std::string_view file, std::string_view text) override;
  void moveAside(std::string_view file) override;

 private:
  std::filesystem::path folder_;
};

// The user's usual place for this program's data.
std::filesystem::path userDataFolder(const std::string& program);

// The baked assets: beside the program in a build folder, or under share/ once installed.
std::filesystem::path assetFolder(const std::string& program);

}  // namespace engine
