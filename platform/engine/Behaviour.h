#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/routine/DelayedCalls.h"
#include "platform/routine/RoutineRunner.h"

namespace platform {

class Collider;
struct Collision;

// A scripted component: receives the lifecycle and frame callbacks while its object is active and it is enabled.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Lower runs first within a phase (the framework's entry object first, its handler last).
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    // Runs the routine at once to its first wait; on an inactive object it logs an error and starts nothing.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    void Invoke(const std::string& name, double delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn);
    void CancelInvoke() { calls_.CancelInvoke(); }
    void CancelInvoke(const std::string& name) { calls_.CancelInvoke(name); }
    bool IsInvoking() const { return calls_.IsInvoking(); }
    bool IsInvoking(const std::string& name) const { return calls_.IsInvoking(name); }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    long order_ = 0;
    RoutineRunner routines_;
    DelayedCalls calls_;
};

} // namespace platform
