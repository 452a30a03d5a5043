#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class Behaviour;
class GameObject;

// Points of the frame where other parts of the platform plug in.
enum class FramePhase {
    FrameStart,  // after input is taken: the event system sends pointer events
    Physics,     // after each FixedUpdate pass: physics step and contact callbacks
    AfterUpdate, // after Update, delayed calls, routines and tasks: tweens advance
    Animation,   // animators and clip players
    EndOfFrame   // after LateUpdate and end-of-frame routines
};

// The frame loop and the lifecycle of behaviours.
class Engine {
public:
    static void Init();
    // Destroys every scene and resets all static state (a second run in the process starts clean).
    static void Shutdown();
    static bool IsRunning();

    static void RunFrame();
    static void RunFrames(int n);
    // Runs frames until pred holds (checked after each frame) or maxFrames ran; returns whether it held.
    static bool RunUntil(const std::function<bool()>& pred, long maxFrames);
    static void RunFor(double seconds);

    static long AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    static void RemoveHook(long id);
    // Runs at every shutdown, for the rest of the process (static state of other libraries).
    static void OnShutdown(std::function<void()> fn);

    static void Destroy(Object* object, double delay = 0);
    static void DestroyImmediate(Object* object);

    static void Pause(bool paused);
    static void Focus(bool focused);
    static void Quit();
    static bool QuitRequested();

    // While a build scope is open, new objects wake only when the outermost scope closes
    // (a builder sets authored fields before Awake runs).
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool Building();

    // Called by objects and behaviours.
    static void Register(Behaviour* b);
    // A behaviour was added to an object: registered, and woken at once when its object is active
    // (at the end of the build scope when one is open).
    static void Attached(Behaviour* b);
    static void Activated(GameObject* go);
    // Wakes the behaviours of several trees together, in execution order.
    static void WakeTrees(const std::vector<GameObject*>& trees);
    static void Deactivated(GameObject* go);
    static void BehaviourEnabled(Behaviour* b);
    static void BehaviourDisabled(Behaviour* b);
    static void StartBehaviour(Behaviour* b);
    static void RunGuarded(Behaviour* b, const char* what, const std::function<void()>& fn);
    static int BehaviourCount();

private:
    static void FlushStarts();
    // Awake, then OnEnable, for each behaviour still active, by execution order, then in list order.
    static void Wake(std::vector<Ref<Behaviour>> list);
};

void Destroy(Object* object, double delay = 0);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

} // namespace platform
