/*
 * Declares an `Http` whose lifetime brackets libcurl's global set-up and clean-up.
 */
#pragma once

#include "engine/core/platform.h"

namespace engine {

class CurlHttp : public Http {
 public:
  CurlHttp();
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;
  ~CurlHttp() override;

  Reply send(const Request& request) override;
};

}  // namespace engine
