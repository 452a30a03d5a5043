#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/WebResult.h"
#include "platform/tasks/Task.h"

namespace platform {

// An HTTP GET of text or of a texture. Copies share one request: send it once, read it from any copy.
class WebRequest {
public:
    static WebRequest Get(std::string url);
    // The body is decoded to RGBA pixels; an undecodable one is a DataProcessingError.
    static WebRequest GetTexture(std::string url);

    // Real seconds for the whole request, redirects included.
    double timeout = 10;
    // A longer body ends the transfer and fails the request with a DataProcessingError.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;

    // Starts the request; its task completes on the main loop, never within this call. Throws if already sent.
    Task<WebResult> SendWebRequest();

    const std::string& url() const { return url_; }
    bool isDone() const { return shared_->result.result != WebResultKind::InProgress; }
    WebResultKind result() const { return shared_->result.result; }
    long responseCode() const { return shared_->result.responseCode; }
    const std::string& error() const { return shared_->result.error; }
    const DownloadHandler& downloadHandler() const { return shared_->result.downloadHandler; }

private:
    struct Shared {
        bool sent = false;
        WebResult result;
        CompletionSource<WebResult> source;
    };

    WebRequest(std::string url, bool texture);

    std::string url_;
    bool texture_;
    std::shared_ptr<Shared> shared_;
};

} // namespace platform
