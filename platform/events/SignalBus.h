/*
 * Routes a fired value to the callbacks registered for its static type. Every public method goes
 * through Channel, which makes a type's list on first use, so even counting or unsubscribing
 * leaves an empty list behind.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// A bus of typed signals: subscribers receive every fired value of their signal type.
class SignalBus {
public:
    template <class S> EventHandle Subscribe(std::function<void(const S&)> fn) {
        return Channel<S>().Add(std::move(fn));
    }
    // Handles count from 1 separately in each channel, so S must be the type used at Subscribe.
    template <class S> bool Unsubscribe(EventHandle handle) { return Channel<S>().Remove(handle); }
    template <class S> void Fire(const S& signal) { Channel<S>().Invoke(signal); }
    template <class S> std::size_t SubscriberCount() { return Channel<S>().Count(); }

private:
    template <class S> Event<const S&>& Channel() {
        auto& slot = channels_[std::type_index(typeid(S))];
        if (!slot.has_value())
            slot = std::make_shared<Event<const S&>>();
        return *std::any_cast<std::shared_ptr<Event<const S&>>&>(slot);
    }
    std::map<std::type_index, std::any> channels_;
};

} // namespace platform
