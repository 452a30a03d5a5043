#pragma once

#include <memory>
#include <vector>

#include "platform/di/DiContainer.h"

namespace platform {

// Adds bindings to a container.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

// Runs installers in order; an installer listed twice runs once (the first occurrence stays).
void RunInstallers(DiContainer& container, const std::vector<Installer*>& installers);

} // namespace platform
