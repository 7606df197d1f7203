/*
 * Describes the engine's Animator to scripts as a class derived from the one named by O_Behaviour.
 * Plain getters, setters and methods are bound directly through Fn; small lambdas stand in where
 * an engine function has several call shapes, or where a vector or list has to change form on its
 * way to the script. Results made of many records go through CoreContainers, or through
 * FillClipInfos when the script supplies its own list. The only state is the class ID, which Bind
 * passes to ObjectClass.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Animator.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorClipInfo.h"
#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/List.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {

// Starts at -1 and is passed to ObjectClass in Bind, so code that reads it before Bind has run
// sees -1 and not the number of a class.
int32_t O_Animator::ID = -1;

namespace {

using Engine::Animator;
using Engine::AnimatorClipInfo;

// The script's list, which must hold clip-info records, refilled with the engine's.
void FillClipInfos(const Runtime::ListPtr& list, const std::vector<AnimatorClipInfo>& clips) {
    // The element type is checked before anything is changed, so a list that ListOf refuses by
    // throwing keeps its old contents. The result is held by reference because the script's own
    // list has to be altered; a copy would be filled and then dropped.
    Runtime::List& checked = CoreContainers::ListOf(list, Runtime::TypeOf<AnimatorClipInfo>());
    // Old entries go first, since the loop below only appends. A list that held 5 records and
    // receives 2 clips ends with 2, not 7, and when the engine reports no clips the list ends
    // empty.
    checked.Clear();
    // Records are added in the engine's order, each wrapped in a Value. The vector is a temporary
    // made by the caller's expression; it lives until this function returns, so the loop may refer
    // to its elements without copying the vector.
    for (const auto& clip : clips)
        checked.Add(Runtime::Value::From(clip));
}

} // namespace

// The using lines stay inside the function so that the short aliases and the Binder names do not
// leak into the rest of namespace Core.
void O_Animator::Bind() {
    using namespace Binder;
    using A = Animator;
    using CC = CoreContainers;
    using Str = std::string;

    // The parent is given by name and the class by its own NAME and ID. Fn takes one function as a
    // template argument, which cannot pick among overloads and carries no default arguments; that
    // is why methods with several call shapes list a lambda for each. Most of these come in pairs,
    // one taking a string and one an integer: SetBool("Run", true) and
    // SetBool(Animator.StringToHash("Run"), true) reach different lambdas. When adding a shape,
    // add both halves of the pair, and keep const A& for reads and A& for changes.
    ObjectClass<Animator>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<Animator>(); })
        .StaticFunction("StringToHash", [](Str name) { return Animator::StringToHash(name); })
        .Property("isOptimizable", Fn<&A::get_isOptimizable>{})
        .Property("isHuman", Fn<&A::get_isHuman>{})
        .Property("hasRootMotion", Fn<&A::get_hasRootMotion>{})
        .Property("humanScale", Fn<&A::get_humanScale>{})
        .Property("isInitialized", Fn<&A::get_isInitialized>{})
        .Property("deltaPosition", Fn<&A::get_deltaPosition>{})
        .Property("deltaRotation", Fn<&A::get_deltaRotation>{})
        .Property("velocity", Fn<&A::get_velocity>{})
        .Property("angularVelocity", Fn<&A::get_angularVelocity>{})
        .Property("rootPosition", Fn<&A::get_rootPosition>{}, Fn<&A::set_rootPosition>{})
        .Property("rootRotation", Fn<&A::get_rootRotation>{}, Fn<&A::set_rootRotation>{})
        .Property("applyRootMotion", Fn<&A::get_applyRootMotion>{}, Fn<&A::set_applyRootMotion>{})
        .Property("hasTransformHierarchy", Fn<&A::get_hasTransformHierarchy>{})
        .Property("gravityWeight", Fn<&A::get_gravityWeight>{})
        .Property("bodyPosition", Fn<&A::get_bodyPosition>{}, Fn<&A::set_bodyPosition>{})
        .Property("bodyRotation", Fn<&A::get_bodyRotation>{}, Fn<&A::set_bodyRotation>{})
        .Property("stabilizeFeet", Fn<&A::get_stabilizeFeet>{}, Fn<&A::set_stabilizeFeet>{})
        .Property("layerCount", Fn<&A::get_layerCount>{})
        .Property("parameters", [](const A& a) { return CC::Objects(a.get_parameters()); })
        .Property("parameterCount", Fn<&A::get_parameterCount>{})
        .Property("feetPivotActive", Fn<&A::get_feetPivotActive>{}, Fn<&A::set_feetPivotActive>{})
        .Property("pivotWeight", Fn<&A::get_pivotWeight>{})
        .Property("pivotPosition", Fn<&A::get_pivotPosition>{})
        .Property("isMatchingTarget", Fn<&A::get_isMatchingTarget>{})
        .Property("speed", Fn<&A::get_speed>{}, Fn<&A::set_speed>{})
        .Property("targetPosition", Fn<&A::get_targetPosition>{})
        .Property("targetRotation", Fn<&A::get_targetRotation>{})
        .Property("avatarRoot", Fn<&A::get_avatarRoot>{})
        .Property("playbackTime", Fn<&A::get_playbackTime>{}, Fn<&A::set_playbackTime>{})
        .Property("recorderStartTime", Fn<&A::get_recorderStartTime>{}, Fn<&A::set_recorderStartTime>{})
        .Property("recorderStopTime", Fn<&A::get_recorderStopTime>{}, Fn<&A::set_recorderStopTime>{})
        .Property("hasBoundPlayables", Fn<&A::get_hasBoundPlayables>{})
        .Property("layersAffectMassCenter", Fn<&A::get_layersAffectMassCenter>{},
                  Fn<&A::set_layersAffectMassCenter>{})
        .Property("leftFeetBottomHeight", Fn<&A::get_leftFeetBottomHeight>{})
        .Property("rightFeetBottomHeight", Fn<&A::get_rightFeetBottomHeight>{})
        .Property("logWarnings", Fn<&A::get_logWarnings>{}, Fn<&A::set_logWarnings>{})
        .Property("fireEvents", Fn<&A::get_fireEvents>{}, Fn<&A::set_fireEvents>{})
        .Property("keepAnimatorStateOnDisable", Fn<&A::get_keepAnimatorStateOnDisable>{},
                  Fn<&A::set_keepAnimatorStateOnDisable>{})
        .Property("writeDefaultValuesOnDisable", Fn<&A::get_writeDefaultValuesOnDisable>{},
                  Fn<&A::set_writeDefaultValuesOnDisable>{})
        .Method(
            "GetFloat", [](const A& a, Str name) { return a.GetFloat(name); },
            [](const A& a, int32_t id) { return a.GetFloat(id); })
        .Method(
            "SetFloat", [](A& a, Str name, float v) { a.SetFloat(name, v); },
            [](A& a, int32_t id, float v) { a.SetFloat(id, v); },
            [](A& a, Str name, float v, float damp, float dt) { a.SetFloat(name, v, damp, dt); },
            [](A& a, int32_t id, float v, float damp, float dt) { a.SetFloat(id, v, damp, dt); })
        .Method(
            "GetBool", [](const A& a, Str name) { return a.GetBool(name); },
            [](const A& a, int32_t id) { return a.GetBool(id); })
        .Method(
            "SetBool", [](A& a, Str name, bool v) { a.SetBool(name, v); },
            [](A& a, int32_t id, bool v) { a.SetBool(id, v); })
        .Method(
            "GetInteger", [](const A& a, Str name) { return a.GetInteger(name); },
            [](const A& a, int32_t id) { return a.GetInteger(id); })
        .Method(
            "SetInteger", [](A& a, Str name, int32_t v) { a.SetInteger(name, v); },
            [](A& a, int32_t id, int32_t v) { a.SetInteger(id, v); })
        .Method(
            "SetTrigger", [](A& a, Str name) { a.SetTrigger(name); },
            [](A& a, int32_t id) { a.SetTrigger(id); })
        .Method(
            "ResetTrigger", [](A& a, Str name) { a.ResetTrigger(name); },
            [](A& a, int32_t id) { a.ResetTrigger(id); })
        .Method(
            "IsParameterControlledByCurve",
            [](const A& a, Str name) { return a.IsParameterControlledByCurve(name); },
            [](const A& a, int32_t id) { return a.IsParameterControlledByCurve(id); })
        .Method("SetLookAtPosition", Fn<&A::SetLookAtPosition>{})
        .Method(
            "SetLookAtWeight", [](A& a, float w) { a.SetLookAtWeight(w); },
            [](A& a, float w, float body) { a.SetLookAtWeight(w, body); },
            [](A& a, float w, float body, float head) { a.SetLookAtWeight(w, body, head); },
            [](A& a, float w, float body, float head, float eyes) { a.SetLookAtWeight(w, body, head, eyes); },
            [](A& a, float w, float body, float head, float eyes, float clamp) {
                // The longest of five shapes, taking one to five numbers. Each shorter one
                // forwards just what it was given, so the engine supplies the values left out and
                // no default is repeated here. Arguments can only be dropped from the right: clamp
                // cannot be given without body, head and eyes.
                a.SetLookAtWeight(w, body, head, eyes, clamp);
            })
        .Method("GetBehaviours",
                [](A& a, int32_t fullPathHash, int32_t layerIndex) {
                    // The engine's collection is passed through CC::Objects, as "parameters" is,
                    // because the script needs a runtime container and not a C++ one. The hash
                    // comes before the layer index; both are int32_t, so the compiler would not
                    // notice if they were swapped.
                    return CC::Objects(a.GetBehaviours(fullPathHash, layerIndex));
                })
        .Method("GetLayerName", Fn<&A::GetLayerName>{})
        .Method("GetLayerIndex", [](const A& a, Str name) { return a.GetLayerIndex(name); })
        .Method("GetLayerWeight", Fn<&A::GetLayerWeight>{})
        .Method("SetLayerWeight", Fn<&A::SetLayerWeight>{})
        .Method("GetCurrentAnimatorClipInfoCount", Fn<&A::GetCurrentAnimatorClipInfoCount>{})
        .Method("GetNextAnimatorClipInfoCount", Fn<&A::GetNextAnimatorClipInfoCount>{})
        .Method(
            "GetCurrentAnimatorClipInfo",
            [](const A& a, int32_t layer) { return CC::Values(a.GetCurrentAnimatorClipInfo(layer)); },
            [](const A& a, int32_t layer, Runtime::ListPtr clips) {
                // With a second argument the call returns nothing and refills the script's list,
                // so a script that asks every frame can keep reusing one list. With the layer
                // alone, the shape above returns the records through CC::Values instead.
                FillClipInfos(clips, a.GetCurrentAnimatorClipInfo(layer));
            })
        .Method(
            "GetNextAnimatorClipInfo",
            [](const A& a, int32_t layer) { return CC::Values(a.GetNextAnimatorClipInfo(layer)); },
            [](const A& a, int32_t layer, Runtime::ListPtr clips) {
                // Same two shapes as the current-clip method, but reading the next state's clips.
                // Keep the two methods alike, so that scripts can treat both answers the same way.
                FillClipInfos(clips, a.GetNextAnimatorClipInfo(layer));
            })
        .Method("IsInTransition", Fn<&A::IsInTransition>{})
        .Method(
            "InterruptMatchTarget", [](A& a) { a.InterruptMatchTarget(); },
            [](A& a, bool completeMatch) { a.InterruptMatchTarget(completeMatch); })
        .Method(
            "CrossFadeInFixedTime", [](A& a, Str s, float d) { a.CrossFadeInFixedTime(s, d); },
            [](A& a, int32_t h, float d) { a.CrossFadeInFixedTime(h, d); },
            [](A& a, Str s, float d, int32_t l) { a.CrossFadeInFixedTime(s, d, l); },
            [](A& a, int32_t h, float d, int32_t l) { a.CrossFadeInFixedTime(h, d, l); },
            [](A& a, Str s, float d, int32_t l, float o) { a.CrossFadeInFixedTime(s, d, l, o); },
            [](A& a, int32_t h, float d, int32_t l, float o) { a.CrossFadeInFixedTime(h, d, l, o); },
            [](A& a, Str s, float d, int32_t l, float o, float t) { a.CrossFadeInFixedTime(s, d, l, o, t); },
            [](A& a, int32_t h, float d, int32_t l, float o, float t) {
                // Last of eight shapes: four argument counts, each for a string and for an integer
                // state. The optional values are added from the left, so o needs l before it and t
                // needs both. CrossFade below has the same eight, and Play and PlayInFixedTime
                // have six each, with l and t as their optional values. A change to one argument
                // order should be made in both halves of a pair, as float and int32_t convert to
                // each other silently.
                a.CrossFadeInFixedTime(h, d, l, o, t);
            })
        .Method("WriteDefaultValues", Fn<&A::WriteDefaultValues>{})
        .Method(
            "CrossFade", [](A& a, Str s, float d) { a.CrossFade(s, d); },
            [](A& a, int32_t h, float d) { a.CrossFade(h, d); },
            [](A& a, Str s, float d, int32_t l) { a.CrossFade(s, d, l); },
            [](A& a, int32_t h, float d, int32_t l) { a.CrossFade(h, d, l); },
            [](A& a, Str s, float d, int32_t l, float o) { a.CrossFade(s, d, l, o); },
            [](A& a, int32_t h, float d, int32_t l, float o) { a.CrossFade(h, d, l, o); },
            [](A& a, Str s, float d, int32_t l, float o, float t) { a.CrossFade(s, d, l, o, t); },
            [](A& a, int32_t h, float d, int32_t l, float o, float t) { a.CrossFade(h, d, l, o, t); })
        .Method(
            "PlayInFixedTime", [](A& a, Str s) { a.PlayInFixedTime(s); },
            [](A& a, int32_t h) { a.PlayInFixedTime(h); },
            [](A& a, Str s, int32_t l) { a.PlayInFixedTime(s, l); },
            [](A& a, int32_t h, int32_t l) { a.PlayInFixedTime(h, l); },
            [](A& a, Str s, int32_t l, float t) { a.PlayInFixedTime(s, l, t); },
            [](A& a, int32_t h, int32_t l, float t) { a.PlayInFixedTime(h, l, t); })
        .Method(
            "Play", [](A& a, Str s) { a.Play(s); }, [](A& a, int32_t h) { a.Play(h); },
            [](A& a, Str s, int32_t l) { a.Play(s, l); }, [](A& a, int32_t h, int32_t l) { a.Play(h, l); },
            [](A& a, Str s, int32_t l, float t) { a.Play(s, l, t); },
            [](A& a, int32_t h, int32_t l, float t) { a.Play(h, l, t); })
        .Method("StartPlayback", Fn<&A::StartPlayback>{})
        .Method("StopPlayback", Fn<&A::StopPlayback>{})
        .Method("StartRecording", Fn<&A::StartRecording>{})
        .Method("StopRecording", Fn<&A::StopRecording>{})
        .Method("HasState", Fn<&A::HasState>{})
        .Method("Update", Fn<&A::Update>{})
        .Method("Rebind", Fn<&A::Rebind>{})
        .Method("ApplyBuiltinRootMotion", Fn<&A::ApplyBuiltinRootMotion>{})
        .End();
}

} // namespace Core
