/*
 * Pulses the renderer's colour with a timer that re-arms itself, first firing 0.5 s after Start.
 */
#include "game/mechanics/ea_gg_series/eye_pencil/Eyescoloringeam4.h"

#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

using namespace platform;

void Eyescoloringeam4::Start() {
    Mycolor = GetComponent<Renderer>()->material()->color();
    Invoke("ColoringT", 0.5, [this] { ColoringT(); });
}

void Eyescoloringeam4::ColoringT() {
    bool wasSet = Iscolor;
    Iscolor = !Iscolor;
    auto material = GetComponent<Renderer>()->material();
    // Each step starts from the current colour: a channel at 1 drawn toward 0 becomes 0.7, then
    // 0.79 on the way back.
    material->SetColor(Color::Lerp(material->color(), wasSet ? Mycolor : Eamanager_pencil::Ea->Eyescolor, 0.3f));
    Invoke("ColoringT", 0.3, [this] { ColoringT(); });
}
