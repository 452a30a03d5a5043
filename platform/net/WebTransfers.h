#pragma once

#include <functional>

#include "platform/net/HttpClient.h"
#include "platform/net/WebResult.h"

namespace platform {

// The worker threads of requests in flight. Each transfer runs on its own thread and hands its result
// to the main loop; at engine shutdown every transfer is aborted and joined, and none is delivered.
class WebTransfers {
public:
    using Delivery = std::function<void(WebResult)>;

    // Main loop only. `deliver` runs on the main loop, after this call returns.
    static void Start(HttpGet request, bool texture, Delivery deliver);
    static int InFlight();
};

} // namespace platform
