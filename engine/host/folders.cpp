/*
 * Keeps data files in one folder and finds the places for user data and baked assets. A write goes
 * to a draft that is synced and then renamed over the target, so an interruption leaves the old
 * text or the new, not a mixture.
 */
#include "engine/host/folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/host/sdl.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void closeFile(std::FILE* file) { std::fclose(file); }

[[noreturn]] void throwFileError(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), path);
}

// So that the rename itself outlasts a power cut, not only the file's contents.
void syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The file is already in place by now, so a folder that cannot be opened is no failure.
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> DiskFolder::read(std::string_view file) const {
  // A missing file is an ordinary answer, distinct from an empty one, which gives an empty string.
  if (!fs::exists(pathOf(file))) return std::nullopt;
  std::string text(fs::file_size(pathOf(file)), '\0');
  std::ifstream stream(pathOf(file), std::ios::binary);
  if (!stream.read(text.data(), std::ssize(text))) throwFileError(pathOf(file));
  return text;
}

void DiskFolder::write(std::string_view file, std::string_view text) {
  fs::create_directories(folder_);
  const std::string draft = pathOf(file) + ".new";
  const Owned<std::FILE, closeFile> out(std::fopen(draft.c_str(), "wb"));
  // The order matters: `fflush` passes the C library's buffer to the system, and only then can
  // `fsync` bring it to the disk.
  const bool written = out && std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() &&
                       std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
  if (!written) throwFileError(draft);
  // The draft lies in the same folder, so the rename stays within one file system and replaces the
  // target in one go.
  fs::rename(draft, pathOf(file));
  syncFolder(folder_);
}

void DiskFolder::moveAside(std::string_view file) {
  std::string aside = pathOf(file) + ".corrupt";
  // Earlier copies are kept: if ".corrupt" is taken, ".corrupt2" is tried, then ".corrupt3".
  for (int n = 2; fs::exists(aside); ++n) aside = pathOf(file) + ".corrupt" + std::to_string(n);
  fs::rename(pathOf(file), aside);
}

fs::path userDataFolder(const std::string& program) {
  const Owned<char, SDL_free> path(SDL_GetPrefPath("", program.c_str()));
  // With no home to write to, saving fails and says so; the game still runs.
  return path ? path.get() : "/nonexistent";
}

fs::path assetFolder(const std::string& program) {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  const fs::path beside = base ? base.get() : ".";
  // A folder counts only if it holds sprites.txt, and the one beside the program wins if both do.
  for (const fs::path& folder : {beside / "assets", beside / "../share" / program}) {
    if (fs::exists(folder / "sprites.txt")) return folder;
  }
  throw std::runtime_error("the game's assets are not beside " + beside.string());
}

}  // namespace engine
