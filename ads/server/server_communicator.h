#pragma once

#include "engine/core/platform.h"

namespace TavrinoxStudio {

// The two exchanges with the ad-configuration server. Both block.
class ServerCommunicator {
 public:
  static constexpr double SERVER_REQUEST_TIME_OUT = 4.0;

  explicit ServerCommunicator(const engine::Platform& platform);

  // The whole reply, or "" once the failure has been logged.
  std::string GetNetworkIdsJson(std::string_view bundleId, std::string_view platform) const;
  // The server's answer. A failure throws a std::runtime_error.
  std::string SyncAppWithServer(std::string_view appDataJson) const;

  // Empty where there is no server. One that does not end in "/" is no base, and fails each
  // request.
  const std::string LINK_BASE;

 private:
  engine::Http::Reply send(const engine::Http::Request& request) const;

  engine::Http& http_;
  engine::Log& log_;
};

}  // namespace TavrinoxStudio
