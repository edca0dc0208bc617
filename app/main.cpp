/*
 * Reads the command line, builds the baked content, the host's devices and a world on top of them,
 * loads the first scene and hands over to the main loop. An exception thrown anywhere in play()
 * ends in main() as one line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/content.h"
#include "engine/host/console_log.h"
#include "engine/host/curl_http.h"
#include "engine/host/folders.h"
#include "engine/host/heap.h"
#include "engine/host/main_loop.h"
#include "engine/scene_file/settings_file.h"
#include "shell/scene_names.h"

namespace {

using namespace engine;
using namespace pindlebox;

struct Options {
  std::string scene{kSplashScene};
  std::string settings;
  std::string dataFolder;
  bool verbose = false;
};

void play(const Options& options) {
  tuneHeapForPictures();
  Content content;
  // The overrides go in before the world is given the settings, so that the first scene already
  // starts with the merged values.
  if (!options.settings.empty()) overrideSettings(content.settings, options.settings);
  if (!content.scenes.has(options.scene)) {
    throw std::runtime_error("unknown scene " + inQuotes(options.scene));
  }

  ConsoleLog log(options.verbose);
  Window window("Pindlebox Cakes");
  Painter painter(window.renderer(), content.assets, log);
  Mixer mixer(content.assets, log);
  BrowserLinks links(log);
  DiskFolder data(options.dataFolder.empty() ? userDataFolder(kProgramName).string()
                                             : options.dataFolder);
  CurlHttp http;

  // Locals are destroyed in reverse order, so the world goes before the log, devices and content
  // that it is given here. The seed is drawn anew for each run.
  World world({log, mixer, links, data, http, content.settings}, content.scenes,
              std::random_device()());
  world.onEvent = [&](std::string_view kind, std::string_view name) {
    log.debug(std::string(kind) + ' ' + std::string(name));
  };
  world.loadScene(options.scene);
  world.step();
  // A count of 0 after the first step ends the program with an error instead of entering the loop
  // without a scene.
  if (world.scenesLoaded() == 0) throw std::runtime_error("the first scene cannot be loaded");
  MainLoop(world, window, painter, mixer).run();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Pindlebox Cakes: bake, decorate and eat three make-up kit cakes.");
  app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  app.add_option("--settings", options.settings, "Lay these settings over the shipped ones")
      ->type_name("FILE");
  app.add_option("--data-dir", options.dataFolder, "Keep what the game stores here")
      ->type_name("DIR");
  app.add_flag("--verbose", options.verbose, "Log debug lines too");
  // The macro returns from main() by itself after --help or a parse error, so play() only sees
  // options that were parsed.
  CLI11_PARSE(app, argc, argv);

  try {
    play(options);
  } catch (const std::exception& failure) {
    std::cerr << kProgramName << ": " << failure.what() << '\n';
    return 1;
  }
}
