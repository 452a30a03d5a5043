/*
 * Blinks a piece through Coloring, which schedules itself again until DefaultColor clears Islife.
 * Start must run first, since it reads the colour that is later restored.
 */
#include "game/mechanics/ea_gg_series/candy/Piececoloringea.h"

#include "game/mechanics/ea_gg_series/candy/Eamanager_squid.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

using namespace platform;

void Piececoloringea::Start() {
    Mycolor = GetComponent<Renderer>()->material()->color();
}

void Piececoloringea::ChangeColor() {
    CancelInvoke("Coloring");
    Invoke("Coloring", 0.5, [this] { Coloring(); });
}

void Piececoloringea::Coloring() {
    if (!Islife)
        return;
    auto material = GetComponent<Renderer>()->material();
    Color toward = Iscolor ? Mycolor : Eamanager_squid::ea_squid->Transcolor;
    Iscolor = !Iscolor;
    // Each step covers half the remaining way: a channel at 1 heading for 0 goes to 0.5, and the
    // step back toward 1 gives 0.75.
    material->SetColor(Color::Lerp(material->color(), toward, 0.5f));
    Invoke("Coloring", 0.3, [this] { Coloring(); });
}

void Piececoloringea::DefaultColor() {
    Islife = false;
    CancelInvoke("Coloring");
    GetComponent<Renderer>()->material()->SetColor(Mycolor);
}
