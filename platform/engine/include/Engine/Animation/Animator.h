#pragma once

#include "Engine/Animation/AnimatorClipInfo.h"
#include "Engine/Animation/AnimatorControllerParameter.h"
#include "Engine/Animation/AnimatorEnums.h"
#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;
class AnimatorRuntime;
struct AnimationEvent;
class StateMachineBehaviour;

// Runs a controller's state machines on its object's hierarchy. The frame loop evaluates every enabled
// animator after the script updates and before the late updates: requested plays and cross-fades start,
// times advance by the frame's time (scaled, or unscaled in UnscaledTime mode) times `speed`, transitions
// whose conditions hold start, the layers' poses are blended by weight and written to the objects, events
// are sent and root motion is taken. Requests and parameter changes made between two evaluations take
// effect at the second. Parameters and states are named by name or by StringToHash of the name; a name
// the controller does not have is reported as a warning (when logWarnings is on) and changes nothing.
// Humanoid members keep their values and do nothing: the engine's rigs are generic.
class Animator : public Behaviour {
    ORRIN_OBJECT_TYPE(Animator)

public:
    Animator();
    // A copy takes the controller and settings; it binds to its own hierarchy when it first evaluates.
    Animator(const Animator& other);
    ~Animator() override;

    // The engine's name hash (CRC-32 of the UTF-8 bytes, as a signed 32-bit value).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& get_runtimeAnimatorController() const { return controller_; }
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    AnimatorUpdateMode get_updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    bool get_isOptimizable() const { return false; }
    bool get_isHuman() const { return false; }
    bool get_hasRootMotion() const;
    float get_humanScale() const { return 1; }
    // Bound to a controller and a scene object.
    bool get_isInitialized() const;
    Vector3 get_deltaPosition() const { return deltaPosition_; }
    Quaternion get_deltaRotation() const { return deltaRotation_; }
    Vector3 get_velocity() const { return velocity_; }
    Vector3 get_angularVelocity() const { return angularVelocity_; }
    // The object's world pose; setting it moves the object.
    Vector3 get_rootPosition() const;
    void set_rootPosition(const Vector3& position);
    Quaternion get_rootRotation() const;
    void set_rootRotation(const Quaternion& rotation);
    bool get_applyRootMotion() const { return applyRootMotion_; }
    void set_applyRootMotion(bool apply) { applyRootMotion_ = apply; }
    bool get_hasTransformHierarchy() const { return true; }
    float get_gravityWeight() const { return 0; }
    Vector3 get_bodyPosition() const { return bodyPosition_; }
    void set_bodyPosition(const Vector3& position) { bodyPosition_ = position; }
    Quaternion get_bodyRotation() const { return bodyRotation_; }
    void set_bodyRotation(const Quaternion& rotation) { bodyRotation_ = rotation; }
    bool get_stabilizeFeet() const { return stabilizeFeet_; }
    void set_stabilizeFeet(bool value) { stabilizeFeet_ = value; }
    int get_layerCount() const;
    // Fresh records of the controller's parameters; empty without a controller.
    std::vector<std::shared_ptr<AnimatorControllerParameter>> get_parameters() const;
    int get_parameterCount() const;
    float get_feetPivotActive() const { return feetPivotActive_; }
    void set_feetPivotActive(float weight) { feetPivotActive_ = weight; }
    float get_pivotWeight() const { return 0.5f; }
    Vector3 get_pivotPosition() const { return Vector3::get_zero(); }
    bool get_isMatchingTarget() const { return false; }
    float get_speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    Vector3 get_targetPosition() const { return Vector3::get_zero(); }
    Quaternion get_targetRotation() const { return Quaternion::get_identity(); }
    // The object's own transform, or null before it belongs to one.
    std::shared_ptr<Transform> get_avatarRoot() const;
    // -1 unless playing back; set within the recorded window.
    float get_playbackTime() const;
    void set_playbackTime(float time);
    float get_recorderStartTime() const;
    void set_recorderStartTime(float time);
    float get_recorderStopTime() const;
    void set_recorderStopTime(float time);
    bool get_hasBoundPlayables() const { return false; }
    bool get_layersAffectMassCenter() const { return layersAffectMassCenter_; }
    void set_layersAffectMassCenter(bool value) { layersAffectMassCenter_ = value; }
    float get_leftFeetBottomHeight() const { return 0; }
    float get_rightFeetBottomHeight() const { return 0; }
    bool get_logWarnings() const { return logWarnings_; }
    void set_logWarnings(bool value) { logWarnings_ = value; }
    bool get_fireEvents() const { return fireEvents_; }
    void set_fireEvents(bool value) { fireEvents_ = value; }
    bool get_keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void set_keepAnimatorStateOnDisable(bool value) { keepStateOnDisable_ = value; }
    bool get_writeDefaultValuesOnDisable() const { return writeDefaultsOnDisable_; }
    void set_writeDefaultValuesOnDisable(bool value) { writeDefaultsOnDisable_ = value; }

    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // Moves the value towards `value` as a critically damped spring of smoothing time `dampTime` would
    // in `deltaTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    // A trigger stays set until a transition that tests it starts, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsParameterControlledByCurve(std::string_view name) const;
    bool IsParameterControlledByCurve(int id) const;

    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    Vector3 GetLookAtPosition() const { return lookAtPosition_; }
    float GetLookAtWeight() const { return lookAtWeight_[0]; }
    void InterruptMatchTarget(bool completeMatch = true);

