#pragma once

#include "framework/common/FrameworkTypes.h"

// The platform's tracking permission.
class IAppTrackingService {
public:
    virtual ~IAppTrackingService() = default;
};

class AppTrackingService : public IAppTrackingService {};
