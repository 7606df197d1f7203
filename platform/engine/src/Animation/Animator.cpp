/*
 * Implements the animator component over a shared controller asset and a runtime of its own, which
 * holds parameter values, layer states and the pose. The runtime is created when first needed and
 * dropped when the controller changes; its pose is bound to the transform on first use. Enabling
 * adds the component to a registry and disabling removes it. An evaluation steps the states,
 * blends the layers into the pose, writes it, handles root motion, records, and sends the clips'
 * events last.
 */
#include "Engine/Animation/Animator.h"

#include "Animation/AnimatorRegistry.h"
#include "Animation/AnimatorRuntime.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Format.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

using ParamType = AnimatorControllerParameterType;

// Table for the byte-wise checksum in StringToHash, built at compile time. Entry i is i after
// eight shift-and-xor steps, so one lookup does the work of eight.
constexpr std::array<uint32_t, 256> CRC_TABLE = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}();

const char* TypeName(ParamType type) {
    switch (type) {
    case ParamType::Float:
        return "Float";
    case ParamType::Int:
        return "Int";
    case ParamType::Bool:
        return "Bool";
    case ParamType::Trigger:
        return "Trigger";
    }
    return "?";
}

// One buffer shared by every animator, so that evaluating does not allocate a new one each time.
// Evaluations therefore must not run on two threads at once. Evaluate has finished its layer loop
// before it sends events, so a receiver that updates another animator does not overwrite samples
// still being read.
std::vector<AnimatorPose::Sample>& Scratch() {
    static std::vector<AnimatorPose::Sample> samples;
    return samples;
}

} // namespace

Animator::Animator() = default;

// Copies the controller and the settings, but neither the runtime nor the registry index. The copy
// thus starts with no state or parameter values of its own and cannot release the original's
// registry slot. The list is written by hand: a new setting has to be added here or copies will
// lose it.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller_(other.controller_), updateMode_(other.updateMode_), speed_(other.speed_),
      applyRootMotion_(other.applyRootMotion_), logWarnings_(other.logWarnings_),
      fireEvents_(other.fireEvents_), keepStateOnDisable_(other.keepStateOnDisable_),
      writeDefaultsOnDisable_(other.writeDefaultsOnDisable_), stabilizeFeet_(other.stabilizeFeet_),
      layersAffectMassCenter_(other.layersAffectMassCenter_), feetPivotActive_(other.feetPivotActive_) {}

Animator::~Animator() {
    // Disabling, destroying and the destructor all call Remove, and an animator that was never
    // enabled reaches this line too. Remove must therefore accept an index that is not registered.
    AnimatorRegistry::Remove(registryIndex_);
}

// A CRC-32 of the name's bytes, case-sensitive, returned as a signed int. "123456789" gives
// 0xCBF43926, which is -873187034, so a negative hash is valid and must not be taken for "not
// found". An empty name gives 0.
int Animator::StringToHash(std::string_view name) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : name)
        c = CRC_TABLE[(c ^ byte) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    CheckAlive();
    // Setting the same controller again keeps the running states and parameter values.
    if (controller == controller_)
        return;
    controller_ = std::move(controller);
    // Parameter values, layer weights, states and recordings belong to the old controller's
    // runtime and go with it. The next call that needs a runtime builds a new one.
    runtime_.reset();
}

void Animator::Warn(std::string_view message) const {
    if (logWarnings_)
        Debug::LogWarning(message);
}

// Returns the runtime, creating it if there is a controller, and null only if there is none. The
// caller's name in what appears in the warning; an empty one keeps the call silent, which Bound
// uses because it runs on every evaluation.
AnimatorRuntime* Animator::Rt(std::string_view what) const {
    CheckAlive();
    if (!runtime_ && controller_)
        runtime_ = std::make_unique<AnimatorRuntime>(controller_);
    if (!runtime_ && !what.empty())
        Warn(Runtime::Format("{0}: Animator is not playing an AnimatorController", what));
    return runtime_.get();
}

// Like Rt, but the result also has a pose tied to the owner's transform. Returns null without a
// warning if the controller or the owner is missing. An existing binding is kept until Rebind
// drops it.
AnimatorRuntime* Animator::Bound() const {
    AnimatorRuntime* rt = Rt({});
    if (!rt || !GetOwner())
        return nullptr;
    if (!rt->Pose().IsBound())
        rt->Pose().Bind(*get_transform(), *controller_);
    return rt;
}

