#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include <curl/curl.h>

#include "platform/net/WebResult.h"

namespace platform {

struct HttpGet {
    std::string url;
    double timeoutSeconds;
    std::size_t maxBodyBytes;
};

// One blocking HTTP GET through libcurl, run on a worker thread; another thread may abort it.
// Redirects are followed here, hop by hop, so that every address is checked against UrlPolicy.
class HttpClient {
public:
    static constexpr int kMaxRedirects = 5;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    WebResult Get(const HttpGet& request);
    // Any thread: the running Get ends at once with a ConnectionError.
    void Abort();

private:
    WebResult Fetch(const std::string& url, long timeoutMs, std::size_t maxBodyBytes, std::string& redirect);

    CURLM* multi_;
    std::atomic<bool> aborted_{false};
};

} // namespace platform
