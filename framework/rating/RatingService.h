#pragma once

#include "platform/di/DiContainer.h"

// The rate-us prompt.
class RatingService {
public:
    virtual ~RatingService() = default;
    virtual void Initialize() {}
    // True when the rating prompt was opened now.
    virtual bool OnReadyToShowRating(bool) { return false; }
    virtual void ForceShow() {}
};
