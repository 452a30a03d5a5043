#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/ClipPlayer.h"

namespace platform {

// Plays one clip at a time on its object. Each frame the playing state advances by
// delta × its speed; a Once state stops at its end (or at 0 when running backwards) holding the
// last pose, Loop and PingPong wrap, ClampForever holds the end and keeps playing. Events fire
// once per pass over them, never while paused (speed 0) or stopped.
class Animation : public ClipPlayer {
public:
    // The clip Play() plays; added as a state under its own name.
    AnimationClipRef clip;
    bool playAutomatically = true;
    // Applies to states whose mode is Default, before the clip's own mode.
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(AnimationClipRef clip, const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // Starts the state from where it stands (from its start when it had run to its end) and stops
    // the others; false when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops playing and rewinds; the pose stays where it was.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    // Writes the pose of every playing state at its current time now, firing nothing.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The named state; throws NullReference when there is none.
    AnimationState& operator[](const std::string& name);

    void Start() override;
    void Evaluate(float deltaTime) override;

private:
    AnimationState* Find(const std::string& name);
    const AnimationState* Find(const std::string& name) const;
    void EnsureDefaultClip();
    WrapMode ModeOf(const AnimationState& s) const;
    void Write(AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::string> events_;
};

} // namespace platform
