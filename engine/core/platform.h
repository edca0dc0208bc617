// Everything through which the game reaches the outside. Tests hand in their own.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Clip;

class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };

  virtual ~Log() = default;
  virtual void write(Level level, std::string_view line) = 0;

  void debug(std::string_view line) { write(Level::Debug, line); }
  void info(std::string_view line) { write(Level::Info, line); }
  void warning(std::string_view line) { write(Level::Warning, line); }
  void error(std::string_view line) { write(Level::Error, line); }
};

class SoundOut {
 public:
  using Voice = int;

  virtual ~SoundOut() = default;
  virtual Voice play(const Clip& clip, float volume, bool loop) = 0;
  // Does nothing once the voice has ended.
  virtual void stop(Voice voice) = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  virtual void open(const std::string& url) = 0;
};

// Whole files that outlast the process. A failure throws std::runtime_error.
class DataFolder {
 public:
  virtual ~DataFolder() = default;
  virtual std::string pathOf(std::string_view file) const = 0;
  // Nothing if there is no such file.
  virtual std::optional<std::string> read(std::string_view file) const = 0;
  // Leaves either the old text or the new, whenever the process dies.
  virtual void write(std::string_view file, std::string_view text) = 0;
  // Renames a file that makes no sense, so that the next write does not destroy it.
  virtual void moveAside(std::string_view file) = 0;
};

// Speaks http and https only, and verifies certificates.
class Http {
 public:
  struct Request {
    std::string url;
    std::optional<std::string> form;  // encoded fields, which make it a POST
    std::optional<double> timeOut;    // in seconds, for the whole exchange
    std::size_t mostBytes = 1 << 20;  // a longer reply is an error
  };
  // The whole body or an error, never a part of the body.
  struct Reply {
    std::string body;
    std::optional<std::string> error;
    bool timedOut = false;
  };

  virtual ~Http() = default;
  // Sleeps until the exchange is over.
  virtual Reply send(const Request& request) = 0;
};

struct Platform {
  Log& log;
  SoundOut& sound;
  Links& links;
  DataFolder& data;
  Http& http;
  const nlohmann::json& settings;
};

}  // namespace engine
