#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

// The materials the debug colour picker can recolour, with the object each belongs to.
class MaterialPickerScript : public platform::Behaviour {
public:
    struct MyMaterialSettings {
        std::string name;
        platform::Ref<platform::GameObject> _object;
        platform::MaterialRef _mat;
    };

    std::vector<MyMaterialSettings> _mymaterialsettings;
};
