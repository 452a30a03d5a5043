/*
 * Tints the object's material once at start; without a renderer nothing happens.
 */
#include "game/mechanics/e_series/colour_mix/E10Color.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

void E10Color::Start() {
    if (auto renderer = GetComponent<platform::Renderer>())
        renderer->material()->SetColor(myColor);
}
