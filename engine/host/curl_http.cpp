/*
 * Sends one HTTP request per call through libcurl and waits for the outcome. `send` makes a fresh
 * handle, sets its options, runs the transfer and lets `receive` gather the body up to a limit. A
 * failure that curl reports comes back as text in the reply.
 */
#include "engine/host/curl_http.h"

#include <curl/curl.h>

#include <array>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;

struct Download {
  std::size_t mostBytes;
  std::string body;
  bool tooLong = false;
};

// Taking less than was offered ends the transfer.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, 2 more fit and 3 are too many.
  download.tooLong = count > download.mostBytes - download.body.size();
  if (download.tooLong) return 0;
  download.body.append(bytes, count);
  return count;
}

}  // namespace

CurlHttp::CurlHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }
CurlHttp::~CurlHttp() { curl_global_cleanup(); }

// A missing time-out becomes 0, which curl takes as no limit; 2.5 seconds become 2500
// milliseconds. A status of 400 or above counts as a failure.
Http::Reply CurlHttp::send(const Request& request) {
  Download download{request.mostBytes};
  std::array<char, CURL_ERROR_SIZE> detail{};
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);

  // Nothing is sent unless every option was accepted.
  CURLcode result = curl ? CURLE_OK : CURLE_FAILED_INIT;
  const auto set = [&](CURLoption option, auto value) {
    if (result == CURLE_OK) result = curl_easy_setopt(curl.get(), option, value);
  };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_TIMEOUT_MS, std::lround(request.timeOut.value_or(0) * 1000));
  // Without this, a name server that hangs is waited for even after the time-out.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, detail.data());
  set(CURLOPT_WRITEFUNCTION, &receive);
  set(CURLOPT_WRITEDATA, &download);
  // Setting this makes the request a POST. Curl does not copy the text, so the form must outlive
  // the transfer.
  if (request.form) set(CURLOPT_POSTFIELDS, request.form->c_str());
  if (result == CURLE_OK) result = curl_easy_perform(curl.get());

  if (result == CURLE_OK) return {.body = std::move(download.body)};
  // Tested first, because curl itself would only report a failed write.
  if (download.tooLong) {
    return {.error = "The reply is longer than " + std::to_string(request.mostBytes) + " bytes"};
  }
  return {.error = detail.front() ? detail.data() : curl_easy_strerror(result),
          .timedOut = result == CURLE_OPERATION_TIMEDOUT};
}

}  // namespace engine
