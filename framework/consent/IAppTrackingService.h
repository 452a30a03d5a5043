#pragma once

#include "framework/common/FrameworkTypes.h"
#include "platform/tasks/Task.h"

// The platform's tracking permission, asked once and kept.
class IAppTrackingService {
public:
    virtual ~IAppTrackingService() = default;
    virtual int DidShowAppTracking() const = 0;
    virtual AppTrackingResult trackingResult() const = 0;
    virtual platform::Task<AppTrackingResult> Init() = 0;
};