    // The behaviours of the state whose full path hash (or name hash) is given.
    std::vector<std::shared_ptr<StateMachineBehaviour>> GetBehaviours(int fullPathHash, int layerIndex);
    std::string GetLayerName(int layerIndex) const;
    // -1 for a name the controller does not have.
    int GetLayerIndex(std::string_view layerName) const;
    // The base layer (0) always plays at full weight, whatever its stored weight.
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    int GetCurrentAnimatorClipInfoCount(int layerIndex) const;
    int GetNextAnimatorClipInfoCount(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;
    void GetCurrentAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const;
    void GetNextAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const;
    bool IsInTransition(int layerIndex) const;
    // A name hash or a full path hash.
    bool HasState(int layerIndex, int stateID) const;

    // Layer -1 finds the first layer holding the state. A time of negative infinity keeps a state that is
    // already current where it is and starts any other at 0. Durations of CrossFade are shares of the
    // current state's length; the transition time is where in the transition to start (0 to 1).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void PlayInFixedTime(std::string_view stateName, int layer = -1,
                         float fixedTime = Mathf::NegativeInfinity);
    void PlayInFixedTime(int stateNameHash, int layer = -1, float fixedTime = Mathf::NegativeInfinity);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity, float normalizedTransitionTime = 0);
    void CrossFade(int stateHashName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity, float normalizedTransitionTime = 0);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0, float normalizedTransitionTime = 0);
    void CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0, float normalizedTransitionTime = 0);

    // Records every evaluation's pose, keeping the last `frameCount` (all when 0 or less).
    void StartRecording(int frameCount);
    void StopRecording();
    // Stops the state machine and shows the recorded pose at playbackTime.
    void StartPlayback();
    void StopPlayback();

    // Evaluates now by `deltaTime` seconds (times `speed`), as the frame loop does.
    void Update(float deltaTime);
    // Binds again to the hierarchy as it is now, taking its values as the defaults, and restarts the
    // state machines and parameters.
    void Rebind();
    // Writes back the values the animated properties had before animation.
    void WriteDefaultValues();
    // Moves the object by the last evaluation's root motion, as applyRootMotion would have.
    void ApplyBuiltinRootMotion();

    // The frame loop's evaluation of this animator.
    void EvaluateFrame(float scaledDelta, float unscaledDelta);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class AnimatorRegistry;
    // The controller's state, made on first use; null without a controller (after a warning).
    AnimatorRuntime* Rt(std::string_view what) const;
    // The runtime with its pose bound to the hierarchy, or null.
    AnimatorRuntime* Bound() const;
    // The parameter's index, or -1 after a warning.
    int ParamFor(int id, std::string_view name, AnimatorControllerParameterType type) const;
    void Request(int hash, int layer, bool crossFade, bool fixedTime, float time, bool fixedDuration,
                 float duration, float transitionTime);
    bool LayerOk(int layer) const;
    void Evaluate(float deltaTime);
    void SendEvents(const std::vector<std::pair<const AnimationEvent*, const AnimationClip*>>& events);
    void ApplyRootMotion();
    void Warn(std::string_view message) const;

    std::shared_ptr<AnimatorController> controller_;
    mutable std::unique_ptr<AnimatorRuntime> runtime_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    bool applyRootMotion_ = false;
    bool logWarnings_ = true;
    bool fireEvents_ = true;
    bool keepStateOnDisable_ = false;
    bool writeDefaultsOnDisable_ = false;
    bool stabilizeFeet_ = false;
    bool layersAffectMassCenter_ = false;
    float feetPivotActive_ = 0;
    Vector3 bodyPosition_;
    Quaternion bodyRotation_ = Quaternion::get_identity();
    Vector3 lookAtPosition_;
    float lookAtWeight_[5] = {0, 0, 1, 0, 0.5f};
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::get_identity();
    Vector3 velocity_;
    Vector3 angularVelocity_;
    // Position in the loop's list of enabled animators; -1 when not in it.
    int registryIndex_ = -1;
};

} // namespace Engine
