/*
 * Runs a GET as a chain of single transfers. Get checks each address with UrlPolicy, gives Fetch
 * the time still left, and repeats while Fetch hands back a redirect address. Fetch drives one
 * curl handle on the shared multi handle, gathers the body through Append, and maps the outcome to
 * a WebResult. Abort sets a flag and wakes the wait from another thread.
 */
#include "platform/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "platform/net/UrlPolicy.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Body {
    std::string data;
    std::size_t limit;
    bool overflow = false;
};

// Curl's write callback. Returning fewer bytes than it was given makes curl stop the transfer with
// a write error; the flag lets Fetch tell this from other failures.
std::size_t Append(char* chunk, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body->data.size() + bytes > body->limit) {
        body->overflow = true;
        return 0;
    }
    body->data.append(chunk, bytes);
    return bytes;
}

WebResult Failure(WebResultKind kind, std::string error, long code = 0) {
    WebResult r;
    r.result = kind;
    r.error = std::move(error);
    r.responseCode = code;
    return r;
}

} // namespace

HttpClient::HttpClient() : multi_(curl_multi_init()) {
    if (!multi_)
        throw std::runtime_error("curl could not start a transfer");
}

// No Get may be running and no Abort may follow, as both use the multi handle.
HttpClient::~HttpClient() {
    curl_multi_cleanup(multi_);
}

void HttpClient::Abort() {
    // The flag is set before the wakeup so that the woken loop sees it. It is not cleared again,
    // so later Gets on this client fail too.
    aborted_ = true;
    curl_multi_wakeup(multi_);
}

WebResult HttpClient::Get(const HttpGet& request) {
    // One deadline covers all hops: after 3 s spent on a first hop, a 10 s request leaves 7 s for
    // the next.
    const auto deadline = Clock::now() + std::chrono::duration<double>(request.timeoutSeconds);
    std::string url = request.url;
    for (int hop = 0;; ++hop) {
        if (auto refusal = UrlPolicy::Refusal(url))
            return Failure(WebResultKind::ConnectionError, *refusal);
        // Less than a millisecond rounds down to 0 and ends here, which matters because curl takes
        // a timeout of 0 as no limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Failure(WebResultKind::ConnectionError, "request timed out: " + request.url);
        std::string redirect;
        WebResult result = Fetch(url, static_cast<long>(left), request.maxBodyBytes, redirect);
        if (redirect.empty())
            return result;
        // Hops count from 0, so five redirects are followed and a sixth fails, with that
        // response's status kept.
        if (hop == kMaxRedirects)
            return Failure(WebResultKind::ConnectionError,
                           "too many redirects (more than " + std::to_string(kMaxRedirects) + "): " + request.url,
                           result.responseCode);
        url = std::move(redirect);
    }
}

WebResult HttpClient::Fetch(const std::string& url, long timeoutMs, std::size_t maxBodyBytes, std::string& redirect) {
    std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        return Failure(WebResultKind::ConnectionError, "curl could not start a transfer");
    CURL* h = easy.get();
    Body body{{}, maxBodyBytes};
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for timeouts, as needed on a worker thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // No proxy from the environment: the request goes straight to the checked host.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses a body whose declared length is over the limit; Append covers bodies that declare
    // none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);

    curl_multi_add_handle(multi_, h);
    int running = 1;
    while (!aborted_) {
        curl_multi_perform(multi_, &running);
        if (!running)
            break;
        // Sleeps until there is socket activity, a wakeup from Abort, or one second has passed.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Stays CURLE_OK if no completion message was queued, as can happen on an abort, so the abort
    // is tested before this code is used.
    CURLcode code = CURLE_OK;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == h)
            code = message->data.result;
    // The handle must leave the multi handle before the unique_ptr cleans it up.
    curl_multi_remove_handle(multi_, h);
    if (aborted_)
        return Failure(WebResultKind::ConnectionError, "request aborted: " + url);

    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Tested ahead of the general error, since an overflow in Append would otherwise be reported
    // as a write error.
    if (body.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return Failure(WebResultKind::DataProcessingError,
                       "response body exceeds " + std::to_string(maxBodyBytes) + " bytes: " + url, status);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Failure(WebResultKind::ConnectionError, "request timed out: " + url + " (" + detail + ")", status);
    if (code != CURLE_OK)
        return Failure(WebResultKind::ConnectionError,
                       std::string(curl_easy_strerror(code)) + ": " + (detail[0] ? detail : url.c_str()), status);

    // Curl does not follow redirects unless told to, so it offers the target as an absolute URL.
    // The text belongs to the handle and is copied before the handle goes.
    char* location = nullptr;
    if (status >= 300 && status < 400 && curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        redirect = location;
    WebResult result;
    result.responseCode = status;
    result.downloadHandler.text = std::move(body.data);
    // A 3xx without a redirect target, such as 304, counts as a success; an error status still
    // keeps its body.
    if (status >= 400) {
        result.result = WebResultKind::ProtocolError;
        result.error = "HTTP error " + std::to_string(status) + ": " + url;
    } else {
        result.result = WebResultKind::Success;
    }
    return result;
}

} // namespace platform
