#pragma once

#include "platform/tasks/Task.h"

// The app platform's event analytics back-end.
class PlatformAppWrapper {
public:
    // Completes when the app platform is ready.
    static platform::Task<bool> Init();
};
