/*
 * Builds the data an animator plays from: a list of parameters, and layers that each hold their
 * own states. States are added to a layer by its index, so the layer has to exist first. The add
 * methods return the new entry's index, and the find methods scan by name for that same index. The
 * clips used by the states can be gathered into one list, which AnimatorPose binds against.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Runtime/Exception.h"

#include <algorithm>

namespace Engine {

int AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    Parameter p;
    // Hashed before the name is moved into the parameter, as the moved-from string could no longer
    // be relied on.
    p.nameHash = Animator::StringToHash(name);
    p.name = std::move(name);
    p.type = type;
    parameters_.push_back(std::move(p));
    return static_cast<int>(parameters_.size()) - 1;
}

// Returns the first match, so of two parameters with the same name the later one is reachable only
// by index. -1 means no match.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    Layer layer;
    layer.name = std::move(name);
    layer.defaultWeight = defaultWeight;
    layers_.push_back(std::move(layer));
    return static_cast<int>(layers_.size()) - 1;
}

int AnimatorController::AddState(int layer, std::string name, std::shared_ptr<AnimationClip> clip) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        throw Runtime::Exception("No layer " + std::to_string(layer),
                                 Runtime::ExceptionKind::IndexOutOfRange);
    Layer& l = layers_[static_cast<size_t>(layer)];
    State s;
    s.nameHash = Animator::StringToHash(name);
    // A state "Run" in layer "Base" gets the hash of "Base.Run", which tells it apart from a "Run"
    // in another layer. It must be computed before name is moved below.
    s.fullPathHash = Animator::StringToHash(l.name + "." + name);
    s.tagHash = Animator::StringToHash("");
    s.name = std::move(name);
    s.clip = std::move(clip);
    l.states.push_back(std::move(s));
    return static_cast<int>(l.states.size()) - 1;
}

// A bad layer index gives -1 here, the same as an unknown name, while AddState throws for it.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::get_animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    // Skips states without a clip and clips already listed, comparing by pointer, so callers get
    // non-null, distinct clips in order of first use.
    auto add = [&clips](const std::shared_ptr<AnimationClip>& clip) {
        if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
            clips.push_back(clip);
    };
    for (const auto& layer : layers_) {
        for (const auto& state : layer.states) {
            add(state.clip);
            for (const auto& child : state.blendTree)
                add(child.clip);
        }
    }
    return clips;
}

} // namespace Engine
