#include "platform/engine/Engine.h"

#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <typeinfo>
#include <vector>

#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/routine/DelayedCalls.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace {

struct Entry {
    Behaviour* behaviour;
    std::shared_ptr<ObjectLife> life;
    int executionOrder;
    long order;
};

struct Hook {
    long id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

struct Delayed {
    double due;
    std::shared_ptr<ObjectLife> life;
};

struct EngineState {
    bool running = false;
    bool quit = false;
    long nextOrder = 0;
    long nextHook = 0;
    int buildDepth = 0;
    std::vector<Entry> behaviours;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<GameObject>> pendingActivation;
    std::vector<Hook> hooks;
    std::vector<std::shared_ptr<ObjectLife>> destroyQueue;
    std::vector<Delayed> delayedDestroy;
    std::vector<std::function<void()>> shutdownHooks;
};

EngineState& E() {
    static EngineState e;
    return e;
}

std::string TypeName(const Behaviour* b) {
    int status = 0;
    const char* raw = typeid(*b).name();
    char* out = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string r = status == 0 && out ? out : raw;
    std::free(out);
    return r;
}

void RunHooks(FramePhase phase) {
    std::vector<std::function<void()>> fns;
    for (auto& h : E().hooks)
        if (h.phase == phase)
            fns.push_back(h.fn);
    for (auto& fn : fns) {
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Exception in a frame hook: ") + ex.what());
        }
    }
}

// Behaviours of the subtree, depth first, component order.
void Collect(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            out.emplace_back(b);
    for (auto& ch : go->children())
        Collect(ch.get(), out);
}

template <class F> void ForEachLive(F&& fn) {
    auto& list = E().behaviours;
    std::vector<std::pair<Behaviour*, ObjectLife*>> snapshot;
    snapshot.reserve(list.size());
    for (auto& e : list)
        if (e.life->alive)
            snapshot.emplace_back(e.behaviour, e.life.get());
    for (auto& [b, life] : snapshot)
        if (life->alive)
            fn(b);
}

void FlushStarts() {
    auto& e = E();
    while (!e.pendingStart.empty()) {
        auto list = std::move(e.pendingStart);
        e.pendingStart.clear();
        std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            auto* x = a.Raw();
            auto* y = b.Raw();
            if (!a || !b)
                return false;
            return x->ExecutionOrder() != y->ExecutionOrder() ? x->ExecutionOrder() < y->ExecutionOrder()
                                                              : x->GetInstanceID() < y->GetInstanceID();
        });
        for (auto& r : list) {
            Behaviour* b = r.Get();
            if (!b || b->started() || !b->isActiveAndEnabled())
                continue;
            Engine::StartBehaviour(b);
        }
    }
}

void ProcessDestroyQueue() {
    auto& e = E();
    for (auto it = e.delayedDestroy.begin(); it != e.delayedDestroy.end();) {
        if (Time::time >= it->due) {
            if (it->life->alive && it->life->object)
                e.destroyQueue.push_back(it->life);
            it = e.delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    while (!e.destroyQueue.empty()) {
        auto list = std::move(e.destroyQueue);
        e.destroyQueue.clear();
        for (auto& life : list)
            if (life->alive && life->object)
                Engine::DestroyImmediate(life->object);
    }
    std::erase_if(e.behaviours, [](const Entry& x) { return !x.life->alive; });
}

} // namespace

void Engine::RunGuarded(Behaviour* b, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in ") + TypeName(b) + "." + what + " of '" + (b->IsAlive() ? b->name() : "?") +
                   "': " + ex.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + TypeName(b) + "." + what);
    }
}

void Engine::Init() {
    auto& e = E();
    if (e.running)
        return;
    e.running = true;
    e.quit = false;
    SceneManager::Reset();
}

bool Engine::IsRunning() { return E().running; }

