/*
 * Decides on Awake which container of its own scene to run, and with which installers. If a
 * framework handler already exists, the scene's context runs with its own installers, unless it
 * sits on this same object. Otherwise the installers on this object are merged with those of the
 * context, which is created if the scene has none. Context() clears autoRun on what it finds, so
 * the explicit Run calls here take over.
 */
#include "framework/core/ZorvFrameworkInjector.h"

#include <algorithm>

#include "framework/core/ZorvFramework.h"
#include "platform/base/Log.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {
// Results keep the order of the root objects, and Context() takes the first.
std::vector<platform::Ref<platform::SceneContext>> ContextsOf(platform::Scene* scene) {
    std::vector<platform::Ref<platform::SceneContext>> out;
    for (auto* root : scene->GetRootGameObjects()) {
        auto found = root->GetComponentsInChildren<platform::SceneContext>(true);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}
} // namespace

platform::SceneContext* ZorvFrameworkInjector::Context() {
    // A cached context that has left this object's scene is dropped and this call answers null; a
    // later call searches again.
    if (_context && _context->gameObject()->scene() != gameObject()->scene()) {
        _context = nullptr;
        return nullptr;
    }
    if (!_context) {
        auto all = ContextsOf(gameObject()->scene());
        if (all.empty())
            return nullptr;
        _context = all.front();
        _context->autoRun = false;
    }
    return _context.Get();
}

void ZorvFrameworkInjector::Awake() {
    auto* scene = gameObject()->scene();
    auto contexts = ContextsOf(scene);
    if (contexts.size() >= 2) {
        platform::Log::Warning("[ZorvFramework] Scene " + scene->name() +
                               " has more than one container; the entry object's container is disabled.");
        for (auto& c : contexts)
            c->autoRun = false;
    }

    if (ZorvFramework::frameworkHandler) {
        auto* ctx = Context();
        auto own = GetComponent<platform::SceneContext>();
        // autoRun is already off by now, so returning here leaves this object's own context unrun.
        if (!ctx || (own && own.Get() == ctx))
            return;
        ctx->Run();
        return;
    }

    platform::Log::Warning("Scene does not have a ZorvFramework.");
    platform::Log::Warning("Adding additional installers");
    auto* ctx = Context();
    if (!ctx) {
        platform::Engine::BuildScope scope;
        auto* go = platform::GameObject::Create("SceneContext");
        ctx = go->AddComponent<platform::SceneContext>();
        ctx->autoRun = false;
        _context = ctx;
    }
    // This object's installers come first, then the context's, skipping those already listed: [A,
    // B] here and [B, C] there give [A, B, C].
    std::vector<platform::Installer*> installers;
    for (auto& b : gameObject()->GetComponents<platform::Behaviour>())
        if (auto* i = dynamic_cast<platform::Installer*>(b.Get()))
            installers.push_back(i);
    for (auto* i : ctx->InstallerList())
        if (std::find(installers.begin(), installers.end(), i) == installers.end())
            installers.push_back(i);
    ctx->SetInstallers(installers);
    ctx->Run();
}
