/*
 * Runs a controller's layers as state machines over normalized time. A step applies a layer's
 * pending request, advances its playing states, ends a blend whose time is up and then looks for a
 * new transition. The sampling and event methods read the span of time that the step left in the
 * playing states, so the fresh marks may be cleared only after them. Parameter values, layers and
 * behaviours are arrays parallel to the controller's definitions and are joined to them by index,
 * with -1 for none.
 */
#include "Animation/AnimatorRuntime.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/StateMachineBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

using Controller = AnimatorController;

// Behaviours returns a reference, so the empty result has to outlive the call.
const std::vector<std::shared_ptr<StateMachineBehaviour>> NO_BEHAVIOURS;

// A state without motion lasts one second.
double LengthOr1(double length) {
    // The result is above zero, which lets Step and ApplyRequest divide by it.
    return length > 0 ? length : 1.0;
}

} // namespace

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<AnimatorController> controller)
    : controller_(std::move(controller)) {
    const auto& layers = controller_->Layers();
    behaviours_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        for (const auto& state : layers[l].states) {
            // A state without behaviours still gets its empty list, so the indices match the
            // controller's layers and states.
            auto& list = behaviours_[l].emplace_back();
            for (const auto& name : state.behaviours) {
                auto b = std::make_shared<StateMachineBehaviour>();
                b->set_name(name);
                list.push_back(std::move(b));
            }
        }
    }
    Reset();
}

// Replacing the layers also drops running transitions and waiting requests. The behaviour
// instances, the pose and the recorder are left as they are.
void AnimatorRuntime::Reset() {
    const auto& defs = controller_->Parameters();
    params_.assign(defs.size(), Param{});
    for (size_t i = 0; i < defs.size(); ++i) {
        params_[i].f = defs[i].defaultFloat;
        params_[i].i = defs[i].defaultInt;
        params_[i].b = defs[i].defaultBool;
    }
    const auto& layers = controller_->Layers();
    layers_.assign(layers.size(), Layer{});
    for (size_t l = 0; l < layers.size(); ++l) {
        Layer& layer = layers_[l];
        layer.weight = layers[l].defaultWeight;
        // A layer without states keeps state -1, which the stepping and sampling methods test for
        // before they look a state up.
        if (!layers[l].states.empty()) {
            const int state =
                std::clamp(layers[l].defaultState, 0, static_cast<int>(layers[l].states.size()) - 1);
            layer.current = {state, 0, 0, true};
        }
    }
}

