#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

#include "platform/base/Log.h"

// Reports waiting for a back-end that is not ready yet. A back-end that never becomes ready must not grow
// the queue for the whole run: past the cap the oldest report goes, with one warning until the queue drains.
template <class T> class CappedQueue {
public:
    static constexpr std::size_t Cap = 1000;

    explicit CappedQueue(std::string owner) : owner_(std::move(owner)) {}

    void Enqueue(T item) {
        if (items_.size() >= Cap) {
            items_.pop_front();
            if (!warned_)
                platform::Log::Warning("[ZorvFramework] " + owner_ +
                                       " queue is full; the oldest pending events are dropped.");
            warned_ = true;
        }
        items_.push_back(std::move(item));
    }
    // Hands every queued report to fn, oldest first, and empties the queue.
    template <class F> void Drain(F fn) {
        auto items = std::move(items_);
        Clear();
        for (auto& item : items)
            fn(item);
    }
    void Clear() {
        items_.clear();
        warned_ = false;
    }
    std::size_t Count() const { return items_.size(); }

private:
    std::string owner_;
    std::deque<T> items_;
    bool warned_ = false;
};
