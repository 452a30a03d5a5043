#pragma once

namespace platform {

class ClipPlayer;

// The animation phase of the frame: evaluates every live clip player in creation order.
// Its frame hook is installed on first use and again after each engine shutdown.
class AnimationLoop {
public:
    static void Add(ClipPlayer* player);

private:
    static void Run();
    static void Reset();
};

} // namespace platform