// Without a controller the layer count is 0, so every index fails here. A true result therefore
// also means that controller_ is set.
bool Animator::LayerOk(int layer) const {
    if (layer >= 0 && layer < get_layerCount())
        return true;
    Warn(Runtime::Format("Invalid Layer Index '{0}'", layer));
    return false;
}

bool Animator::get_hasRootMotion() const {
    if (!controller_)
        return false;
    // Asks what the clips contain, whether or not root motion is being applied.
    for (const auto& clip : controller_->get_animationClips()) {
        if (clip->get_hasRootCurves())
            return true;
    }
    return false;
}

bool Animator::get_isInitialized() const {
    CheckAlive();
    // Looks at the runtime without creating one, so asking does not change the answer.
    return runtime_ && runtime_->Pose().IsBound();
}

// The root is the component's own transform. Before there is an owner, the origin is reported.
Vector3 Animator::get_rootPosition() const {
    return GetOwner() ? get_transform()->get_position() : Vector3::get_zero();
}

void Animator::set_rootPosition(const Vector3& position) {
    get_transform()->set_position(position);
}

Quaternion Animator::get_rootRotation() const {
    return GetOwner() ? get_transform()->get_rotation() : Quaternion::get_identity();
}

void Animator::set_rootRotation(const Quaternion& rotation) {
    get_transform()->set_rotation(rotation);
}

int Animator::get_layerCount() const {
    CheckAlive();
    return controller_ ? static_cast<int>(controller_->Layers().size()) : 0;
}

// Builds new records on each call from the controller's defaults, not the current values. Changing
// a record has no effect on the animator.
std::vector<std::shared_ptr<AnimatorControllerParameter>> Animator::get_parameters() const {
    CheckAlive();
    std::vector<std::shared_ptr<AnimatorControllerParameter>> records;
    if (!controller_)
        return records;
    for (const auto& p : controller_->Parameters()) {
        auto r = std::make_shared<AnimatorControllerParameter>();
        r->name = p.name;
        r->type = p.type;
        r->defaultFloat = p.defaultFloat;
        r->defaultInt = p.defaultInt;
        r->defaultBool = p.defaultBool;
        records.push_back(std::move(r));
    }
    return records;
}

int Animator::get_parameterCount() const {
    CheckAlive();
    return controller_ ? static_cast<int>(controller_->Parameters().size()) : 0;
}

std::shared_ptr<Transform> Animator::get_avatarRoot() const {
    CheckAlive();
    return GetOwner() ? get_transform() : nullptr;
}

float Animator::get_playbackTime() const {
    // -1 means that there is no runtime yet. The recorder getters do not create one, while the
    // setters do.
    return runtime_ ? runtime_->Recorder().PlaybackTime() : -1;
}

void Animator::set_playbackTime(float time) {
    if (AnimatorRuntime* rt = Bound())
        rt->Recorder().SetPlaybackTime(time, rt->Pose());
}

float Animator::get_recorderStartTime() const {
    return runtime_ ? runtime_->Recorder().StartTime() : -1;
}

void Animator::set_recorderStartTime(float time) {
    if (AnimatorRuntime* rt = Rt("recorderStartTime"))
        rt->Recorder().SetStartTime(time);
}

float Animator::get_recorderStopTime() const {
    return runtime_ ? runtime_->Recorder().StopTime() : -1;
}

void Animator::set_recorderStopTime(float time) {
    if (AnimatorRuntime* rt = Rt("recorderStopTime"))
        rt->Recorder().SetStopTime(time);
}

// The gate for every parameter read and write: it makes sure of a runtime, finds the parameter by
// hash and checks its type. A failure warns and gives -1, on which getters return 0 or false and
// setters do nothing. An index of 0 or more also means that runtime_ is set, which is why the
// callers use it without a check.
int Animator::ParamFor(int id, std::string_view name, ParamType type) const {
    AnimatorRuntime* rt = Rt("Parameter");
    if (!rt)
        return -1;
    const int index = rt->ParamIndex(id);
    // Callers that passed only a hash see that number in the warning.
    auto label = [&] { return name.empty() ? std::to_string(id) : std::string(name); };
    if (index < 0) {
        Warn(Runtime::Format("Parameter '{0}' does not exist.", label()));
        return -1;
    }
    const ParamType actual = controller_->Parameters()[static_cast<size_t>(index)].type;
    // Bools and triggers are stored in the same field, so either may be used through the other's
    // methods: SetBool with true on a trigger sets it. Float and int are not interchangeable, and
    // SetInteger on a float parameter only warns.
    const bool boolLike = (actual == ParamType::Bool || actual == ParamType::Trigger) &&
                          (type == ParamType::Bool || type == ParamType::Trigger);
    if (actual != type && !boolLike) {
        Warn(Runtime::Format("Parameter '{0}' is a {1}, not a {2}.", label(), TypeName(actual),
                             TypeName(type)));
        return -1;
    }
    return index;
}

