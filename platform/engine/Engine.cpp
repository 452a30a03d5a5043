/*
 * Drives the frame loop and the life cycle of behaviours. Attaching a behaviour registers it for
 * the frame walks and, if its object is active, wakes it at once or when the outermost build scope
 * closes. Waking sends Awake and OnEnable and queues Start, which FlushStarts delivers before the
 * next updates. RunFrame goes through starts, fixed steps, updates, hooks and queued destructions
 * in a set order. Callbacks may create, disable or destroy objects at any point, so the lists hold
 * life records or Refs that are checked again before use.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <array>
#include <cxxabi.h>
#include <typeinfo>
#include <vector>

#include "platform/base/Guard.h"
#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/routine/DelayedCalls.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace {

// A behaviour's place in the frame list. The life record is kept beside the raw pointer, so that a
// destroyed behaviour is recognised without touching it. The execution order is read once at
// registration; a later change of what ExecutionOrder() returns does not move the entry.
struct Entry {
    Behaviour* behaviour;
    std::shared_ptr<ObjectLife> life;
    int executionOrder;
    long order;
};

// Lower execution order first, then earlier registration: -9999 goes before 0, and of two
// behaviours at 0 the one registered first wins.
bool RunsBefore(const Entry& x, const Entry& y) {
    return x.executionOrder != y.executionOrder ? x.executionOrder < y.executionOrder : x.order < y.order;
}

struct Hook {
    long id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
    // Lets a run in progress skip a hook that was removed after the run took its list.
    bool removed = false;
};
using HookList = std::vector<std::shared_ptr<Hook>>;
// Phases index phaseHooks directly, so EndOfFrame has to remain the last FramePhase value.
constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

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
    // Behaviours in frame order. While a walk runs, new ones wait in `incoming` so the walk needs no copy.
    std::vector<Entry> behaviours;
    std::vector<Entry> incoming;
    // Depth of nested walks; waiting behaviours are merged when the outermost one ends.
    int walking = 0;
    // Set by a destruction, so that dead entries are swept out together at the end of the frame.
    bool behavioursStale = false;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Behaviour>> pendingWake;
    HookList hooks;
    // Per phase, the hooks of that phase; rebuilt after a change, shared with a run in progress.
    std::array<std::shared_ptr<const HookList>, kPhases> phaseHooks;
    std::vector<std::shared_ptr<ObjectLife>> destroyQueue;
    std::vector<Delayed> delayedDestroy;
    std::vector<std::function<void()>> shutdownHooks;
};

EngineState& E() {
    static EngineState e;
    return e;
}

// Falls back to the raw type name when demangling fails. The buffer is allocated with malloc,
// hence the free, which also accepts null.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string r = status == 0 && out ? out : type.name();
    std::free(out);
    return r;
}

// Runs one callback of a behaviour; an exception ends that callback alone and is logged.
// The type and the life record are taken first: the callback may destroy its own behaviour.
template <class F> void Call(Behaviour* b, const ObjectLife& life, const char* what, F&& fn) {
    const std::type_info& type = typeid(*b);
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error("Exception in " + Demangled(type) + "." + what + " of '" + life.name + "': " + ex.what());
    } catch (...) {
        Log::Error("Exception in " + Demangled(type) + "." + what + " of '" + life.name + "'");
    }
}

void RunHooks(FramePhase phase) {
    auto& slot = E().phaseHooks[static_cast<std::size_t>(phase)];
    if (!slot) {
        auto list = std::make_shared<HookList>();
        // The hooks are already sorted by phase and order, so filtering keeps the right order
        // within the phase.
        for (auto& h : E().hooks)
            if (h->phase == phase)
                list->push_back(h);
        slot = std::move(list);
    }
    // A hook that adds or removes hooks clears the slot; this second reference keeps the list
    // being iterated in existence. A hook added meanwhile joins at the next run of its phase.
    auto list = slot;
    for (auto& h : *list)
        if (!h->removed)
            Guarded("Exception in a frame hook", h->fn);
}

// Behaviours of the subtree, depth first, component order.
void Collect(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : go->components())
        if (auto* b = ComponentCast<Behaviour>(c.get()))
            out.emplace_back(b);
    for (auto& ch : go->children())
        Collect(ch.get(), out);
}

void MergeIncoming() {
    auto& e = E();
    if (e.incoming.empty())
        return;
    auto middle = e.behaviours.insert(e.behaviours.end(), e.incoming.begin(), e.incoming.end());
    e.incoming.clear();
    std::inplace_merge(e.behaviours.begin(), middle, e.behaviours.end(), RunsBefore);
}

// Visits live behaviours in frame order without copying the list.
template <class F> void Walk(F&& fn) {
    auto& e = E();
    ++e.walking;
    // Registrations made by a callback go to `incoming`, so the entries do not move under the
    // reference. Life is tested when an entry's turn comes, which skips behaviours destroyed
    // earlier in the same walk.
    for (std::size_t i = 0; i < e.behaviours.size(); ++i) {
        Entry& x = e.behaviours[i];
        if (x.life->alive)
            fn(x.behaviour, *x.life);
    }
    if (--e.walking == 0)
        MergeIncoming();
}

template <void (Behaviour::*Callback)()> void RunPhase(const char* what) {
    Walk([what](Behaviour* b, const ObjectLife& life) {
        // A behaviour gets no frame callback before its Start. Activity is tested at its turn, so
        // one disabled by an earlier callback of this phase misses the call.
        if (b->started() && b->isActiveAndEnabled())
            Call(b, life, what, [b] { (b->*Callback)(); });
    });
}

// Execution order first, then the order of the list.
void SortByExecutionOrder(std::vector<Ref<Behaviour>>& list) {
    // Dead references go first, because the comparison below dereferences both sides.
    std::erase_if(list, [](const Ref<Behaviour>& r) { return !r; });
    std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
}

void ProcessDestroyQueue() {
    auto& e = E();
    // Delays that have run out join the queue first, so their objects go in this same pass. With
    // Destroy(object, 2) called at time 10, the object goes at the end of the first frame whose
    // time reaches 12.
    for (auto it = e.delayedDestroy.begin(); it != e.delayedDestroy.end();) {
        if (Time::time >= it->due) {
            if (it->life->alive && it->life->object)
                e.destroyQueue.push_back(it->life);
            it = e.delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    // Repeats because an OnDestroy may queue further objects; these are destroyed in the same
    // frame. Each round works on a list of its own, which such calls cannot alter.
    while (!e.destroyQueue.empty()) {
        auto list = std::move(e.destroyQueue);
        e.destroyQueue.clear();
        for (auto& life : list)
            if (life->alive && life->object)
                Engine::DestroyImmediate(life->object);
    }
    if (std::exchange(e.behavioursStale, false))
        std::erase_if(e.behaviours, [](const Entry& x) { return !x.life->alive; });
}

// What destruction does first to a behaviour: its routines and delayed calls end.
void StopBehaviour(Behaviour* b) {
    b->StopAllCoroutines();
    b->CancelInvoke();
}

} // namespace

void Engine::FlushStarts() {
    auto& e = E();
    // A Start may enable other behaviours, whose own Start then follows in the same flush.
    while (!e.pendingStart.empty()) {
        auto list = std::move(e.pendingStart);
        e.pendingStart.clear();
        // Starts go in frame order, whatever order the behaviours were enabled in.
        std::erase_if(list, [](const Ref<Behaviour>& r) { return !r; });
        std::sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder()
                                                              : a->order_ < b->order_;
        });
        for (auto& r : list) {
            Behaviour* b = r.Get();
            // Enabling, disabling and enabling again before a flush queues the behaviour twice;
            // the started() test keeps Start from running twice. One that is disabled now is
            // dropped, and its next enabling queues it again.
            if (b && !b->started() && b->isActiveAndEnabled())
                StartBehaviour(b);
        }
    }
}

void Engine::RunGuarded(Behaviour* b, const char* what, const std::function<void()>& fn) {
    // Taken before fn runs, since b may be gone by the time Call logs an exception.
    Ref<Behaviour> self(b);
    Call(b, *self.LifeRecord(), what, fn);
}

void Engine::Init() {
    auto& e = E();
    if (e.running)
        return;
    e.running = true;
    e.quit = false;
}

bool Engine::IsRunning() {
    return E().running;
}

void Engine::Shutdown() {
    auto& e = E();
    SceneManager::Reset();
    e.pendingStart.clear();
    e.pendingWake.clear();
    e.destroyQueue.clear();
    e.delayedDestroy.clear();
    e.behaviours.clear();
    e.incoming.clear();
    e.walking = 0;
    e.behavioursStale = false;
    // The id counter is not reset, so an id kept from before the shutdown cannot remove a later
    // hook.
    e.hooks.clear();
    e.phaseHooks = {};
    e.buildDepth = 0;
    RoutineScheduler::Reset();
    DelayedCalls::Reset();
    TaskScheduler::Reset();
    // Runs over a copy, as a function may register another one. The list itself is kept and runs
    // again at the next shutdown. Input, application, journal and time are reset afterwards, so
    // these functions still find their last state.
    for (auto& fn : std::vector<std::function<void()>>(e.shutdownHooks))
        fn();
    Input::Reset();
    Application::Reset();
    Screen::Reset();
    SystemInfo::Reset();
    QualitySettings::Reset();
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
    // Time advances by frameLength, not by a clock read here. Scaling affects deltaTime and time
    // alone: with a frameLength of 0.02 and a timeScale of 0.5, time gains 0.01 and unscaledTime
    // 0.02.
    Time::unscaledDeltaTime = Time::frameLength;
    Time::deltaTime = Time::frameLength * Time::timeScale;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::realtimeSinceStartup += Time::frameLength;
    Time::time += Time::deltaTime;
    Guarded("Exception in the input source", [] { Input::BeginFrame(Time::frameCount); });
    SceneManager::Step();
    RunHooks(FramePhase::FrameStart);
    // 2. pending starts
    FlushStarts();
    // 3. fixed steps
    const double frameTime = Time::time, frameDelta = Time::deltaTime;
    // Takes as many whole steps as fit into the time reached; the rest carries over. With steps of
    // 0.02 and frames of 0.05 from zero, the first frame steps to 0.02 and 0.04, the second to
    // 0.06, 0.08 and 0.10. The small tolerance keeps rounding from putting off that last step.
    while (Time::fixedTime + Time::fixedDeltaTime <= frameTime + 1e-9) {
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        // Callbacks within the step read the step's time and delta. The frame's values are put
        // back after each step, since the later phases need them.
        Time::time = Time::fixedTime;
        Time::deltaTime = Time::fixedDeltaTime;
        RunPhase<&Behaviour::FixedUpdate>("FixedUpdate");
        RunHooks(FramePhase::Physics);
        RoutineScheduler::ResumeFixedUpdate();
        Time::inFixedTimeStep = false;
        Time::time = frameTime;
        Time::deltaTime = frameDelta;
    }
    // 4. update, delayed calls, routines, tasks, tweens
    FlushStarts();
    // Behaviours enabled during the fixed steps have just been offered their Start, so they can
    // take part in this same frame's Update.
    RunPhase<&Behaviour::Update>("Update");
    DelayedCalls::RunDue();
    RoutineScheduler::ResumeUpdate();
    TaskScheduler::Pump();
    RunHooks(FramePhase::AfterUpdate);
    // 5. animation
    RunHooks(FramePhase::Animation);
    // 6. late update, end of frame, destruction
    RunPhase<&Behaviour::LateUpdate>("LateUpdate");
    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Comes last, so that objects passed to Destroy during the frame stay usable for the
    // callbacks, routines and hooks before it.
    ProcessDestroyQueue();
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& pred, long maxFrames) {
    // The condition is tested after a frame, so one frame runs even if it already holds. With
    // maxFrames at 0 the answer is false without a test.
    for (long i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (pred())
            return true;
    }
    return false;
}

void Engine::RunFor(double seconds) {
    // Counts unscaled time, so a timeScale of 0 does not stall the loop, but frameLength must be
    // above 0. The tolerance avoids an extra frame from rounding: 0.1 seconds at 0.02 per frame
    // takes five.
    double end = Time::unscaledTime + seconds - 1e-9;
    while (Time::unscaledTime < end)
        RunFrame();
}

long Engine::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& e = E();
    auto h = std::make_shared<Hook>(Hook{++e.nextHook, phase, order, std::move(fn)});
    // Inserts after hooks of equal phase and order, so those run in the order they were added. Ids
    // start at 1, which leaves 0 free to mean no hook.
    auto pos = std::upper_bound(e.hooks.begin(), e.hooks.end(), h, [](const auto& a, const auto& b) {
        return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
    });
    e.hooks.insert(pos, std::move(h));
    e.phaseHooks = {};
    return e.nextHook;
}

void Engine::RemoveHook(long id) {
    auto& e = E();
    std::erase_if(e.hooks, [id](const std::shared_ptr<Hook>& h) {
        if (h->id != id)
            return false;
        h->removed = true;
        return true;
    });
    e.phaseHooks = {};
}

void Engine::OnShutdown(std::function<void()> fn) {
    E().shutdownHooks.push_back(std::move(fn));
}

void Engine::Register(Behaviour* b) {
    auto& e = E();
    b->order_ = ++e.nextOrder;
    Entry entry{b, b->Life(), b->ExecutionOrder(), b->order_};
    // Inserting now could shift or reallocate the entries that a walk is going through.
    if (e.walking > 0) {
        e.incoming.push_back(std::move(entry));
        return;
    }
    auto pos = std::upper_bound(e.behaviours.begin(), e.behaviours.end(), entry, RunsBefore);
    e.behaviours.insert(pos, std::move(entry));
}

void Engine::Attached(Behaviour* b) {
    Register(b);
    // On an inactive object the behaviour is registered but sleeps until Activated wakes its tree.
    if (!b->gameObject()->activeInHierarchy())
        return;
    if (Building())
        E().pendingWake.emplace_back(b);
    else
        Wake({Ref<Behaviour>(b)});
}

int Engine::BehaviourCount() {
    auto alive = [](const Entry& x) { return x.life->alive; };
    auto& e = E();
    // Includes behaviours still waiting for a merge; dead entries can linger until the sweep and
    // are not counted.
    return static_cast<int>(std::count_if(e.behaviours.begin(), e.behaviours.end(), alive) +
                            std::count_if(e.incoming.begin(), e.incoming.end(), alive));
}

bool Engine::Building() {
    return E().buildDepth > 0;
}

Engine::BuildScope::BuildScope() {
    ++E().buildDepth;
}

Engine::BuildScope::~BuildScope() {
    auto& e = E();
    // Scopes nest, and the outermost one does the waking, so an Awake finds the finished tree
    // instead of a half-built one.
    if (--e.buildDepth > 0)
        return;
    // Moved out first, because an Awake may open a scope of its own that fills pendingWake again.
    auto list = std::move(e.pendingWake);
    e.pendingWake.clear();
    Wake(std::move(list));
}

// Sends Awake and OnEnable to one behaviour before going on to the next. A behaviour that was
// awake before gets OnEnable alone, as on reactivation.
void Engine::Wake(std::vector<Ref<Behaviour>> list) {
    SortByExecutionOrder(list);
    for (auto& r : list) {
        Behaviour* b = r.Get();
        if (!b || !b->gameObject()->activeInHierarchy())
            continue;
        if (!b->awoken_) {
            // Set before the call, so that activating the object again from within Awake does not
            // send a second one.
            b->awoken_ = true;
            Call(b, *r.LifeRecord(), "Awake", [b] { b->Awake(); });
        }
        // All of this is asked again because Awake may have destroyed, disabled or deactivated the
        // behaviour, or already caused its OnEnable by switching it off and on.
        if (r && b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy())
            BehaviourEnabled(b);
    }
}

void Engine::Activated(GameObject* go) {
    WakeTrees({go});
}

void Engine::WakeTrees(const std::vector<GameObject*>& trees) {
    // One list for all the trees, so that execution order holds across them and not just within
    // each.
    std::vector<Ref<Behaviour>> list;
    for (auto* go : trees)
        Collect(go, list);
    if (Building()) {
        auto& pending = E().pendingWake;
        pending.insert(pending.end(), list.begin(), list.end());
        return;
    }
    Wake(std::move(list));
}

void Engine::Deactivated(GameObject* go) {
    std::vector<Ref<Behaviour>> list;
    Collect(go, list);
    for (auto& r : list) {
        Behaviour* b = r.Get();
        if (!b)
            continue;
        // Routines end here for disabled behaviours too, but delayed calls stay pending;
        // destruction is what cancels both.
        b->routines_.StopAll();
        if (b->enableCalled_)
            BehaviourDisabled(b);
    }
}

void Engine::BehaviourEnabled(Behaviour* b) {
    Ref<Behaviour> self(b);
    // Set before the call, so that an OnEnable which disables its own behaviour still gets the
    // matching OnDisable.
    b->enableCalled_ = true;
    Call(b, *self.LifeRecord(), "OnEnable", [b] { b->OnEnable(); });
    if (self && !b->started_)
        E().pendingStart.push_back(std::move(self));
}

void Engine::StartBehaviour(Behaviour* b) {
    // Set before the call, so a Start that throws is logged and not tried again.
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
        // The delay is measured in scaled time and does not advance while timeScale is 0. The
        // object is not marked as requested in the meantime.
        E().delayedDestroy.push_back(Delayed{Time::time + delay, object->Life()});
        return;
    }
    object->destroyRequested_ = true;
    E().destroyQueue.push_back(object->Life());
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive())
        return;
    E().behavioursStale = true;
    // An object goes in three steps: its whole subtree is stopped and gets OnDisable, then
    // OnDestroy, and then the object leaves its owner. An OnDestroy therefore runs when the rest
    // of the tree has already been disabled.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        auto self = go->Life();
        std::vector<Ref<Behaviour>> list;
        Collect(go, list);
        for (auto& r : list)
            if (auto* b = r.Get()) {
                StopBehaviour(b);
                if (b->enableCalled_)
                    BehaviourDisabled(b);
            }
        // Behaviours that never woke get no OnDestroy, which keeps it paired with Awake.
        for (auto& r : list)
            if (auto* b = r.Get(); b && b->awoken_)
                RunGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        // A callback may already have destroyed this object, in which case go must not be touched.
        if (self->alive)
            go->RemoveFromOwner();
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || !c->gameObject())
        return;
    if (c == c->gameObject()->transform()) {
        Log::Error("Cannot destroy the transform of '" + c->name() + "'; destroy its object instead");
        return;
    }
    Ref<Component> self(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopBehaviour(b);
        if (b->enableCalled_)
            BehaviourDisabled(b);
        if (self && b->awoken_)
            RunGuarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    if (self)
        c->gameObject()->EraseComponent(c);
}

void Engine::Pause(bool paused) {
    Walk([paused](Behaviour* b, const ObjectLife& life) {
        // Unlike the frame phases, this does not ask for started(), so a behaviour still waiting
        // for its Start is told as well.
        if (b->isActiveAndEnabled())
            Call(b, life, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::Focus(bool focused) {
    Walk([focused](Behaviour* b, const ObjectLife& life) {
        if (b->isActiveAndEnabled())
            Call(b, life, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Engine::Quit() {
    auto& e = E();
    if (e.quit)
        return;
    // Set first, so that a Quit from within OnApplicationQuit returns at once. Frames do not stop
    // by themselves; the code driving them has to ask QuitRequested.
    e.quit = true;
    Walk([](Behaviour* b, const ObjectLife& life) {
        if (b->isActiveAndEnabled())
            Call(b, life, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
}

bool Engine::QuitRequested() {
    return E().quit;
}

void Destroy(Object* object, double delay) {
    Engine::Destroy(object, delay);
}
void DestroyImmediate(Object* object) {
    Engine::DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
    SceneManager::DontDestroyOnLoad(object);
}

} // namespace platform
