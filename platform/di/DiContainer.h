#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/events/Signal.h"

namespace platform {

class DiContainer;

// Something that receives its dependencies from the container (method injection).
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Construct(DiContainer& container) = 0;
};

// A service the container ticks once per frame.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

struct ResolveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string DiTypeName(std::type_index t);

// How one type is provided.
class Binding {
public:
    Binding& AsSingle() {
        single_ = true;
        return *this;
    }
    Binding& AsTransient() {
        single_ = false;
        return *this;
    }
    // Create the single instance when installation ends instead of on first use.
    Binding& NonLazy() {
        nonLazy_ = true;
        return *this;
    }

private:
    friend class DiContainer;
    template <class T> friend class BindingOf;
    std::function<std::shared_ptr<void>(DiContainer&)> create;
    std::shared_ptr<void> instance;
    bool single_ = true;
    bool nonLazy_ = false;
    bool resolving = false;
};

// Typed front of a binding: where instances come from.
template <class T> class BindingOf {
public:
    BindingOf(DiContainer& c, Binding* b) : container_(c), binding_(b) {}
    template <class Impl> BindingOf& To();
    BindingOf& FromInstance(std::shared_ptr<T> instance);
    BindingOf& FromMethod(std::function<std::shared_ptr<T>(DiContainer&)> method);
    BindingOf& AsSingle() {
        if (binding_)
            binding_->AsSingle();
        return *this;
    }
    BindingOf& AsTransient() {
        if (binding_)
            binding_->AsTransient();
        return *this;
    }
    BindingOf& NonLazy() {
        if (binding_)
            binding_->NonLazy();
        return *this;
    }
    // True when an earlier binding of the type was kept ("unless already bound").
    bool Skipped() const { return binding_ == nullptr; }

private:
    DiContainer& container_;
    Binding* binding_;
};

// The dependency-injection container.
class DiContainer : public std::enable_shared_from_this<DiContainer> {
public:
    DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // Bind<T>() replaces an earlier binding of T; BindIfNotBound<T>() keeps it.
    template <class T> BindingOf<T> Bind() {
        Binding& b = bindings_[typeid(T)];
        b = Binding{};
        return BindingOf<T>(*this, &b);
    }
    template <class T> BindingOf<T> BindIfNotBound() {
        if (HasBinding<T>())
            return BindingOf<T>(*this, nullptr);
        return Bind<T>();
    }
    // One shared Impl reachable as itself and as each interface.
    template <class Impl, class... Interfaces> void BindInterfacesAndSelfTo() {
        Bind<Impl>().template To<Impl>().AsSingle();
        (Bind<Interfaces>()
             .FromMethod([](DiContainer& c) { return std::static_pointer_cast<Interfaces>(c.Resolve<Impl>()); })
             .AsTransient(),
         ...);
    }
    template <class T> void BindInstance(std::shared_ptr<T> instance) { Bind<T>().FromInstance(std::move(instance)); }
    // An engine-owned object (not owned by the container).
    template <class T> void BindExisting(T* object) {
        Bind<T>().FromInstance(std::shared_ptr<T>(std::shared_ptr<void>(), object));
    }

    template <class T> bool HasBinding() const { return bindings_.count(typeid(T)) > 0; }

    template <class T> std::shared_ptr<T> Resolve() {
        auto p = ResolveRaw(typeid(T));
        if (!p)
            throw ResolveError("no binding for " + DiTypeName(typeid(T)));
        return std::static_pointer_cast<T>(p);
    }
    // Optional injection: empty when nothing is bound.
    template <class T> std::shared_ptr<T> TryResolve() {
        if (!HasBinding<T>())
            return nullptr;
        return Resolve<T>();
    }

    // A new T (not bound), injected.
    template <class T, class... A> std::shared_ptr<T> Instantiate(A&&... args) {
        auto p = std::make_shared<T>(std::forward<A>(args)...);
        Inject(p.get());
        return p;
    }
    template <class T> void Inject(T* object) {
        if constexpr (std::is_base_of_v<Injectable, T>)
            object->Construct(*this);
        else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* i = dynamic_cast<Injectable*>(object))
                i->Construct(*this);
        }
    }

    // Signals: the bus is a single binding; declaring a signal type lets it be fired and subscribed.
    void BindSignalBus();
    bool HasSignalBus() const { return HasBinding<SignalBus>(); }
    template <class S> void DeclareSignal() { declaredSignals_.insert(typeid(S)); }
    template <class S> bool IsSignalDeclared() const { return declaredSignals_.count(typeid(S)) > 0; }

    // Creates the non-lazy singles (end of installation).
    void ResolveNonLazy();
    void Tick();
    void AddTickable(std::shared_ptr<Tickable> t) { tickables_.push_back(std::move(t)); }
    int TickableCount() const { return static_cast<int>(tickables_.size()); }

private:
    template <class T> friend class BindingOf;
    std::shared_ptr<void> ResolveRaw(std::type_index type);
    std::map<std::type_index, Binding> bindings_;
    std::set<std::type_index> declaredSignals_;
    std::vector<std::shared_ptr<Tickable>> tickables_;
};

template <class T> template <class Impl> BindingOf<T>& BindingOf<T>::To() {
    static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
    if (binding_)
        binding_->create = [](DiContainer& c) -> std::shared_ptr<void> {
            auto impl = std::make_shared<Impl>();
            c.Inject(impl.get());
            if constexpr (std::is_base_of_v<Tickable, Impl>)
                c.AddTickable(impl);
            return std::static_pointer_cast<T>(impl);
        };
    return *this;
}

template <class T> BindingOf<T>& BindingOf<T>::FromInstance(std::shared_ptr<T> instance) {
    if (binding_) {
        binding_->single_ = true;
        binding_->instance = std::static_pointer_cast<void>(instance);
        binding_->create = nullptr;
    }
    return *this;
}

template <class T> BindingOf<T>& BindingOf<T>::FromMethod(std::function<std::shared_ptr<T>(DiContainer&)> method) {
    if (binding_)
        binding_->create = [m = std::move(method)](DiContainer& c) -> std::shared_ptr<void> { return m(c); };
    return *this;
}

} // namespace platform
