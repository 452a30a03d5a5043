#pragma once

#include <string>

#include "game/mechanics/shared/FillBarAMCH1.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Image.h"

// The parts most level objects share: their camera, their own canvas with a touch panel, the A series' bar and
// the hint hands.
namespace content::scene {

// The scene's main camera, which the level moves; one is made under the level, at the given pose, when the
// scene has none (a level built on its own).
platform::Transform* LevelCamera(platform::Transform* level, const std::string& name, platform::Vector3 position,
                                 platform::Vector3 euler);
// The level's own overlay canvas, scaled from 1080 x 1920 and below the game's screens, so their buttons stay on
// top of the level's touch panel.
platform::Transform* LevelCanvas(platform::Transform* level, const std::string& name);
// A clear full-screen rectangle that takes the pointer: add the level's touch components to it.
platform::GameObject* TouchPanel(platform::Transform* canvas, const std::string& name = "TouchPanel");
// The A series' level bar, empty, near the top of the screen.
FillBarAMCH1* LevelFillBar(platform::Transform* canvas, platform::Color fill);
// LevelFillBar in two steps, for another kind of bar (AMech2's FillBarMCH2A): the bar's object, then the images
// of the bar added on it.
platform::GameObject* LevelBarObject(platform::Transform* canvas);
void WireLevelBar(FillBar& bar, platform::Color fill);
// The images of the level bar, added under its object: a dark background and the empty fill.
struct LevelBarImages {
    platform::Image* background;
    platform::Image* fill;
};
LevelBarImages AddLevelBarImages(platform::Transform* bar, platform::Color fill);
// The empty horizontal fill of a bar, added under the bar's frame.
platform::Image* BarFill(platform::Transform* frame, platform::Color fill);
// A hint hand at an anchored position, hidden until the level shows it.
platform::GameObject* HintHand(const std::string& name, platform::Transform* parent, platform::Vector2 at);

} // namespace content::scene
