/*
 * Journals each advertising identifier request and answers it through the mailbox, with the
 * scripted identifier and tracking flag on success, or an empty identifier, false and the error
 * message on failure.
 */
#include "platform/sdk/SimulatedAdvertisingId.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.advertisingId";
}

SimulatedAdvertisingId::SimulatedAdvertisingId() : mail_(kSource) {}

bool SimulatedAdvertisingId::Request(Callback callback) {
    Journal::Record(kSource, "Request");
    mail_.Reply(
        Sdk::Script().advertisingId.answer, "Answer",
        [callback] {
            // Read when the answer runs, so script changes made after the request still count.
            const auto& s = Sdk::Script().advertisingId;
            callback(s.id, s.trackingEnabled, "");
        },
        [callback](int, const std::string& message) { callback("", false, message); });
    return true;
}

} // namespace platform
