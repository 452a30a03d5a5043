#pragma once

#include "autoplay/Wipe.h"
#include "platform/engine/GameObject.h"

namespace autoplay {

// A wipe of the cloth over every cleaning spot below `spots`, hidden ones too (they count once shown): the finger
// presses on the handle the touch panel moves and steers the cloth, at most `speed` pixels a frame.
Wipe SpotWipe(platform::GameObject& spots, platform::Ref<platform::GameObject> cloth,
              platform::Ref<platform::GameObject> handle, float speed);

} // namespace autoplay
