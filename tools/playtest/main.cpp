/*
 * Reads commands from standard input until it ends and prints one line of JSON for each, all
 * played on a single game.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/host/folders.h"
#include "tools/playtest/commands.h"

int main(int argc, char** argv) {
  using namespace pindlebox;

  HeadlessGame::Options options;
  std::string dataFolder;
  PlayStyle style;
  CLI::App app(
      "Runs the game with no window and no waiting. Reads one command a line, and answers each\n"
      "with one line of JSON:\n"
      "  load SCENE, wait SECONDS, press X Y, move X Y, release,\n"
      "  look, events, shot FILE, finish [DIR]");
  app.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
  app.add_option("--data-dir", dataFolder, "Keep what the game stores here")->type_name("DIR");
  app.add_option("--variant", style.variant, "Prefer the walkthroughs called SCENE.NAME")
      ->type_name("NAME");
  app.add_flag("--hurried", style.hurried,
               "Let finish make each gesture the moment its item answers it");
  CLI11_PARSE(app, argc, argv);

  try {
    // Declared before the game, which holds a pointer to it, so that it is destroyed after it.
    DiskFolder disk(dataFolder);
    if (!dataFolder.empty()) options.data = &disk;
    HeadlessGame game(options);
    for (std::string line; std::getline(std::cin, line);) {
      // Invalid UTF-8 is replaced rather than thrown on; a throw here is outside obey() and would
      // end the run.
      constexpr auto kLenient = nlohmann::json::error_handler_t::replace;
      // endl flushes, so a program at the other end of a pipe gets each answer before it sends the
      // next command.
      std::cout << obey(game, line, style).dump(-1, ' ', false, kLenient) << std::endl;
    }
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
}
