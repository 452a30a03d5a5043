#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"

// The compact's live reflection: a camera renders into a cube map that a material reflects, every frame.
class sa : public platform::Behaviour {
public:
    platform::CubemapRef cubeMap;
    platform::Ref<platform::Camera> cam;
    platform::MaterialRef curmat;

    void Start() override;
    void Update() override;
};
