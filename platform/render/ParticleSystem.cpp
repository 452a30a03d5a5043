/*
 * Simulates particles as a plain list of ages: Update ages them, drops the expired ones, emits new
 * ones and then advances the cycle time. Play, Stop and Pause switch the state that Update reads,
 * whereas Emit adds particles in any state. Emission over time and Emit both go through Spawn,
 * which keeps the running total.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"

namespace platform {

// This system is kept even when its own object is inactive; children on inactive objects are
// skipped.
template <class F> void ParticleSystem::ForSystems(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (auto& ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps.Get() == this || ps->gameObject()->activeInHierarchy())
            fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        // Only a start from Stopped rewinds; resuming from Paused keeps the cycle time and the
        // fractional particle.
        if (ps.state_ == State::Stopped) {
            ps.time_ = 0;
            ps.pending_ = 0;
        }
        ps.state_ = State::Playing;
        ++ps.plays_;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.state_ = State::Stopped; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing)
            ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0)
        return;
    ages_.insert(ages_.end(), count, 0.f);
    emitted_ += count;
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emission.enabled && (main.loop || time_ < main.duration);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    ages_.clear();
}

void ParticleSystem::Update() {
    if (state_ == State::Paused)
        return;
    float dt = static_cast<float>(Time::deltaTime) * main.simulationSpeed;
    for (float& a : ages_)
        a += dt;
    std::erase_if(ages_, [this](float a) { return a >= main.startLifetime; });
    // Ageing comes before this check, so the particles of a stopped system still die off.
    if (state_ != State::Playing)
        return;
    if (isEmitting()) {
        // Carries the fraction over between frames: at 10 per second and dt 0.25, 2.5 gives 2
        // particles and leaves 0.5, so the next such frame gives 3.
        pending_ += emission.rateOverTime * dt;
        int n = static_cast<int>(std::floor(pending_));
        pending_ -= static_cast<float>(n);
        Spawn(n);
    }
    time_ += dt;
    // Keeps the overshoot: 5.25 in a 5-second loop becomes 0.25. Without looping, the system stays
    // Playing until its last particle is gone.
    if (main.loop && main.duration > 0 && time_ >= main.duration)
        time_ = std::fmod(time_, main.duration);
    else if (!main.loop && time_ >= main.duration && ages_.empty())
        state_ = State::Stopped;
}

} // namespace platform
