#pragma once

#include <stdexcept>

#include "ads/app_data.h"

namespace TavrinoxStudio {

class MalformedReply : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data with the server's reply laid over it. It works on a copy, so that a MalformedReply
// half way through leaves the caller's values whole.
AppData withReply(AppData data, std::string_view replyText);

}  // namespace TavrinoxStudio
