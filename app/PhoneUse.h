#pragma once

#include <cstddef>
#include <ostream>

#include "platform/sdk/PhoneScript.h"

namespace app {

// What the person does with the phone during `play`, as the services file's "phone" section says: sending the
// app to the background and back, and the notifications the app asks for once the game has loaded.
class PhoneUse {
public:
    PhoneUse(platform::PhoneScript script, std::ostream& out);
    void SendNotifications();
    // After each frame: a background stay whose time has come happens now.
    void Frame();

private:
    platform::PhoneScript script_;
    std::ostream& out_;
    std::size_t next_ = 0;
};

} // namespace app