// The overloads that take a hash pass an empty name. Those that take a name hash it on every call,
// so the hash form is cheaper for code that runs each frame.
float Animator::GetFloat(int id) const {
    const int i = ParamFor(id, {}, ParamType::Float);
    return i < 0 ? 0 : runtime_->Params()[static_cast<size_t>(i)].f;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParamFor(StringToHash(name), name, ParamType::Float);
    return i < 0 ? 0 : runtime_->Params()[static_cast<size_t>(i)].f;
}
void Animator::SetFloat(int id, float value) {
    if (const int i = ParamFor(id, {}, ParamType::Float); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].f = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = ParamFor(StringToHash(name), name, ParamType::Float); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].f = value;
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (const int i = ParamFor(id, {}, ParamType::Float); i >= 0) {
        auto& p = runtime_->Params()[static_cast<size_t>(i)];
        // Each call moves the value one step towards the target. The velocity is stored with the
        // parameter and carried into the next call, so the method has to be called repeatedly to
        // arrive. Setting the value directly leaves that velocity as it was.
        p.f = Mathf::SmoothDamp(p.f, value, p.velocity, dampTime, deltaTime);
    }
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (const int i = ParamFor(StringToHash(name), name, ParamType::Float); i >= 0) {
        auto& p = runtime_->Params()[static_cast<size_t>(i)];
        p.f = Mathf::SmoothDamp(p.f, value, p.velocity, dampTime, deltaTime);
    }
}
bool Animator::GetBool(int id) const {
    const int i = ParamFor(id, {}, ParamType::Bool);
    return i >= 0 && runtime_->Params()[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParamFor(StringToHash(name), name, ParamType::Bool);
    return i >= 0 && runtime_->Params()[static_cast<size_t>(i)].b;
}
void Animator::SetBool(int id, bool value) {
    if (const int i = ParamFor(id, {}, ParamType::Bool); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = ParamFor(StringToHash(name), name, ParamType::Bool); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].b = value;
}
int Animator::GetInteger(int id) const {
    const int i = ParamFor(id, {}, ParamType::Int);
    return i < 0 ? 0 : runtime_->Params()[static_cast<size_t>(i)].i;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParamFor(StringToHash(name), name, ParamType::Int);
    return i < 0 ? 0 : runtime_->Params()[static_cast<size_t>(i)].i;
}
void Animator::SetInteger(int id, int value) {
    if (const int i = ParamFor(id, {}, ParamType::Int); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].i = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = ParamFor(StringToHash(name), name, ParamType::Int); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].i = value;
}
// A trigger is a single flag, not a counter: setting it twice before it is cleared has the effect
// of setting it once.
void Animator::SetTrigger(int id) {
    if (const int i = ParamFor(id, {}, ParamType::Trigger); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].b = true;
}
void Animator::SetTrigger(std::string_view name) {
    if (const int i = ParamFor(StringToHash(name), name, ParamType::Trigger); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(int id) {
    if (const int i = ParamFor(id, {}, ParamType::Trigger); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].b = false;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = ParamFor(StringToHash(name), name, ParamType::Trigger); i >= 0)
        runtime_->Params()[static_cast<size_t>(i)].b = false;
}
// No clip of this engine drives a parameter.
bool Animator::IsParameterControlledByCurve(int id) const {
    CheckAlive();
    (void)id;
    return false;
}
bool Animator::IsParameterControlledByCurve(std::string_view name) const {
    return IsParameterControlledByCurve(StringToHash(name));
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    CheckAlive();
    // The order here fixes which slot of lookAtWeight_ holds which weight. Each is limited to the
    // range 0 to 1, so 1.5 is stored as 1.
    const float w[] = {weight, bodyWeight, headWeight, eyesWeight, clampWeight};
    for (int i = 0; i < 5; ++i)
        lookAtWeight_[i] = Mathf::Clamp01(w[i]);
}

void Animator::InterruptMatchTarget(bool completeMatch) {
    CheckAlive();
    (void)completeMatch;
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::GetBehaviours(int fullPathHash,
                                                                            int layerIndex) {
    AnimatorRuntime* rt = Rt("GetBehaviours");
    if (!rt || !LayerOk(layerIndex))
        return {};
    return rt->Behaviours(layerIndex, rt->FindState(layerIndex, fullPathHash));
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (!LayerOk(layerIndex))
        return {};
    return controller_->Layers()[static_cast<size_t>(layerIndex)].name;
}

// The first layer with the name wins. A name that is not found gives -1 without a warning.
int Animator::GetLayerIndex(std::string_view layerName) const {
    CheckAlive();
    if (!controller_)
        return -1;
    const auto& layers = controller_->Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName)
            return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    AnimatorRuntime* rt = Rt("GetLayerWeight");
    if (!rt || !LayerOk(layerIndex))
        return 0;
    return rt->Layers()[static_cast<size_t>(layerIndex)].weight;
}

// The weight is kept in the runtime, so it belongs to this animator and not to the shared
// controller. For layer 0 it is stored and reported, but Evaluate blends that layer at full weight
// regardless.
void Animator::SetLayerWeight(int layerIndex, float weight) {
    AnimatorRuntime* rt = Rt("SetLayerWeight");
    if (rt && LayerOk(layerIndex))
        rt->Layers()[static_cast<size_t>(layerIndex)].weight = Mathf::Clamp01(weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorRuntime* rt = Rt("GetCurrentAnimatorStateInfo");
    // The flag picks the current state when false and the next one when true. A failed check gives
    // a default-constructed record, not an error.
    return rt && LayerOk(layerIndex) ? rt->StateInfo(layerIndex, false) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    AnimatorRuntime* rt = Rt("GetNextAnimatorStateInfo");
    return rt && LayerOk(layerIndex) ? rt->StateInfo(layerIndex, true) : AnimatorStateInfo{};
}

void Animator::GetCurrentAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const {
    // Cleared before the checks, so a failed call leaves an empty list and not the previous
    // result. A caller can pass the same vector each frame and keep its storage.
    clips.clear();
    AnimatorRuntime* rt = Rt("GetCurrentAnimatorClipInfo");
    if (rt && LayerOk(layerIndex))
        rt->ClipInfos(layerIndex, false, clips);
}

void Animator::GetNextAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const {
    clips.clear();
    AnimatorRuntime* rt = Rt("GetNextAnimatorClipInfo");
    if (rt && LayerOk(layerIndex))
        rt->ClipInfos(layerIndex, true, clips);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    GetCurrentAnimatorClipInfo(layerIndex, clips);
    return clips;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    GetNextAnimatorClipInfo(layerIndex, clips);
    return clips;
}

int Animator::GetCurrentAnimatorClipInfoCount(int layerIndex) const {
    // Counting builds the whole list, so a caller that also needs the clips should fetch them once
    // and take the size.
    return static_cast<int>(GetCurrentAnimatorClipInfo(layerIndex).size());
}

int Animator::GetNextAnimatorClipInfoCount(int layerIndex) const {
    return static_cast<int>(GetNextAnimatorClipInfo(layerIndex).size());
}

bool Animator::IsInTransition(int layerIndex) const {
    AnimatorRuntime* rt = Rt("IsInTransition");
    return rt && LayerOk(layerIndex) && rt->Layers()[static_cast<size_t>(layerIndex)].inTransition;
}

bool Animator::HasState(int layerIndex, int stateID) const {
    AnimatorRuntime* rt = Rt("HasState");
    return rt && LayerOk(layerIndex) && rt->FindState(layerIndex, stateID) >= 0;
}

// The common end of every Play and CrossFade call. It changes no state itself: it leaves a request
// on the layer for the runtime, and a second request replaces one that is still waiting there. The
// flags fixedTime and fixedDuration say how time and duration are to be read.
void Animator::Request(int hash, int layer, bool crossFade, bool fixedTime, float time, bool fixedDuration,
                       float duration, float transitionTime) {
    AnimatorRuntime* rt = Rt(crossFade ? "CrossFade" : "Play");
    // Layer -1 is let through because it leaves the choice of layer to LayerOfState.
    if (!rt || (layer != -1 && !LayerOk(layer)))
        return;
    const int at = rt->LayerOfState(layer, hash);
    if (at < 0) {
        Warn(Runtime::Format("Animator.GotoState: State could not be found ({0})", hash));
        return;
    }
    auto& r = rt->Layers()[static_cast<size_t>(at)].request;
    // Filled by position, so this order must match the fields of the request. The state is looked
    // up again in the layer found, since indices are counted per layer.
    r = {true, rt->FindState(at, hash), crossFade, fixedTime, time, fixedDuration, duration, transitionTime};
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // Without a cross-fade the duration fields do not matter and are passed as 0.
    Request(stateNameHash, layer, false, false, normalizedTime, false, 0, 0);
}
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}
void Animator::PlayInFixedTime(int stateNameHash, int layer, float fixedTime) {
    Request(stateNameHash, layer, false, true, fixedTime, false, 0, 0);
}
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    PlayInFixedTime(StringToHash(stateName), layer, fixedTime);
}
void Animator::CrossFade(int stateHashName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    // Both the offset and the duration are normalized here.
    Request(stateHashName, layer, true, false, normalizedTimeOffset, false, normalizedTransitionDuration,
            normalizedTransitionTime);
}
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset,
              normalizedTransitionTime);
}
void Animator::CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
    // Offset and duration are fixed times here, but the transition time stays normalized.
    Request(stateHashName, layer, true, true, fixedTimeOffset, true, fixedTransitionDuration,
            normalizedTransitionTime);
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
    CrossFadeInFixedTime(StringToHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset,
                         normalizedTransitionTime);
}

