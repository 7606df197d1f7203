#pragma once

#include "Animation/AnimatorPose.h"
#include "Animation/AnimatorRecorder.h"
#include "Engine/Animation/AnimatorClipInfo.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorStateInfo.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class AnimationClip;
class Animator;
struct AnimationEvent;
class StateMachineBehaviour;

// The state of one animator's controller: parameter values, each layer's current and next state and
// transition, the requests waiting for the next evaluation, and the bound pose. Times of states are
// normalized (a state's length is 1) and unwrapped, so loops count in the integer part.
class AnimatorRuntime {
public:
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;
    };
    struct Playing {
        int state = -1;
        double time = 0;
        double prev = 0;
        // Entered in this evaluation, so an event at its start time fires.
        bool fresh = false;
    };
    struct Request {
        bool pending = false;
        int state = -1;
        bool crossFade = false;
        bool fixedTime = false;     // the time or offset is in seconds
        float time = 0;             // Play's time, or the cross-fade's offset
        bool fixedDuration = false; // the duration is in seconds, else a share of the current state
        float duration = 0;
        float transitionTime = 0;
    };
    struct Layer {
        Playing current;
        Playing next;
        bool inTransition = false;
        bool interruptible = false;
        double elapsed = 0;
        double duration = 0;
        float weight = 0;
        Request request;
    };

    explicit AnimatorRuntime(std::shared_ptr<AnimatorController> controller);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    // Parameters to their defaults, every layer to its default state.
    void Reset();

    int ParamIndex(int nameHash) const;
    int FindState(int layer, int hash) const;
    // The layer holding the state (the first, for layer -1), or -1.
    int LayerOfState(int layer, int hash) const;
    double StateLength(int layer, int state) const;

    // Starts requested states, advances times and transitions by `dt`, and starts the transitions whose
    // conditions hold.
    void Step(float dt);
    // The clips in play on the layer with their weights and the seconds they went through.
    void Samples(int layer, std::vector<AnimatorPose::Sample>& out) const;
    void ClipInfos(int layer, bool next, std::vector<AnimatorClipInfo>& out) const;
    AnimatorStateInfo StateInfo(int layer, bool next) const;
    // The events the samples pass, in order: after the time they came from (or at it, for a state just
    // entered) and up to the time they reached, on every loop.
    static void Events(const std::vector<AnimatorPose::Sample>& samples,
                       std::vector<std::pair<const AnimationEvent*, const AnimationClip*>>& out);
    // After an evaluation: nothing is fresh any more.
    void EndEvaluation();

    std::vector<Param>& Params() { return params_; }
    const std::vector<Param>& Params() const { return params_; }
    std::vector<Layer>& Layers() { return layers_; }
    const std::vector<Layer>& Layers() const { return layers_; }
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& Behaviours(int layer, int state) const;
    AnimatorPose& Pose() { return pose_; }
    const AnimatorPose& Pose() const { return pose_; }
    AnimatorRecorder& Recorder() { return recorder_; }
    const AnimatorRecorder& Recorder() const { return recorder_; }

private:
    const AnimatorController::State& StateOf(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    void BlendWeights(const AnimatorController::State& state, std::vector<float>& weights) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    static bool ExitTimeReached(const AnimatorController::Transition& t, const Playing& source);
    void ApplyRequest(int layer);
    void CheckTransitions(int layer);
    void StartTransition(int layer, const Playing& source, const AnimatorController::Transition& t);
    void AddStateSamples(int layer, const Playing& p, float weight,
                         std::vector<AnimatorPose::Sample>& out) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours_;
    AnimatorPose pose_;
    AnimatorRecorder recorder_;
    mutable std::vector<float> weights_;
};

} // namespace Engine
