/*
 * Plays out the phone script. The constructor sorts the background stays, Frame carries out those
 * that are due, and next_ marks the first one still to come. A stay takes no frames: the whole
 * trip happens inside one call, with the wall clock moved on in between.
 */
#include "app/PhoneUse.h"

#include <algorithm>
#include <chrono>

#include "app/PhoneClock.h"
#include "app/PlayReport.h"
#include "framework/core/ZorvFramework.h"
#include "platform/base/Journal.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SimulatedLocalNotifications.h"

namespace app {

PhoneUse::PhoneUse(platform::PhoneScript script, std::ostream& out) : script_(std::move(script)), out_(out) {
    // Frame looks only at the stay at next_, so the stays must be in time order. The stable sort
    // keeps the script's order for equal times.
    std::stable_sort(script_.background.begin(), script_.background.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
}

void PhoneUse::SendNotifications() {
    for (const auto& n : script_.notify) {
        // The delay is in seconds and may have a fraction, so it is cast to the clock's own ticks.
        const auto due = platform::Time::LocalNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                          std::chrono::duration<double>(n.in));
        ZorvFramework::SendNotification(n.title, n.body, due, "", std::nullopt, n.reschedule);
    }
}

void PhoneUse::Frame() {
    // A loop, since several stays can be due on one frame. Skip moves only the wall clock, so a
    // stay of 60 s at 10 does not bring forward one set for 100.
    while (next_ < script_.background.size() && script_.background[next_].at <= platform::Time::unscaledTime) {
        const double duration = script_.background[next_++].duration;
        out_ << "in the background at " << PlayReport::Seconds(platform::Time::unscaledTime) << " s for "
             << PlayReport::Seconds(duration) << " s\n";
        platform::Journal::Record("phone", "Background", {{"for", duration}});
        // The return below mirrors this order: pause ends first, then focus comes back.
        platform::Engine::Focus(false);
        platform::Engine::Pause(true);
        // The app is suspended: no frame runs, the clock moves on and the device shows what comes due.
        PhoneClock::Skip(duration);
        // Done after the skip, so that notifications falling due during the stay are included.
        // Other notification services are left alone.
        if (auto* device = dynamic_cast<platform::SimulatedLocalNotifications*>(&platform::Sdk::Notifications()))
            device->DisplayDueInBackground();
        platform::Journal::Record("phone", "Foreground");
        platform::Engine::Pause(false);
        platform::Engine::Focus(true);
    }
}

} // namespace app