int AnimatorRuntime::ParamIndex(int nameHash) const {
    const auto& defs = controller_->Parameters();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].nameHash == nameHash)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorRuntime::FindState(int layer, int hash) const {
    const auto& states = controller_->Layers()[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        // Either the short name or the full path matches; if several states match, the first one
        // wins.
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorRuntime::LayerOfState(int layer, int hash) const {
    const int count = static_cast<int>(layers_.size());
    // The range test comes first because FindState indexes the layers unchecked.
    if (layer >= 0)
        return layer < count && FindState(layer, hash) >= 0 ? layer : -1;
    for (int l = 0; l < count; ++l) {
        if (FindState(l, hash) >= 0)
            return l;
    }
    return -1;
}

const AnimatorController::State& AnimatorRuntime::StateOf(int layer, int state) const {
    return controller_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// Gives a weight to at most two neighbouring children, and the weights add up to 1. The children
// have to be in ascending order of threshold. With thresholds 0, 2 and 6, a parameter of 3 gives
// weights 0, 0.75 and 0.25.
void AnimatorRuntime::BlendWeights(const Controller::State& state, std::vector<float>& weights) const {
    const auto& children = state.blendTree;
    weights.assign(children.size(), 0);
    if (children.empty())
        return;
    const float v = state.blendParameter >= 0 ? params_[static_cast<size_t>(state.blendParameter)].f : 0;
    // Outside the range of thresholds the nearest end child plays alone; nothing is extrapolated.
    if (v <= children.front().threshold) {
        weights.front() = 1;
        return;
    }
    if (v >= children.back().threshold) {
        weights.back() = 1;
        return;
    }
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        const float a = children[i].threshold;
        const float b = children[i + 1].threshold;
        // A value right on an inner threshold is taken by the lower pair with t at 1, so that
        // child gets the full weight.
        if (v >= a && v <= b) {
            const float t = b > a ? (v - a) / (b - a) : 0;
            weights[i] = 1 - t;
            weights[i + 1] = t;
            return;
        }
    }
}

double AnimatorRuntime::StateLength(int layer, int state) const {
    const auto& s = StateOf(layer, state);
    if (s.blendTree.empty())
        return LengthOr1(s.clip ? s.clip->get_length() : 0);
    // The scratch vector is shared by the const methods, so its content holds only until the next
    // call that blends.
    BlendWeights(s, weights_);
    // The length is the weighted mean of the children: clips of 1 and 3 seconds at weights 0.75
    // and 0.25 give 1.5 seconds. A child without a clip adds nothing.
    double length = 0;
    for (size_t i = 0; i < s.blendTree.size(); ++i) {
        if (s.blendTree[i].clip)
            length += weights_[i] * s.blendTree[i].clip->get_length();
    }
    return LengthOr1(length);
}

float AnimatorRuntime::StateSpeed(int layer, int state) const {
    const auto& s = StateOf(layer, state);
    const float multiplier = s.speedParameter >= 0 ? params_[static_cast<size_t>(s.speedParameter)].f : 1;
    // A negative product runs the state's time backwards.
    return s.speed * multiplier;
}

bool AnimatorRuntime::ConditionsHold(const Controller::Transition& t) const {
    const auto& defs = controller_->Parameters();
    // All conditions must hold, and an empty list passes; CheckTransitions admits that case only
    // for transitions with an exit time.
    for (const auto& c : t.conditions) {
        // A condition on an unknown parameter blocks its transition.
        if (c.parameter < 0 || c.parameter >= static_cast<int>(params_.size()))
            return false;
        const Param& p = params_[static_cast<size_t>(c.parameter)];
        const bool isFloat =
            defs[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Float;
        const float number = isFloat ? p.f : static_cast<float>(p.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = p.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is cut to a whole number before the comparison, so 2.7 compares as 2.
            holds = p.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            holds = p.i != static_cast<int>(c.threshold);
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

bool AnimatorRuntime::ExitTimeReached(const Controller::Transition& t, const Playing& source) {
    if (!t.hasExitTime)
        return true;
    // With exit time 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1, so the second
    // cycle's exit point was passed. The fresh test covers a state entered right on its exit point
    // that has not moved yet, where both floors are equal.
    if (t.exitTime < 1) {
        // Reached again on every loop: the frame that passes the exit point of a cycle.
        return std::floor(source.time - t.exitTime) > std::floor(source.prev - t.exitTime) ||
               (source.fresh && source.time == t.exitTime);
    }
    // From 1 up, the exit time counts total loops and stays reached: 2.5 holds from the middle of
    // the third loop on.
    return source.time >= t.exitTime;
}

void AnimatorRuntime::StartTransition(int layer, const Playing& source, const Controller::Transition& t) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    const auto& defs = controller_->Parameters();
    // Triggers are used up as the transition starts, so later layers in the same Step no longer
    // see them.
    for (const auto& c : t.conditions) {
        if (c.parameter >= 0 &&
            defs[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
            params_[static_cast<size_t>(c.parameter)].b = false;
    }
    // A relative duration is a share of the source state's length: 0.25 of a 2 second state blends
    // for 0.5 seconds.
    const double duration = t.hasFixedDuration ? t.duration : t.duration * StateLength(layer, source.state);
    const Playing dest{t.destination, t.offset, t.offset, true};
    // For an interruption the source is the state that was blending in, so the older current state
    // drops out here.
    l.current = source;
    if (duration <= 0) {
        l.current = dest;
        l.inTransition = false;
        return;
    }
    l.next = dest;
    l.inTransition = true;
    l.interruptible = t.interruptible;
    l.elapsed = 0;
    l.duration = duration;
}

// Starts at most one transition. Any-state transitions go before the state's own, and within a
// list the first that passes wins.
void AnimatorRuntime::CheckTransitions(int layer) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    const auto& def = controller_->Layers()[static_cast<size_t>(layer)];
    // Without an exit time or a condition a transition would pass on every step, so it is ignored.
    auto valid = [](const Controller::Transition& t) {
        return t.destination >= 0 && (t.hasExitTime || !t.conditions.empty());
    };
    if (l.inTransition) {
        if (!l.interruptible)
            return;
        // An interruption looks just at the transitions of the state being entered; any-state
        // transitions wait until the blend has ended.
        const Playing source = l.next;
        for (const auto& t : StateOf(layer, source.state).transitions) {
            if (valid(t) && ConditionsHold(t) && ExitTimeReached(t, source)) {
                StartTransition(layer, source, t);
                return;
            }
        }
        return;
    }
    if (l.current.state < 0)
        return;
    for (const auto& t : def.anyStateTransitions) {
        // Skipping the current state keeps an any-state transition from restarting its destination
        // while the conditions still hold.
        if (valid(t) && t.destination != l.current.state && ConditionsHold(t) &&
            ExitTimeReached(t, l.current)) {
            StartTransition(layer, l.current, t);
            return;
        }
    }
    for (const auto& t : StateOf(layer, l.current.state).transitions) {
        if (valid(t) && ConditionsHold(t) && ExitTimeReached(t, l.current)) {
            StartTransition(layer, l.current, t);
            return;
        }
    }
}

void AnimatorRuntime::ApplyRequest(int layer) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    // Copied out and cleared first, so the request is applied once.
    Request r = l.request;
    l.request = Request{};
    const double destLength = StateLength(layer, r.state);
    // Negative infinity stands for no given time: a state that is already current goes on from
    // where it is, another starts at 0. Fixed times are seconds, so 1.5 in a 3 second state
    // becomes 0.5.
    auto start = [&](float time, bool fixed, int state) {
        if (std::isinf(time) && time < 0)
            return state == l.current.state ? l.current.time : 0.0;
        return fixed ? time / destLength : static_cast<double>(time);
    };
    if (!r.crossFade) {
        const double t = start(r.time, r.fixedTime, r.state);
        l.current = {r.state, t, t, true};
        l.inTransition = false;
        return;
    }
    // A running blend is cut short and its incoming state becomes the source of the fade. This has
    // to precede the duration and start time below, as both read the current state.
    if (l.inTransition)
        l.current = l.next;
    const double duration =
        r.fixedDuration ? r.duration
                        : r.duration * (l.current.state >= 0 ? StateLength(layer, l.current.state) : 1);
    const double t = start(r.time, r.fixedTime, r.state);
    // With no duration or no state to fade from, the switch is immediate; a layer marked as in
    // transition thus gets a duration above zero.
    if (duration <= 0 || l.current.state < 0) {
        l.current = {r.state, t, t, true};
        l.inTransition = false;
        return;
    }
    l.next = {r.state, t, t, true};
    l.inTransition = true;
    // CheckTransitions leaves a requested fade alone until it ends.
    l.interruptible = false;
    l.duration = duration;
    // The transition time is a share of the fade: 0.25 of a 2 second fade starts it 0.5 seconds
    // in.
    l.elapsed = std::clamp(static_cast<double>(r.transitionTime), 0.0, 1.0) * duration;
}

void AnimatorRuntime::Step(float dt) {
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        Layer& l = layers_[static_cast<size_t>(layer)];
        // Applied before the advance, so a requested state already moves by this step's time.
        if (l.request.pending)
            ApplyRequest(layer);
        if (l.current.state < 0)
            continue;
        auto advance = [&](Playing& p) {
            p.prev = p.time;
            // Seconds become a share of the state's length: 0.5 seconds in a 2 second state at
            // speed 1 add 0.25. A blend tree's length follows its parameter, so its pace changes
            // with it.
            p.time += dt * StateSpeed(layer, p.state) / StateLength(layer, p.state);
        };
        advance(l.current);
        if (l.inTransition) {
            advance(l.next);
            l.elapsed += dt;
            // The incoming state keeps the time it gathered during the blend. The check below then
            // sees it as current and may start another transition in the same step.
            if (l.elapsed >= l.duration) {
                l.current = l.next;
                l.inTransition = false;
            }
        }
        CheckTransitions(layer);
    }
}

void AnimatorRuntime::Events(const std::vector<AnimatorPose::Sample>& samples,
                             std::vector<std::pair<const AnimationEvent*, const AnimationClip*>>& out) {
    for (const auto& s : samples) {
        // A state running backwards fires no events.
        if (s.to < s.from)
            continue;
        const double len = s.clip->get_length();
        const bool loop = s.clip->get_isLooping() && len > 0;
        // Once a clip that doesn't loop has passed its end, both bounds clamp to its length, so
        // its last events don't fire again.
        const double from = loop ? s.from : std::clamp(s.from, 0.0, len);
        const double to = loop ? s.to : std::clamp(s.to, 0.0, len);
        // The start is excluded and the end included, so an event on the border of two evaluations
        // fires once.
        auto passes = [&](double t) { return (t > from || (s.fresh && t == from)) && t <= to; };
        for (const auto& e : s.clip->get_events()) {
            if (!loop) {
                if (passes(e.time))
                    out.emplace_back(&e, s.clip);
                continue;
            }
            // Starts at the cycle that holds the start time. For a 2 second clip going from 1.5 to
            // 4.5, an event at 0.5 is tried at 0.5, 2.5 and 4.5 and fires at the last two.
            for (double k = std::floor(from / len); k * len <= to; ++k) {
                if (passes(k * len + e.time))
                    out.emplace_back(&e, s.clip);
            }
        }
    }
}

void AnimatorRuntime::EndEvaluation() {
    for (auto& l : layers_) {
        l.current.fresh = false;
        l.next.fresh = false;
    }
}

void AnimatorRuntime::AddStateSamples(int layer, const Playing& p, float weight,
                                      std::vector<AnimatorPose::Sample>& out) const {
    // A state with no weight adds no sample, so it fires no events either.
    if (p.state < 0 || weight <= 0)
        return;
    const auto& s = StateOf(layer, p.state);
    if (s.blendTree.empty()) {
        if (s.clip) {
            const double len = s.clip->get_length();
            out.push_back({s.clip.get(), weight, p.prev * len, p.time * len, p.fresh});
        }
        return;
    }
    BlendWeights(s, weights_);
    for (size_t i = 0; i < s.blendTree.size(); ++i) {
        const auto& clip = s.blendTree[i].clip;
        if (clip && weights_[i] > 0) {
            // Each child scales the shared normalized time by its own length, which keeps clips of
            // different lengths in phase: 0.5 is 0.5 seconds into a 1 second clip and 1.5 into a 3
            // second one.
            const double len = clip->get_length();
            out.push_back({clip.get(), weight * weights_[i], p.prev * len, p.time * len, p.fresh});
        }
    }
}

void AnimatorRuntime::Samples(int layer, std::vector<AnimatorPose::Sample>& out) const {
    out.clear();
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (!l.inTransition) {
        AddStateSamples(layer, l.current, 1, out);
        return;
    }
    // The duration is above zero here, since a transition is marked as running only then. At 0.5
    // of 2 seconds the current state weighs 0.75 and the next 0.25.
    const auto p = static_cast<float>(std::clamp(l.elapsed / l.duration, 0.0, 1.0));
    AddStateSamples(layer, l.current, 1 - p, out);
    AddStateSamples(layer, l.next, p, out);
}

// The weights are shares within the one state; unlike in Samples, the progress of a transition
// doesn't scale them.
void AnimatorRuntime::ClipInfos(int layer, bool next, std::vector<AnimatorClipInfo>& out) const {
    out.clear();
    const Layer& l = layers_[static_cast<size_t>(layer)];
    const Playing& p = next ? l.next : l.current;
    if ((next && !l.inTransition) || p.state < 0)
        return;
    const auto& s = StateOf(layer, p.state);
    if (s.blendTree.empty()) {
        if (s.clip)
            out.push_back({s.clip, 1});
        return;
    }
    BlendWeights(s, weights_);
    for (size_t i = 0; i < s.blendTree.size(); ++i) {
        if (s.blendTree[i].clip && weights_[i] > 0)
            out.push_back({s.blendTree[i].clip, weights_[i]});
    }
}

AnimatorStateInfo AnimatorRuntime::StateInfo(int layer, bool next) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    const Playing& p = next ? l.next : l.current;
    if ((next && !l.inTransition) || p.state < 0)
        return {};
    const auto& s = StateOf(layer, p.state);
    AnimatorStateInfo info;
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    // Loops stay in the integer part: 2.25 is a quarter into the third loop.
    info.normalizedTime = static_cast<float>(p.time);
    info.length = static_cast<float>(StateLength(layer, p.state));
    info.speed = StateSpeed(layer, p.state);
    // A blend tree takes its loop flag from its first child alone.
    const auto& clip = s.blendTree.empty() ? s.clip : s.blendTree.front().clip;
    info.loop = clip && clip->get_isLooping();
    return info;
}

const std::vector<std::shared_ptr<StateMachineBehaviour>>& AnimatorRuntime::Behaviours(int layer,
                                                                                       int state) const {
    // Checked here, so a layer's state of -1 can be passed in and gives the empty list.
    if (layer < 0 || layer >= static_cast<int>(behaviours_.size()) || state < 0 ||
        state >= static_cast<int>(behaviours_[static_cast<size_t>(layer)].size()))
        return NO_BEHAVIOURS;
    return behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(state)];
}

} // namespace Engine
