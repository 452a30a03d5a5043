#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Calls delayed by name (Invoke, InvokeRepeating). Several calls of one name may be pending at once;
// they run after the owner's Update on scaled time and end only when cancelled or the owner is destroyed.
class DelayedCalls {
public:
    explicit DelayedCalls(std::string ownerName = {}) : owner_(std::move(ownerName)) {}
    ~DelayedCalls() { CancelInvoke(); }
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void Invoke(const std::string& name, double delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;
    void SetOwnerName(std::string name) { owner_ = std::move(name); }

    // Runs every call that is due, earliest first (engine frame step).
    static void RunDue();
    static int PendingCount();
    static void Reset();

    struct Call;

private:
    void Add(const std::string& name, double delay, double rate, std::function<void()> fn);
    std::string owner_;
    std::vector<std::weak_ptr<Call>> calls_;
};

} // namespace platform
