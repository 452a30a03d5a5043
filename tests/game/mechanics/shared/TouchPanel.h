#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace mechanics_testing {

// A main camera looking straight down from 10 above the origin, over a 4 × 4 ground on layer 8 whose top is y 0.
inline platform::Camera* GroundView() {
    auto* cameraObject = platform::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    auto* ground = platform::GameObject::Create("Ground");
    ground->SetLayer(8);
    ground->transform()->SetPosition({0, -0.05f, 0});
    ground->AddComponent<platform::BoxCollider>()->size = {4, 0.1f, 4};
    return cameraObject->AddComponent<platform::Camera>();
}

// A full-screen pointer panel carrying T.
template <class T> T* FullScreenPanel() {
    auto* canvas = platform::GameObject::CreateUI("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* panel = platform::GameObject::CreateUI("Panel", canvas->transform());
    auto* rect = static_cast<platform::RectTransform*>(panel->transform());
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->AddComponent<platform::Image>()->color = platform::Color::clear();
    return panel->AddComponent<T>();
}

} // namespace mechanics_testing
