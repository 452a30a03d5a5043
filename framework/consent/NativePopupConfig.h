/*
 * Holds one set of popup texts, a title, a message and two button labels, and the config class
 * that carries it.
 */
#pragma once

#include <string>

struct PopupData {
    std::string title;
    std::string message;
    std::string grantedText;
    std::string deniedText;
};

enum class PopupType { Mock = 0, NativeAppTracking = 1 };

// The texts of a mock terms popup.
class NativePopupConfig {
public:
    NativePopupConfig();
    NativePopupConfig(const std::string& mockOkButton, const std::string& mockDenyButton);

    PopupData MockPopup;
};
