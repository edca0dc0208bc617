#include "ads/server/server_communicator.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace TavrinoxStudio {
namespace {

using engine::Http;
using engine::Log;

std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte < 0x80 && std::isalnum(byte)) || kPlainMarks.find(letter) != kPlainMarks.npos) {
      encoded += letter;
    } else {
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

// Bytes that are not UTF-8 become replacement characters.
std::string asUtf8(const std::string& bytes) {
  using nlohmann::json;
  return json::parse(json(bytes).dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string onOneLine(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char letter) { return letter < ' '; }, ' ');
  return text;
}

}  // namespace

ServerCommunicator::ServerCommunicator(const engine::Platform& platform)
    : LINK_BASE(platform.settings.at("ads").value("LINK_BASE", "")),
      http_(platform.http),
      log_(platform.log) {}

std::string ServerCommunicator::GetNetworkIdsJson(std::string_view bundleId,
                                                  std::string_view platform) const {
  const Http::Reply reply =
      send({.url = LINK_BASE + "api/fetch-app-data.php?b_id=" + percentEncoded(bundleId) +
                   "&platform=" + percentEncoded(platform),
            .timeOut = SERVER_REQUEST_TIME_OUT});
  if (!reply.error && !reply.body.empty()) return reply.body;

  // Ordinary messages: the game goes on with its shipped values. Having no server at all is how
  // the game ships, and not even worth a line.
  if (reply.timedOut) log_.info("========== TIME OUT FETCHING JSON ==========");
  log_.write(LINK_BASE.empty() ? Log::Level::Debug : Log::Level::Info,
             "ERROR: Couldn't download the json. " + reply.error.value_or(""));
  return "";
}

std::string ServerCommunicator::SyncAppWithServer(std::string_view appDataJson) const {
  const Http::Reply reply = send(
      {.url = LINK_BASE + "api/push-app-data.php", .form = "data=" + percentEncoded(appDataJson)});
  if (reply.error) throw std::runtime_error("The ad settings were not pushed. " + *reply.error);
  const std::string answer = asUtf8(reply.body);
  log_.info(onOneLine(answer));
  return answer;
}

// Without a base, or without the "/" that ends it, the path's first word would be taken for a
// host, or run into the server's name, and be looked up: the request fails without being sent.
Http::Reply ServerCommunicator::send(const Http::Request& request) const {
  if (LINK_BASE.empty()) return {.error = "LINK_BASE is empty"};
  if (!LINK_BASE.ends_with('/')) return {.error = "LINK_BASE does not end in \"/\""};
  return http_.send(request);
}

}  // namespace TavrinoxStudio
