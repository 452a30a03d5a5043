#pragma once

#include <vector>

#include "game/mechanics/e_series/ETutorialManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

// The parts the E levels share: their hint manager and their progress bar.
namespace content::scene {

// The level's hint manager on `level`, drawing under `canvas`: one entry per StageStart call, in call order.
ETutorialManager* ETutorial(platform::Transform* level, platform::Transform* canvas,
                            const std::vector<ETutorialManager::POS>& entries);
// An E progress bar near the top of the screen: the returned fill image (empty) sits in its frame, which is the
// image's parent and starts hidden.
platform::Image* EFillBar(platform::Transform* canvas, const std::string& name, platform::Color fill);
// The same bar, returning its frame: for levels that show and hide the bar as a whole.
platform::Transform* EFillBarFrame(platform::Transform* canvas, const std::string& name, platform::Color fill);
// A reference pose for the E camera cuts: a switched-off camera at a local pose under `level` with its field of view.
platform::Camera* EReferenceCamera(const std::string& name, platform::Transform* level, platform::Vector3 position,
                                   platform::Vector3 euler, float fov);

} // namespace content::scene
