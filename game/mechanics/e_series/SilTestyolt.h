#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The E re-armable drag panel on its own pointer panel (compact repair; turn, razor and clean): StartMove gives it
// the next tool, StopMove closes it.
class SilTestyolt : public TouchLimit {
public:
    static platform::Ref<SilTestyolt> _instance;

    SilTestyolt();
    void Awake() override;
};