void Animator::StartRecording(int frameCount) {
    if (AnimatorRuntime* rt = Rt("StartRecording"))
        rt->Recorder().Start(frameCount);
}

void Animator::StopRecording() {
    if (AnimatorRuntime* rt = Rt("StopRecording"))
        rt->Recorder().Stop();
}

void Animator::StartPlayback() {
    // Starting playback needs a bound pose, and Bound fails silently. The else branch calls Rt
    // only for its warning, which appears when there is no controller; a missing owner stays
    // silent.
    if (AnimatorRuntime* rt = Bound())
        rt->Recorder().StartPlayback(rt->Pose());
    else
        Rt("StartPlayback");
}

void Animator::StopPlayback() {
    if (AnimatorRuntime* rt = Rt("StopPlayback"))
        rt->Recorder().StopPlayback();
}

// Evaluates at once with the caller's time step. The update mode is not consulted, and the
// component need not be enabled.
void Animator::Update(float deltaTime) {
    CheckAlive();
    Evaluate(deltaTime);
}

void Animator::Rebind() {
    AnimatorRuntime* rt = Rt("Rebind");
    if (!rt)
        return;
    // Unbinding has to come first: Bound leaves a pose that is still bound alone, so without this
    // step nothing would be bound again.
    rt->Pose().Unbind();
    rt->Reset();
    Bound();
}

