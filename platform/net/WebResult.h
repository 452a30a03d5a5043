#pragma once

#include <memory>
#include <string>

#include "platform/net/DecodedImage.h"

namespace platform {

enum class WebResultKind { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// What a request received: the body as text and, for a texture request that succeeded, the picture.
struct DownloadHandler {
    std::string text;
    std::shared_ptr<const DecodedImage> texture;
};

struct WebResult {
    WebResultKind result = WebResultKind::InProgress;
    // The HTTP status of the last answer; 0 when none came.
    long responseCode = 0;
    // Empty on success.
    std::string error;
    DownloadHandler downloadHandler;
};

} // namespace platform
