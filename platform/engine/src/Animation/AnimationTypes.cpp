/*
 * Connects the animation classes to the engine's registries: their type records, the Animator
 * component, loaders for clip and controller assets, and a reader that applies template settings
 * to an Animator. The loaders fetch an asset's JSON and pass it to AnimationFormat. A controller
 * finds its clips through its own asset source, while a template finds its controller through the
 * template context.
 */
#include "Animation/AnimationTypes.h"

#include "Animation/AnimationFormat.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorClipInfo.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorControllerParameter.h"
#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/AssetSource.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

ORRIN_DEFINE_OBJECT_TYPE(Engine::AnimationClip, "AnimationClip", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::AnimatorController, "AnimatorController", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::StateMachineBehaviour, "StateMachineBehaviour", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Animator, "Animator", Engine::Behaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::AnimatorControllerParameter, "AnimatorControllerParameter", Runtime::Object)
ORRIN_DEFINE_TYPE(Engine::AnimatorClipInfo, "AnimatorClipInfo", Runtime::TypeKind::Struct)

namespace Engine {

// Worked out from the current name on each call, so it follows a renamed record and equals the id
// that the Animator's parameter methods take.
int AnimatorControllerParameter::get_nameHash() const {
    return Animator::StringToHash(name);
}

namespace {

// The asset's own JSON: inline under `key`, or in its "file".
nlohmann::json AssetJson(const AssetSource& source, const char* key) {
    const auto& entry = source.Entry();
    // Inline content wins when both forms are present, and the file is then not read.
    if (entry.contains(key))
        return entry[key];
    const std::string text = source.ReadFile(entry.at("file").get<std::string>());
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error is turned into an argument failure here, because the text is parsed
        // before AnimationFormat, with its own error handling, is entered.
        throw Runtime::Exception("Bad asset '" + source.AssetName() + "': " + e.what(),
                                 Runtime::ExceptionKind::Argument);
    }
}

AnimatorUpdateMode UpdateMode(const std::string& mode) {
    if (mode == "Normal")
        return AnimatorUpdateMode::Normal;
    if (mode == "UnscaledTime")
        return AnimatorUpdateMode::UnscaledTime;
    throw Runtime::Exception("Unknown animator update mode '" + mode + "'", Runtime::ExceptionKind::Argument);
}

} // namespace

void RegisterAnimationTypes() {
    // A local static is initialised once even if threads race to it, so later calls skip the
    // registrations. If one of them throws, the static stays uninitialised and the next call runs
    // them all again.
    static const bool once = [] {
        ComponentTypes::Register<Animator>();
        AssetKinds::Register("AnimationClip", [](const AssetSource& source) -> std::shared_ptr<Object> {
            return AnimationFormat::ReadClip(AssetJson(source, "clip"), source.AssetName());
        });
        AssetKinds::Register("AnimatorController", [](const AssetSource& source) -> std::shared_ptr<Object> {
            // The source goes along because the controller loads its clips from it by name.
            return AnimationFormat::ReadController(AssetJson(source, "controller"), source.AssetName(),
                                                   source);
        });
        TemplateFormat::RegisterReader(
            "Animator", [](Component& c, const nlohmann::json& p, TemplateContext& ctx) {
                // The cast is unchecked and relies on this reader being registered under the
                // Animator's own type name.
                auto& animator = static_cast<Animator&>(c);
                // Each setting is applied only if its key is present, so a missing key leaves the
                // component's current value alone.
                if (p.contains("controller")) {
                    const std::string name = p["controller"].get<std::string>();
                    auto controller = std::dynamic_pointer_cast<AnimatorController>(ctx.LoadAsset(name));
                    // Null also covers an asset that exists but is not a controller.
                    if (!controller)
                        throw Runtime::Exception("No animator controller '" + name + "'",
                                                 Runtime::ExceptionKind::Argument);
                    animator.set_runtimeAnimatorController(std::move(controller));
                }
                if (p.contains("applyRootMotion"))
                    animator.set_applyRootMotion(p["applyRootMotion"].get<bool>());
                if (p.contains("updateMode"))
                    animator.set_updateMode(UpdateMode(p["updateMode"].get<std::string>()));
                if (p.contains("speed"))
                    animator.set_speed(p["speed"].get<float>());
                if (p.contains("fireEvents"))
                    animator.set_fireEvents(p["fireEvents"].get<bool>());
                if (p.contains("logWarnings"))
                    animator.set_logWarnings(p["logWarnings"].get<bool>());
                if (p.contains("keepAnimatorStateOnDisable"))
                    animator.set_keepAnimatorStateOnDisable(p["keepAnimatorStateOnDisable"].get<bool>());
                if (p.contains("writeDefaultValuesOnDisable"))
                    animator.set_writeDefaultValuesOnDisable(p["writeDefaultValuesOnDisable"].get<bool>());
            });
        return true;
    }();
    (void)once;
}

} // namespace Engine