void Engine::Shutdown() {
    auto& e = E();
    SceneManager::Reset();
    e.pendingStart.clear();
    e.pendingActivation.clear();
    e.destroyQueue.clear();
    e.delayedDestroy.clear();
    e.behaviours.clear();
    e.hooks.clear();
    e.buildDepth = 0;
    RoutineScheduler::Reset();
    DelayedCalls::Reset();
    TaskScheduler::Reset();
    for (auto& fn : std::vector<std::function<void()>>(e.shutdownHooks))
        fn();
    Input::Reset();
    Application::Reset();
    Screen::Reset();
    Random::InitState(0);
    Journal::Clear();
    Time::Reset();
    e.running = false;
    e.quit = false;
}

void Engine::RunFrame() {
    auto& e = E();
    if (!e.running)
        Init();
    // 1. time and input; pending scene operations; pointer events
    Time::frameCount += 1;
    Time::unscaledDeltaTime = Time::frameLength;
    Time::deltaTime = Time::frameLength * Time::timeScale;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::realtimeSinceStartup += Time::frameLength;
    Time::time += Time::deltaTime;
    Input::BeginFrame(Time::frameCount);
    SceneManager::Step();
    RunHooks(FramePhase::FrameStart);
    // 2. pending starts
    FlushStarts();
    // 3. fixed steps
    const double frameTime = Time::time, frameDelta = Time::deltaTime;
    while (Time::fixedTime + Time::fixedDeltaTime <= frameTime + 1e-9) {
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        Time::time = Time::fixedTime;
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachLive([](Behaviour* b) {
            if (b->started() && b->isActiveAndEnabled())
                RunGuarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
        });
        RunHooks(FramePhase::Physics);
        RoutineScheduler::ResumeFixedUpdate();
        Time::inFixedTimeStep = false;
        Time::time = frameTime;
        Time::deltaTime = frameDelta;
    }
    // 4. update, delayed calls, routines, tasks, tweens
    FlushStarts();
    ForEachLive([](Behaviour* b) {
        if (b->started() && b->isActiveAndEnabled())
            RunGuarded(b, "Update", [b] { b->Update(); });
    });
    DelayedCalls::RunDue();
    RoutineScheduler::ResumeUpdate();
    TaskScheduler::Pump();
    RunHooks(FramePhase::AfterUpdate);
    // 5. animation
    RunHooks(FramePhase::Animation);
    // 6. late update, end of frame, destruction
    ForEachLive([](Behaviour* b) {
        if (b->started() && b->isActiveAndEnabled())
            RunGuarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& pred, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (pred())
            return true;
    }
    return false;
}

void Engine::RunFor(double seconds) {
    double end = Time::unscaledTime + seconds - 1e-9;
    while (Time::unscaledTime < end)
        RunFrame();
}

long Engine::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& e = E();
    Hook h{++e.nextHook, phase, order, std::move(fn)};
    auto pos = std::upper_bound(e.hooks.begin(), e.hooks.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    e.hooks.insert(pos, std::move(h));
    return e.nextHook;
}

void Engine::RemoveHook(long id) {
    std::erase_if(E().hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::OnShutdown(std::function<void()> fn) { E().shutdownHooks.push_back(std::move(fn)); }

void Engine::Register(Behaviour* b) {
    auto& e = E();
    b->order_ = ++e.nextOrder;
    Entry entry{b, b->Life(), b->ExecutionOrder(), b->order_};
    auto pos = std::upper_bound(e.behaviours.begin(), e.behaviours.end(), entry, [](const Entry& x, const Entry& y) {
        return x.executionOrder != y.executionOrder ? x.executionOrder < y.executionOrder : x.order < y.order;
    });
    e.behaviours.insert(pos, std::move(entry));
}

int Engine::BehaviourCount() {
    int n = 0;
    for (auto& x : E().behaviours)
        if (x.life->alive)
            ++n;
    return n;
}

bool Engine::Building() { return E().buildDepth > 0; }

Engine::BuildScope::BuildScope() { ++E().buildDepth; }

Engine::BuildScope::~BuildScope() {
    auto& e = E();
    if (--e.buildDepth > 0)
        return;
    auto list = std::move(e.pendingActivation);
    e.pendingActivation.clear();
    std::vector<GameObject*> trees;
    for (auto& go : list)
        if (go && go->activeInHierarchy() && std::find(trees.begin(), trees.end(), go.Get()) == trees.end())
            trees.push_back(go.Get());
    WakeTrees(trees);
}

void Engine::Activated(GameObject* go) {
    auto& e = E();
    if (e.buildDepth > 0) {
        e.pendingActivation.emplace_back(go);
        return;
    }
    WakeTrees({go});
}

void Engine::WakeTrees(const std::vector<GameObject*>& trees) {
    std::vector<Ref<Behaviour>> list;
    for (auto* go : trees)
        Collect(go, list);
    // Awake and OnEnable follow the types' execution order too (the framework's entry object wakes first).
    std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        return a.Raw()->ExecutionOrder() < b.Raw()->ExecutionOrder();
    });
    for (auto& r : list) {
        Behaviour* b = r.Get();
        if (!b || !b->gameObject()->activeInHierarchy())
            continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            RunGuarded(b, "Awake", [b] { b->Awake(); });
        }
        if (b->IsAlive() && b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy())
            BehaviourEnabled(b);
    }
}

