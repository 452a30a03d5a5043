#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {

// Emission and lifetimes of particles (nothing is drawn). Plays by itself when its object becomes active
// if main.playOnAwake; stops and clears when it becomes inactive. Play, Stop and Clear reach the systems
// of active children too unless told otherwise.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        Color startColor = Color::white();
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5;
        float startSize = 1;
        float startSpeed = 5;
        float simulationSpeed = 1;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10; // particles per second while emitting
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    // Stops emitting; particles already out live their lifetime.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    // Seconds since the last start of a cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Every particle emitted since creation (Emit calls and emission over time).
    long emittedCount() const { return emitted_; }
    int playCount() const { return plays_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F> void ForSystems(bool withChildren, F&& fn);
    void Spawn(int count);
    State state_ = State::Stopped;
    float time_ = 0;
    float pending_ = 0;
    long emitted_ = 0;
    int plays_ = 0;
    std::vector<float> ages_;
};

} // namespace platform
