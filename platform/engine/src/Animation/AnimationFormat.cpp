/*
 * Builds clips and animator controllers from parsed JSON. A clip is read in one pass. A controller
 * needs an order: parameters first, then each layer's states, then that layer's transitions,
 * because later parts name earlier ones and are stored as indices. The helpers throw without
 * knowing the asset; the two entry points catch those failures, and the JSON library's own, and
 * rethrow them with the asset's name.
 */
#include "Animation/AnimationFormat.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/AssetSource.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

using json = nlohmann::json;
using Controller = AnimatorController;

// Being noreturn lets the readers' catch blocks end with this call and no return value.
[[noreturn]] void Bad(const std::string& what, const std::string& name, const std::string& why) {
    throw Runtime::Exception("Bad " + what + " '" + name + "': " + why, Runtime::ExceptionKind::Argument);
}

// Takes the short array form or an object. [0.5, 2] is value 2 at time 0.5 and leaves the tangents
// as Keyframe initialises them, while an object without tangents sets them to 0.
Keyframe ReadKey(const json& k) {
    Keyframe key;
    if (k.is_array()) {
        if (k.size() != 2 && k.size() != 4)
            throw Runtime::Exception("a key is [time, value] or [time, value, inTangent, outTangent]",
                                     Runtime::ExceptionKind::Argument);
        key.time = k[0].get<float>();
        key.value = k[1].get<float>();
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
    } else {
        key.time = k.at("time").get<float>();
        key.value = k.at("value").get<float>();
        key.inTangent = k.value("inTangent", 0.0f);
        key.outTangent = k.value("outTangent", 0.0f);
    }
    // A JSON number can be finite as a double and still too large for a float, such as 1e39.
    // Tangents are not checked, since an infinite tangent has a meaning of its own: it makes the
    // segment a step.
    if (!std::isfinite(key.time) || !std::isfinite(key.value))
        throw Runtime::Exception("a key's time and value must be finite numbers",
                                 Runtime::ExceptionKind::Argument);
    return key;
}

AnimatorControllerParameterType ParameterType(const std::string& type) {
    if (type == "float")
        return AnimatorControllerParameterType::Float;
    if (type == "int")
        return AnimatorControllerParameterType::Int;
    if (type == "bool")
        return AnimatorControllerParameterType::Bool;
    if (type == "trigger")
        return AnimatorControllerParameterType::Trigger;
    throw Runtime::Exception("unknown parameter type '" + type + "'", Runtime::ExceptionKind::Argument);
}

AnimatorConditionMode ConditionMode(const std::string& mode) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [text, value] : modes) {
        if (mode == text)
            return value;
    }
    throw Runtime::Exception("unknown condition mode '" + mode + "'", Runtime::ExceptionKind::Argument);
}

// Fills one controller. The helpers work on c_, so they may run only once Read has set it.
class ControllerReader {
public:
    ControllerReader(const AssetSource& source) : source_(source) {}

    std::shared_ptr<Controller> Read(const json& j) {
        auto c = std::make_shared<Controller>();
        c_ = c.get();
        for (const auto& p : j.value("parameters", json::array())) {
            const int i =
                c->AddParameter(p.at("name").get<std::string>(), ParameterType(p.value("type", "float")));
            // AddParameter hands back an index, and the defaults are then written in place through
            // it.
            auto& def = c->Parameters()[static_cast<size_t>(i)];
            if (p.contains("default")) {
                const auto& d = p["default"];
                // All three forms are filled whatever the declared type. A default of 2.5 gives
                // float 2.5 and int 2, and true gives bool true with both numbers 0. A number
                // never sets the bool, so 1 leaves a bool parameter false.
                def.defaultBool = d.is_boolean() ? d.get<bool>() : false;
                def.defaultFloat = d.is_number() ? d.get<float>() : 0;
                def.defaultInt = d.is_number_integer() ? d.get<int>() : static_cast<int>(def.defaultFloat);
            }
        }
        const auto& layers = j.at("layers");
        if (!layers.is_array() || layers.empty())
            throw Runtime::Exception("a controller has at least one layer", Runtime::ExceptionKind::Argument);
        for (const auto& l : layers)
            ReadLayer(l);
        return c;
    }

private:
    // Speed and blend parameters must be floats and pass floatOnly; transition conditions accept a
    // parameter of any type.
    int Param(const json& name, bool floatOnly) const {
        const int i = c_->FindParameter(name.get<std::string>());
        if (i < 0)
            throw Runtime::Exception("unknown parameter '" + name.get<std::string>() + "'",
                                     Runtime::ExceptionKind::Argument);
        if (floatOnly &&
            c_->Parameters()[static_cast<size_t>(i)].type != AnimatorControllerParameterType::Float)
            throw Runtime::Exception("parameter '" + name.get<std::string>() + "' is not a float",
                                     Runtime::ExceptionKind::Argument);
        return i;
    }

