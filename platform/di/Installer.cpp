/*
 * Lets installers bind into one container in list order, passing over null entries, and resolves
 * the non-lazy bindings after the last of them, so a binding may depend on one from a later
 * installer.
 */
#include "platform/di/Installer.h"

#include <algorithm>

namespace platform {

void RunInstallers(DiContainer& container, const std::vector<Installer*>& installers) {
    std::vector<Installer*> seen;
    for (auto* i : installers) {
        if (!i || std::find(seen.begin(), seen.end(), i) != seen.end())
            continue;
        seen.push_back(i);
        i->InstallBindings(container);
    }
    container.ResolveNonLazy();
}

} // namespace platform
