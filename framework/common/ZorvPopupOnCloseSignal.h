#pragma once

#include "platform/engine/Object.h"

class ZorvPopup;

// Fired by a popup when it closes.
struct ZorvPopupOnCloseSignal {
    platform::Ref<::ZorvPopup> ZorvPopup;
    explicit ZorvPopupOnCloseSignal(::ZorvPopup* zorvPopup);
};
