#pragma once

namespace platform {

// How AddForce and AddTorque read their vector: a force over the next step or an instant change, with or without
// the body's mass (or inertia).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace platform