void Engine::Deactivated(GameObject* go) {
    std::vector<Ref<Behaviour>> list;
    Collect(go, list);
    for (auto& r : list) {
        Behaviour* b = r.Get();
        if (!b)
            continue;
        b->routines_.StopAll();
        if (b->enableCalled_)
            BehaviourDisabled(b);
    }
}

void Engine::BehaviourEnabled(Behaviour* b) {
    b->enableCalled_ = true;
    RunGuarded(b, "OnEnable", [b] { b->OnEnable(); });
    if (b->IsAlive() && !b->started_)
        E().pendingStart.emplace_back(b);
}

void Engine::StartBehaviour(Behaviour* b) {
    b->started_ = true;
    RunGuarded(b, "Start", [b] { b->Start(); });
}

void Engine::BehaviourDisabled(Behaviour* b) {
    b->enableCalled_ = false;
    RunGuarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Engine::Destroy(Object* object, double delay) {
    if (!object || !object->IsAlive())
        return;
    if (delay > 0) {
        E().delayedDestroy.push_back(Delayed{Time::time + delay, object->Life()});
        return;
    }
    object->destroyRequested_ = true;
    E().destroyQueue.push_back(object->Life());
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        auto self = go->Life();
        std::vector<Ref<Behaviour>> list;
        Collect(go, list);
        for (auto& r : list)
            if (auto* b = r.Get()) {
                b->routines_.StopAll();
                b->calls_.CancelInvoke();
                if (b->enableCalled_)
                    BehaviourDisabled(b);
            }
        for (auto& r : list)
            if (auto* b = r.Get(); b && b->awoken_)
                RunGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        if (!self->alive)
            return;
        std::vector<std::unique_ptr<GameObject>>& owner =
            go->parent_ ? go->parent_->children_ : go->scene_->roots_;
        auto it = std::find_if(owner.begin(), owner.end(), [go](auto& p) { return p.get() == go; });
        if (it != owner.end()) {
            auto hold = std::move(*it);
            owner.erase(it);
        }
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(object)) {
        b->routines_.StopAll();
        b->calls_.CancelInvoke();
        if (b->enableCalled_)
            BehaviourDisabled(b);
        if (b->awoken_)
            RunGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    if (auto* c = dynamic_cast<Component*>(object); c && c->IsAlive() && c->gameObject())
        c->gameObject()->RemoveComponent(c);
}

void Engine::Pause(bool paused) {
    ForEachLive([paused](Behaviour* b) {
        if (b->isActiveAndEnabled())
            RunGuarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::Focus(bool focused) {
    ForEachLive([focused](Behaviour* b) {
        if (b->isActiveAndEnabled())
            RunGuarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Engine::Quit() {
    auto& e = E();
    if (e.quit)
        return;
    e.quit = true;
    ForEachLive([](Behaviour* b) {
        if (b->isActiveAndEnabled())
            RunGuarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
}

bool Engine::QuitRequested() { return E().quit; }

void Destroy(Object* object, double delay) { Engine::Destroy(object, delay); }
void DestroyImmediate(Object* object) { Engine::DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { SceneManager::DontDestroyOnLoad(object); }

} // namespace platform
