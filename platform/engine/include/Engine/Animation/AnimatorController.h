#pragma once

#include "Engine/Animation/AnimatorEnums.h"
#include "Engine/Scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;

// An animation controller: parameters, and layers of state machines whose states play clips or 1D blend
// trees and move between each other through transitions. Names are hashed with Animator::StringToHash;
// a state's full path is "<layer name>.<state name>".
class AnimatorController : public Object {
    ORRIN_OBJECT_TYPE(AnimatorController)

public:
    struct Parameter {
        std::string name;
        int nameHash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        int parameter = -1; // index into the parameters
        float threshold = 0;
    };
    struct Transition {
        int destination = -1; // state index in the layer
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        // Normalized time of the source state; below 1 it is reached again on every loop.
        float exitTime = 0.75f;
        // Seconds when fixed, else a share of the source state's length.
        bool hasFixedDuration = true;
        float duration = 0.25f;
        // Normalized start time of the destination.
        float offset = 0;
        // Whether the destination's own transitions may cut this one short.
        bool interruptible = false;
    };
    struct BlendChild {
        std::shared_ptr<AnimationClip> clip;
        float threshold = 0;
    };
    struct State {
        std::string name;
        int nameHash = 0;
        int fullPathHash = 0;
        std::string tag;
        int tagHash = 0;
        // A clip, or a blend tree of children sorted by threshold over a float parameter.
        std::shared_ptr<AnimationClip> clip;
        int blendParameter = -1;
        std::vector<BlendChild> blendTree;
        float speed = 1;
        int speedParameter = -1; // a float parameter that multiplies the speed, or none
        std::vector<std::string> behaviours;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float defaultWeight = 0;
        AnimatorLayerBlendingMode blending = AnimatorLayerBlendingMode::Override;
        // Paths the layer animates (with everything below them); empty for all.
        std::vector<std::string> mask;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
        int defaultState = 0;
    };

    AnimatorController() = default;

    std::vector<Parameter>& Parameters() { return parameters_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    std::vector<Layer>& Layers() { return layers_; }
    const std::vector<Layer>& Layers() const { return layers_; }

    // Adds a parameter (its hash filled in) and answers its index.
    int AddParameter(std::string name, AnimatorControllerParameterType type);
    int FindParameter(std::string_view name) const;
    // Adds a layer, or a state to a layer (hashes filled in), and answers its index.
    int AddLayer(std::string name, float defaultWeight = 0);
    int AddState(int layer, std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
    int FindState(int layer, std::string_view name) const;
    // Every clip the states play, once each.
    std::vector<std::shared_ptr<AnimationClip>> get_animationClips() const;

private:
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

} // namespace Engine
