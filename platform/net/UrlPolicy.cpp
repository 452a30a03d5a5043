/*
 * Decides whether a URL may be requested: Refusal returns a reason, or nullopt when the URL is
 * http or https with a loopback host. Curl's own parser splits the URL. Host names are not looked
 * up, so a name other than localhost is refused wherever it points.
 */
#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <memory>

#include <curl/curl.h>

namespace platform {

namespace {

using Url = std::unique_ptr<CURLU, void (*)(CURLU*)>;

// Curl allocates the text, so it is copied and released with curl_free.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

std::string Lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

} // namespace

std::optional<std::string> UrlPolicy::Refusal(const std::string& url) {
    if (url.find("://") == std::string::npos)
        return "not an http or https URL: '" + url + "'";
    Url parsed(curl_url(), curl_url_cleanup);
    if (!parsed)
        return "out of memory parsing '" + url + "'";
    // The flag lets curl parse schemes it does not support, so that they reach the clearer message
    // below.
    if (CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
        code != CURLUE_OK)
        return "malformed URL '" + url + "': " + curl_url_strerror(code);
    auto scheme = Lower(Part(parsed.get(), CURLUPART_SCHEME).value_or(""));
    if (scheme != "http" && scheme != "https")
        return "unsupported URL scheme '" + scheme + "' (only http and https): '" + url + "'";
    auto host = Lower(Part(parsed.get(), CURLUPART_HOST).value_or(""));
    if (!IsLoopback(host))
        return "host '" + host + "' is off this device; only loopback hosts may be reached: '" + url + "'";
    return std::nullopt;
}

} // namespace platform
