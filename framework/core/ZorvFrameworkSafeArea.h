/*
 * Keeps the options, the last seen screen state and the simulated areas of a component that refits
 * its panel when the screen changes. Update calls Refresh each time, and the Last fields let it
 * return early when nothing differs.
 */
#pragma once

#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

// Fits a user-interface panel to the screen's safe area and follows its changes.
class ZorvFrameworkSafeArea : public platform::Behaviour {
public:
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

    // With an axis switched off, the panel spans the full screen along it.
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
    platform::Ref<platform::RectTransform> Panel;
    platform::Rect LastSafeArea{0, 0, 0, 0};
    // Zero matches no screen with a real size, so the first Refresh on one gets past the
    // comparison.
    std::array<int, 2> LastScreenSize{0, 0};
    platform::ScreenOrientation LastOrientation = platform::ScreenOrientation::AutoRotation;
    // Shared by all instances and read only in the editor.
    static SimDevice Sim;

    // Simulated areas are fractions of the screen size, portrait first and landscape second;
    // GetSafeArea scales them to pixels.
    static constexpr std::array<platform::Rect, 2> NSA_iPhoneX{
        platform::Rect{0, 0.04187192f, 1, 0.9039409f}, platform::Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}};
    static constexpr std::array<platform::Rect, 2> NSA_iPhoneXsMax{
        platform::Rect{0, 0.03794643f, 1, 0.9129464f},
        platform::Rect{0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};
    static constexpr std::array<platform::Rect, 2> NSA_Pixel3XL_LSL{platform::Rect{0, 0, 1, 0.94222975f},
                                                                    platform::Rect{0, 0, 0.94222975f, 1}};
    static constexpr std::array<platform::Rect, 2> NSA_Pixel3XL_LSR{platform::Rect{0, 0, 1, 0.94222975f},
                                                                    platform::Rect{0.05777027f, 0, 0.94222975f, 1}};

    void Awake() override;
    void Update() override { Refresh(); }
    void Refresh();
    platform::Rect GetSafeArea() const;
    void ApplySafeArea(platform::Rect r);
};
