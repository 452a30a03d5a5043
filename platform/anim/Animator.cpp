/*
 * Runs a controller's layers on one object, turning parameter values into state changes, poses and
 * clip events. SetController builds the run data that everything else indexes, one entry per
 * layer, plus a private copy of the parameters. Setters, Play and Scrub change that data at once,
 * while poses and events wait for the next Evaluate. Evaluate goes through the layers in order:
 * Transition may switch the state through Enter, then time advances, the pose is applied and the
 * passed events are gathered, to be sent after the last layer.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

namespace platform {

namespace {
// A state without a clip counts as length 0, so callers test for a positive length before dividing
// or scaling by it.
double ClipLength(const AnimatorController::State& s) {
    return s.clip ? s.clip->length() : 0;
}
} // namespace

Animator::Animator(AnimatorControllerRef controller) {
    SetController(std::move(controller));
}

// A null controller leaves no layers or parameters, so getters fall back to defaults and Evaluate
// returns early. Clearing the layers also drops the bindings made for the previous controller's
// clips.
void Animator::SetController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    layers_.clear();
    parameters_.clear();
    if (!controller_)
        return;
    for (auto& l : controller_->layers()) {
        LayerRun run;
        run.weight = l.defaultWeight;
        // One empty slot per state; Evaluate fills a slot when that state first writes a pose.
        run.bindings.resize(l.states.size());
        layers_.push_back(std::move(run));
    }
    for (auto& p : controller_->parameters())
        parameters_.push_back(ParameterValue{p.name, p.type, p.defaultValue});
}

const AnimatorController::State* Animator::CurrentState(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount())
        return nullptr;
    auto& states = controller_->layers()[layer].states;
    int s = layers_[layer].state;
    return s >= 0 && s < static_cast<int>(states.size()) ? &states[s] : nullptr;
}

// Setting `shown` to the entry time keeps a jump from firing the events it skips. `fresh` still
// lets an event lying exactly at the entry time fire.
void Animator::Enter(int layer, int state, double time) {
    auto& run = layers_[layer];
    run.state = state;
    run.time = time;
    run.shown = time;
    run.fresh = true;
    run.held = false;
}

// A negative `layer` is replaced by the index of the first layer that has the state; it stays
// negative when none does, so callers must check the result before indexing with it.
int Animator::FindPlayable(const std::string& state, int& layer) const {
    int found = -1;
    if (controller_) {
        if (layer < 0) {
            for (int l = 0; l < layerCount() && found < 0; ++l)
                if ((found = controller_->FindState(l, state)) >= 0)
                    layer = l;
        } else {
            found = controller_->FindState(layer, state);
        }
    }
    if (found < 0)
        Log::Warning("Animator.Play: state '" + state + "' could not be found on '" + Owner() + "'");
    return found;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    int found = FindPlayable(state, layer);
    if (found < 0)
        return;
    if (normalizedTime == kKeepTime) {
        if (layers_[layer].state != found)
            Enter(layer, found, 0);
        return;
    }
    double len = ClipLength(controller_->layers()[layer].states[found]);
    // For a 2 s clip, 0.5 enters at 1 s.
    Enter(layer, found, len > 0 ? normalizedTime * len : 0);
}

void Animator::Scrub(const std::string& state, int layer, float normalizedTime) {
    int found = FindPlayable(state, layer);
    if (found < 0)
        return;
    auto& run = layers_[layer];
    double len = ClipLength(controller_->layers()[layer].states[found]);
    double time = len > 0 ? normalizedTime * len : 0;
    // An ongoing scrub moves `time` but leaves `shown`, so the next Evaluate covers the stretch
    // between. With 0.4 s shown on a 2 s clip, a scrub to 0.5 passes the events from 0.4 to 1 s.
    // The first scrub enters the state instead and skips the events before its target.
    if (run.held && run.state == found)
        run.time = time;
    else
        Enter(layer, found, time);
    // Must follow Enter, which clears the flag.
    run.held = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const auto* s = CurrentState(layer);
    if (!s)
        return info;
    double len = ClipLength(*s);
    info.name = s->name;
    info.layerName = controller_->layers()[layer].name;
    info.length = static_cast<float>(len);
    info.normalizedTime = len > 0 ? static_cast<float>(layers_[layer].time / len) : 0;
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

Animator::ParameterValue* Animator::Find(const std::string& n, AnimatorParameterType type) {
    for (auto& p : parameters_)
        if (p.name == n) {
            if (p.type != type) {
                Log::Warning("Animator: parameter '" + n + "' on '" + Owner() + "' is of another type");
                return nullptr;
            }
            return &p;
        }
    Log::Warning("Animator: parameter '" + n + "' does not exist on '" + Owner() + "'");
    return nullptr;
}

// Unlike the typed lookup, this one ignores the type and logs nothing, so getters and conditions
// read an unknown name quietly.
const Animator::ParameterValue* Animator::Find(const std::string& n) const {
    for (auto& p : parameters_)
        if (p.name == n)
            return &p;
    return nullptr;
}

void Animator::Set(const std::string& n, AnimatorParameterType type, float value) {
    if (auto* p = Find(n, type))
        p->value = value;
}

void Animator::SetTrigger(const std::string& n) {
    Set(n, AnimatorParameterType::Trigger, 1);
}
void Animator::ResetTrigger(const std::string& n) {
    Set(n, AnimatorParameterType::Trigger, 0);
}
void Animator::SetBool(const std::string& n, bool v) {
    Set(n, AnimatorParameterType::Bool, v ? 1.f : 0.f);
}
void Animator::SetInteger(const std::string& n, int v) {
    Set(n, AnimatorParameterType::Int, static_cast<float>(v));
}
void Animator::SetFloat(const std::string& n, float v) {
    Set(n, AnimatorParameterType::Float, v);
}

bool Animator::GetBool(const std::string& n) const {
    auto* p = Find(n);
    return p && p->value != 0;
}
int Animator::GetInteger(const std::string& n) const {
    auto* p = Find(n);
    // Truncates towards zero: a Float parameter at 2.7 reads as 2.
    return p ? static_cast<int>(p->value) : 0;
}
float Animator::GetFloat(const std::string& n) const {
    auto* p = Find(n);
    return p ? p->value : 0;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount())
        layers_[layer].weight = weight;
}

// An unknown parameter fails every mode, IfNot included.
bool Animator::Holds(const AnimatorCondition& c) const {
    const auto* p = Find(c.parameter);
    if (!p)
        return false;
    switch (c.mode) {
    case AnimatorCondition::Mode::If:
        return p->value != 0;
    case AnimatorCondition::Mode::IfNot:
        return p->value == 0;
    case AnimatorCondition::Mode::Greater:
        return p->value > c.threshold;
    case AnimatorCondition::Mode::Less:
        return p->value < c.threshold;
    case AnimatorCondition::Mode::Equals:
        return p->value == c.threshold;
    case AnimatorCondition::Mode::NotEqual:
        return p->value != c.threshold;
    }
    return false;
}

// Takes at most one transition per call, the first match in authored order within each pass. The
// layer must have states, since the current one is indexed here; Evaluate checks that first.
void Animator::Transition(int layer) {
    const auto& def = controller_->layers()[layer];
    auto& run = layers_[layer];
    auto consumesTrigger = [this](const AnimatorController::Transition& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(), [this](const AnimatorCondition& c) {
            const auto* p = Find(c.parameter);
            return p && p->type == AnimatorParameterType::Trigger;
        });
    };
    // Transitions from any state are looked at first.
    for (bool anyState : {true, false})
        for (auto& t : def.transitions) {
            if (t.from.empty() != anyState)
                continue;
            int target = controller_->FindState(layer, t.to);
            if (target < 0)
                continue;
            // An any-state transition may restart the current state only if it tests a trigger,
            // which is then consumed. A bool that stays true would otherwise restart the state
            // every frame.
            if (anyState ? (target == run.state && !consumesTrigger(t)) : def.states[run.state].name != t.from)
                continue;
            // An empty condition list passes, so such a transition is taken as soon as its source
            // state matches.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [this](const AnimatorCondition& c) { return Holds(c); }))
                continue;
            // Parameters are shared by the layers, so a trigger consumed here is already unset
            // when later layers are evaluated in the same frame.
            for (auto& c : t.conditions)
                for (auto& p : parameters_)
                    if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger)
                        p.value = 0;
            Enter(layer, target, 0);
            return;
        }
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_)
        return;
    events_.clear();
    for (int l = 0; l < layerCount(); ++l) {
        const auto& def = controller_->layers()[l];
        if (def.states.empty())
            continue;
        Transition(l);
        auto& run = layers_[l];
        const auto& state = def.states[run.state];
        double from = run.shown;
        if (!run.held)
            run.time += static_cast<double>(deltaTime) * speed * state.speed;
        // A non-looping state running backwards stops at 0. Running forwards, its time keeps
        // growing past the end and only the pose time is capped.
        if (!state.loop && run.time < 0)
            run.time = 0;
        // Updated before the weight check, so events passed at weight 0 are dropped rather than
        // sent when the weight rises.
        run.shown = run.time;
        float weight = l == 0 ? 1.f : std::clamp(run.weight, 0.f, 1.f);
        bool fresh = run.fresh;
        run.fresh = false;
        if (!state.clip || weight <= 0)
            continue;
        double len = state.clip->length();
        // Floor also wraps negative time: -0.5 s in a 2 s loop gives 1.5 s.
        double t = state.loop && len > 0 ? run.time - std::floor(run.time / len) * len : std::min(run.time, len);
        auto& binding = run.bindings[run.state];
        if (!binding)
            binding = std::make_unique<ClipBinding>(state.clip, gameObject());
        binding->Apply(static_cast<float>(t), weight);
        CollectEvents(*state.clip, from, run.time, state.loop ? WrapMode::Loop : WrapMode::Once, fresh, events_);
    }
    // Handlers run after the layer loop and from a local list, so one that calls Play or
    // SetController cannot upset the references or the list in use.
    auto events = std::move(events_);
    events_.clear();
    SendEvents(events);
}

} // namespace platform
