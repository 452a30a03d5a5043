#pragma once

#include "platform/engine/Component.h"

// One end of an ADM3 cut: the first cut joins points 1 and 2, the second 3 and 4. Its first child is the
// point's visible marker.
class TouchPointsADM3 : public platform::Component {
public:
    // Authored.
    int index = 0;

    // Run time.
    bool isTouched = false;
};
