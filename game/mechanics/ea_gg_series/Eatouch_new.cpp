#include "game/mechanics/ea_gg_series/Eatouch_new.h"

#include "platform/engine/Engine.h"

platform::Ref<Eatouch_new> Eatouch_new::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { Eatouch_new::_instance = nullptr; }), true);
} // namespace

Eatouch_new::Eatouch_new() {
    options.lock = Options::Lock::InitialLocal;
}

void Eatouch_new::Awake() {
    _instance = this;
}

platform::Vector3 Eatouch_new::Limited(const platform::Vector3& position) const {
    // The limit still measures the whole distance; only x and y keep its result.
    platform::Vector3 limited = TouchLimit::Limited(position);
    if (kalemtiras)
        limited.z = Zpos;
    return limited;
}

void Eatouch_new::Turn() {
    if (!kalemtiras)
        TouchLimit::Turn();
}
