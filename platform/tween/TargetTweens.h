#pragma once

namespace platform {

// Operations on the top-level tweens of a target (the transform, material, image... that was
// tweened, or what SetTarget named); each returns how many tweens it reached.
int DOKill(const void* target, bool complete = false);
int DOComplete(const void* target);
int DOPause(const void* target);
int DOPlay(const void* target);
int DORestart(const void* target);

} // namespace platform
