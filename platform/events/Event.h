#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Who registered a handler: an object and a member function, compared by value.
struct HandlerIdentity {
    const void* object = nullptr;
    unsigned char member[2 * sizeof(void*)] = {};
    bool set = false;

    template <class T, class M> static HandlerIdentity Of(const T* object, M member) {
        static_assert(sizeof(M) <= sizeof(HandlerIdentity::member));
        HandlerIdentity id;
        id.object = object;
        std::memcpy(id.member, &member, sizeof(M));
        id.set = true;
        return id;
    }
    bool operator==(const HandlerIdentity& o) const {
        return set && o.set && object == o.object && std::memcmp(member, o.member, sizeof(member)) == 0;
    }
};

using EventHandle = long long;

// Multicast callback list. Invoke runs over a snapshot, so handlers may add or remove during a call.
// An exception thrown by a handler ends the invocation, as with a multicast delegate.
template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;

    EventHandle Add(Fn fn) { return AddEntry(std::move(fn), {}); }

    // The member may belong to a base of the object's class.
    template <class T, class C>
    requires std::is_base_of_v<C, T> EventHandle Add(T* object, void (C::*member)(Args...)) {
        C* target = object;
        return AddEntry([target, member](Args... a) { (target->*member)(a...); }, HandlerIdentity::Of(target, member));
    }

    // Removes one registration of this object and member: the latest added.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    bool Remove(T* object, void (C::*member)(Args...)) {
        auto id = HandlerIdentity::Of(static_cast<C*>(object), member);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->identity == id) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool Remove(EventHandle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->handle == handle) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    explicit operator bool() const { return !entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            e->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Fn fn;
        HandlerIdentity identity;
        EventHandle handle;
    };

    EventHandle AddEntry(Fn fn, HandlerIdentity id) {
        auto e = std::make_shared<Entry>(Entry{std::move(fn), id, ++next_});
        entries_.push_back(e);
        return e->handle;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    EventHandle next_ = 0;
};

} // namespace platform