void Animator::WriteDefaultValues() {
    if (AnimatorRuntime* rt = Bound())
        rt->Pose().WriteDefaults();
}

// Applies the motion of the last evaluation on request, for use while applyRootMotion_ is off.
// With it on, Evaluate has already applied that motion and this call would add it a second time.
void Animator::ApplyBuiltinRootMotion() {
    CheckAlive();
    if (GetOwner())
        ApplyRootMotion();
}

void Animator::ApplyRootMotion() {
    Transform& t = *get_transform();
    // The position delta was already turned into world space by Evaluate, so it is simply added.
    // The rotation delta is multiplied on the right, which turns the object about its own axes.
    t.SetPositionAndRotation(t.get_position() + deltaPosition_, t.get_rotation() * deltaRotation_);
}

void Animator::EvaluateFrame(float scaledDelta, float unscaledDelta) {
    Evaluate(updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

void Animator::Evaluate(float deltaTime) {
    AnimatorRuntime* rt = Bound();
    if (!rt)
        return;
    AnimatorPose& pose = rt->Pose();
    AnimatorRecorder& recorder = rt->Recorder();
    if (recorder.IsPlayingBack()) {
        // During playback the pose comes from the recording at the current playback time. States
        // do not advance, and no root motion, new recording or events follow.
        recorder.SetPlaybackTime(recorder.PlaybackTime(), pose);
        return;
    }
    // The animator's speed scales the step taken by the states and recorder. The velocities below
    // divide by the unscaled deltaTime instead.
    const float dt = deltaTime * speed_;
    rt->Step(dt);
    pose.BeginPose();
    std::vector<std::pair<const AnimationEvent*, const AnimationClip*>> events;
    auto& samples = Scratch();
    const auto& layers = controller_->Layers();
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        // Layer 0 is the base and counts fully, whatever weight is stored for it.
        const float weight = l == 0 ? 1.0f : rt->Layers()[static_cast<size_t>(l)].weight;
        // A layer without weight adds nothing to the pose and fires no events.
        if (weight <= 0)
            continue;
        rt->Samples(l, samples);
        pose.AddLayer(l, samples, weight, layers[static_cast<size_t>(l)].blending);
        // Events are only collected here and sent at the very end, once the pose has been written.
        if (fireEvents_)
            AnimatorRuntime::Events(samples, events);
    }
    pose.Write();
    // The pose gives the root's movement in the object's own space. It is rotated after the write
    // and before root motion turns the transform, since ApplyRootMotion expects a world-space
    // delta.
    deltaPosition_ = get_transform()->get_rotation() * pose.RootDeltaPosition();
    deltaRotation_ = pose.RootDeltaRotation();
    // A zero or negative step has no meaningful rate, so the previous velocities are kept. At
    // speed 2, a clip moving 1 unit per second covers 1 unit in a deltaTime of 0.5 and reports
    // velocity 2.
    if (deltaTime > 0) {
        velocity_ = deltaPosition_ / deltaTime;
        float angle = 0;
        Vector3 axis;
        deltaRotation_.ToAngleAxis(angle, axis);
        // The angle is in degrees and is converted to radians per second: 90 degrees in 0.5
        // seconds gives about 3.14. With no rotation the axis carries no information, so the
        // result is set to zero.
        angularVelocity_ = angle == 0 ? Vector3::get_zero() : axis * (angle * Mathf::Deg2Rad / deltaTime);
    }
    if (applyRootMotion_)
        ApplyRootMotion();
    recorder.Record(pose, dt);
    rt->EndEvaluation();
    // Must stay last. A receiver may change the controller, which destroys the runtime and leaves
    // rt, pose and recorder dangling, so nothing after this call may use them.
    SendEvents(events);
}

void Animator::SendEvents(const std::vector<std::pair<const AnimationEvent*, const AnimationClip*>>& events) {
    if (events.empty())
        return;
    // The clips stay alive through the controller while events run, whatever the receivers do.
    auto keepController = controller_;
    // Gathered once for the whole batch, so a behaviour added by a receiver is not in this list.
    // One destroyed or disabled along the way is skipped by the checks in the loop.
    auto receivers = GetComponents(MonoBehaviour::StaticType());
    for (const auto& [event, clip] : events) {
        Runtime::Value argument;
        switch (event->argument) {
        case AnimationEvent::Argument::None:
            break;
        case AnimationEvent::Argument::Float:
            argument = Runtime::Value(event->floatParameter);
            break;
        case AnimationEvent::Argument::Int:
            argument = Runtime::Value(event->intParameter);
            break;
        case AnimationEvent::Argument::String:
            argument = Runtime::Value(event->stringParameter);
            break;
        }
        // A null pointer says that the event has no argument, which differs from passing a pointer
        // to an empty value.
        const Runtime::Value* arg = event->argument == AnimationEvent::Argument::None ? nullptr : &argument;
        bool received = false;
        for (const auto& c : receivers) {
            auto& b = static_cast<MonoBehaviour&>(*c);
            // Every active behaviour gets the event, not just the first to accept it. These checks
            // are repeated for each event because an earlier receiver may have changed the answer.
            if (Object::IsAlive(&b) && b.get_isActiveAndEnabled() &&
                b.ReceiveMessage(event->functionName, arg))
                received = true;
        }
        if (!received)
            Debug::LogError(Runtime::Format("AnimationEvent '{0}' on animation '{1}' has no receiver!",
                                            event->functionName, clip->get_name()));
    }
}

void Animator::OnComponentEnable() {
    Behaviour::OnComponentEnable();
    // The registry gets a raw pointer and records this animator's slot in registryIndex_, which
    // every later removal depends on.
    AnimatorRegistry::Add(this, registryIndex_);
}

void Animator::OnComponentDisable() {
    AnimatorRegistry::Remove(registryIndex_);
    // Defaults are written before the runtime is reset and while the owner is still there to write
    // to.
    if (writeDefaultsOnDisable_)
        WriteDefaultValues();
    // Reset puts the existing runtime back to its start instead of deleting it. With
    // keepStateOnDisable_ set, the animator carries on from where it was when enabled again.
    if (!keepStateOnDisable_ && runtime_)
        runtime_->Reset();
    Behaviour::OnComponentDisable();
}

void Animator::OnComponentDestroy() {
    // Repeated here so that the registry holds no pointer to a destroyed component, even if
    // disabling did not run first.
    AnimatorRegistry::Remove(registryIndex_);
    Behaviour::OnComponentDestroy();
}

} // namespace Engine
