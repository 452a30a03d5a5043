/*
 * Plain settings for one channel, which NotificationService::Initialize copies field by field into
 * the platform's own channel before registering it.
 */
#pragma once

#include <string>
#include <vector>

// A notification channel the service registers.
struct GameNotificationChannel {
    // The numbers matter, because the service casts them straight to the platform's importance:
    // Popup goes over as 4.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    // Cast by number to the platform's lock screen visibility as well.
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;

    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
};