    std::shared_ptr<AnimationClip> Clip(const json& name) const {
        // An asset of another kind becomes null in the cast and is reported in the same way as a
        // null asset.
        auto clip = std::dynamic_pointer_cast<AnimationClip>(source_.LoadAsset(name.get<std::string>()));
        if (!clip)
            throw Runtime::Exception("no clip '" + name.get<std::string>() + "'",
                                     Runtime::ExceptionKind::Argument);
        return clip;
    }

    void ReadLayer(const json& l) {
        // The default weight is worked out before the layer is added, so the first layer gets 1
        // and later ones 0. A later layer without a weight therefore has no effect until one is
        // set on the animator.
        const int layer = c_->AddLayer(l.at("name").get<std::string>(),
                                       l.value("weight", c_->Layers().empty() ? 1.0f : 0.0f));
        auto& def = c_->Layers()[static_cast<size_t>(layer)];
        const std::string blending = l.value("blending", "override");
        if (blending != "override" && blending != "additive")
            throw Runtime::Exception("unknown blending '" + blending + "'", Runtime::ExceptionKind::Argument);
        def.blending = blending == "additive" ? AnimatorLayerBlendingMode::Additive
                                              : AnimatorLayerBlendingMode::Override;
        for (const auto& m : l.value("mask", json::array()))
            def.mask.push_back(m.get<std::string>());
        const auto& states = l.at("states");
        for (const auto& s : states) {
            const int state = c_->AddState(layer, s.at("name").get<std::string>(),
                                           s.contains("clip") ? Clip(s["clip"]) : nullptr);
            // Fetched again for each state, because adding a state can move the earlier ones in
            // memory.
            auto& st = c_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
            st.speed = s.value("speed", 1.0f);
            if (s.contains("speedParameter"))
                st.speedParameter = Param(s["speedParameter"], true);
            st.tag = s.value("tag", "");
            // Kept in step with the tag, using the same hash that callers get from
            // Animator::StringToHash.
            st.tagHash = Animator::StringToHash(st.tag);
            for (const auto& b : s.value("behaviours", json::array()))
                st.behaviours.push_back(b.get<std::string>());
            if (s.contains("blendTree")) {
                const auto& tree = s["blendTree"];
                st.blendParameter = Param(tree.at("parameter"), true);
                for (const auto& child : tree.at("children"))
                    st.blendTree.push_back({Clip(child.at("clip")), child.value("threshold", 0.0f)});
                // Children may be listed in any order in the file. The stable sort keeps those
                // with equal thresholds in file order.
                std::stable_sort(st.blendTree.begin(), st.blendTree.end(),
                                 [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
            }
        }
        // Taken after the last state of this layer is added, so the reference stays valid for the
        // rest of the method.
        auto& ld = c_->Layers()[static_cast<size_t>(layer)];
        if (l.contains("defaultState")) {
            ld.defaultState = StateIndex(layer, l["defaultState"]);
        }
        // A second pass, because a transition may lead to a state listed further down. Pairing
        // states[i] with ld.states[i] relies on the states having been appended in file order.
        for (size_t i = 0; i < states.size(); ++i) {
            for (const auto& t : states[i].value("transitions", json::array()))
                ld.states[i].transitions.push_back(ReadTransition(layer, t));
        }
        for (const auto& t : l.value("anyStateTransitions", json::array()))
            ld.anyStateTransitions.push_back(ReadTransition(layer, t));
    }

    // Searches the given layer alone, so default states and transitions cannot point into another
    // layer.
    int StateIndex(int layer, const json& name) const {
        const int i = c_->FindState(layer, name.get<std::string>());
        if (i < 0)
            throw Runtime::Exception("unknown state '" + name.get<std::string>() + "'",
                                     Runtime::ExceptionKind::Argument);
        return i;
    }

    // Only the destination is required. {"to": "Run"} gives no conditions, no exit time and a
    // fixed duration of 0.25. The exit time of 0.75 is stored even when hasExitTime is false.
    Controller::Transition ReadTransition(int layer, const json& t) const {
        Controller::Transition tr;
        tr.destination = StateIndex(layer, t.at("to"));
        for (const auto& c : t.value("conditions", json::array()))
            tr.conditions.push_back({ConditionMode(c.value("mode", "if")), Param(c.at("parameter"), false),
                                     c.value("threshold", 0.0f)});
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = t.value("exitTime", 0.75f);
        tr.hasFixedDuration = t.value("fixedDuration", true);
        tr.duration = t.value("duration", 0.25f);
        tr.offset = t.value("offset", 0.0f);
        tr.interruptible = t.value("interruptible", false);
        return tr;
    }

    // Borrowed, so the source must outlive the reader.
    const AssetSource& source_;
    // Points at the controller that Read owns and returns; the reader does not keep it alive.
    Controller* c_ = nullptr;
};

} // namespace

// Throws an argument failure on bad content and never returns a half-read clip. Fields left out of
// the JSON keep the clip's own defaults, apart from looping, which is set to false.
std::shared_ptr<AnimationClip> AnimationFormat::ReadClip(const json& j, const std::string& name) {
    try {
        auto clip = std::make_shared<AnimationClip>();
        clip->set_name(name);
        clip->set_isLooping(j.value("loop", false));
        if (j.contains("frameRate"))
            clip->set_frameRate(j["frameRate"].get<float>());
        for (const auto& c : j.value("curves", json::array())) {
            const std::string property = c.at("property").get<std::string>();
            auto p = AnimatedPropertyByName(property);
            if (!p)
                throw Runtime::Exception("unknown property '" + property + "'",
                                         Runtime::ExceptionKind::Argument);
            std::vector<Keyframe> keys;
            for (const auto& k : c.at("keys"))
                keys.push_back(ReadKey(k));
            // Linear and constant modes overwrite any tangents given in the keys; hermite mode
            // alone uses them.
            const std::string mode = c.value("mode", "hermite");
            AnimationCurve curve;
            if (mode == "linear")
                curve = AnimationCurve::Linear(std::move(keys));
            else if (mode == "constant")
                curve = AnimationCurve::Constant(std::move(keys));
            else if (mode == "hermite")
                curve = AnimationCurve(std::move(keys));
            else
                throw Runtime::Exception("unknown key mode '" + mode + "'", Runtime::ExceptionKind::Argument);
            // Two entries with the same path and property do not add up: the later curve replaces
            // the earlier one.
            clip->SetCurve(c.value("path", ""), *p, std::move(curve));
        }
        // An explicit length overrides the last key's time and may be shorter or longer than it.
        if (j.contains("length"))
            clip->set_length(j["length"].get<float>());
        for (const auto& e : j.value("events", json::array())) {
            AnimationEvent event;
            event.time = e.at("time").get<float>();
            event.functionName = e.at("function").get<std::string>();
            // An event carries at most one argument. If several are given, string wins over int
            // and int over float; the others are ignored.
            if (e.contains("string")) {
                event.argument = AnimationEvent::Argument::String;
                event.stringParameter = e["string"].get<std::string>();
            } else if (e.contains("int")) {
                event.argument = AnimationEvent::Argument::Int;
                event.intParameter = e["int"].get<int>();
            } else if (e.contains("float")) {
                event.argument = AnimationEvent::Argument::Float;
                event.floatParameter = e["float"].get<float>();
            }
            clip->AddEvent(std::move(event));
        }
        return clip;
    } catch (const Runtime::Exception& e) {
        Bad("animation clip", name, e.Message());
    } catch (const json::exception& e) {
        Bad("animation clip", name, e.what());
    }
}

std::shared_ptr<AnimatorController> AnimationFormat::ReadController(const json& j, const std::string& name,
                                                                    const AssetSource& source) {
    try {
        // The reader lives only for this statement, while the controller it returns is owned by
        // the shared pointer.
        auto controller = ControllerReader(source).Read(j);
        controller->set_name(name);
        return controller;
    } catch (const Runtime::Exception& e) {
        Bad("animator controller", name, e.Message());
    } catch (const json::exception& e) {
        Bad("animator controller", name, e.what());
    }
}

} // namespace Engine
