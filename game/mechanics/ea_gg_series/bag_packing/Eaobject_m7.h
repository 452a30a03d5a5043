#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

// One bag packing item: pressed, it goes into the hand; it remembers its first pose for the throw-back and the
// catch zone, and gets its physics back while another item is carried, a packed one too.
class Eaobject_m7 : public platform::Behaviour {
public:
    // Authored.
    bool Selected = false;
    int SelectedIndex = 1;

    // Run time.
    platform::Vector3 Firstpos{0, 0, 0};
    platform::Vector3 Firseular{0, 0, 0};
    bool Islife = true;
    // Taken by the bag: never picked again, even while it flies to its bag point.
    bool packed = false;

    void Start() override;
    void OnMouseDown() override;

private:
    void MyControl();
};
