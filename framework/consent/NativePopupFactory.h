/*
 * Stores the dialog's texts by value at construction; no dialog is created until Initialize hands
 * them to the bridge in the order title, message, granted, denied.
 */
#pragma once

#include <string>

#include "framework/consent/iOSNativePopup.h"

// Creates a native two-button dialog's bridge with its texts.
class NativePopupFactory {
public:
    NativePopupFactory(std::string title, std::string message, std::string granted, std::string denied)
        : _title(std::move(title)), _message(std::move(message)), _granted(std::move(granted)),
          _denied(std::move(denied)) {}
    void Initialize() { iOSNativePopup::Create(_title, _message, _granted, _denied); }

private:
    std::string _title, _message, _granted, _denied;
};
