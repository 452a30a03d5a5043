/*
 * Creates and caches objects by type. ResolveRaw returns a stored single or runs the binding's
 * create function, which may resolve further types through the same container.
 */
#include "platform/di/DiContainer.h"

#include <cxxabi.h>

namespace platform {

std::string DiTypeName(std::type_index t) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into a string and then freed.
    char* out = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string r = status == 0 && out ? out : t.name();
    std::free(out);
    return r;
}

DiContainer::DiContainer() {
    BindExisting<DiContainer>(this);
}

void DiContainer::BindSignalBus() {
    if (!HasSignalBus())
        Bind<SignalBus>().To<SignalBus>().AsSingle();
}

std::shared_ptr<void> DiContainer::ResolveRaw(std::type_index type) {
    auto it = bindings_.find(type);
    if (it == bindings_.end())
        return nullptr;
    Binding& b = it->second;
    if (b.single_ && b.instance)
        return b.instance;
    if (!b.create)
        throw ResolveError("binding of " + DiTypeName(type) + " has no source");
    // If A needs B and B needs A, the second request for A finds the flag still set and throws
    // instead of recursing endlessly.
    if (b.resolving)
        throw ResolveError("circular dependency while resolving " + DiTypeName(type));
    b.resolving = true;
    std::shared_ptr<void> made;
    try {
        made = b.create(*this);
    } catch (...) {
        // Lets a later attempt run again instead of being reported as circular.
        bindings_.at(type).resolving = false;
        throw;
    }
    Binding& after = bindings_.at(type);
    after.resolving = false;
    if (after.single_)
        after.instance = made;
    return made;
}

void DiContainer::ResolveNonLazy() {
    std::vector<std::type_index> types;
    for (auto& [t, b] : bindings_)
        if (b.nonLazy_ && !b.instance)
            types.push_back(t);
    for (auto& t : types)
        ResolveRaw(t);
}

void DiContainer::Tick() {
    // Ticks a copy, since a Tick may add to the list.
    auto list = tickables_;
    for (auto& t : list)
        t->Tick();
}

} // namespace platform
