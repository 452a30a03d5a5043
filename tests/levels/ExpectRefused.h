#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace levels_testing {

// Expects the level object built by `build` to be refused with exactly `message`, and nothing of it to be left
// in the scene.
inline void ExpectRefused(const std::function<void(platform::GameObject&)>& build, const std::string& message) {
    platform::Prefab::Register({"Refused", build});
    try {
        platform::Instantiate(*platform::Prefab::Find("Refused"));
        ADD_FAILURE() << "built: " << message;
    } catch (const content::LevelBuildError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_EQ(platform::GameObject::Find("Refused"), nullptr) << "nothing is left behind";
}

} // namespace levels_testing
