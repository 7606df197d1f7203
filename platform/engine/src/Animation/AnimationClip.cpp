/*
 * Holds a clip's curves, each bound to an object path and a property, together with its events and
 * timing. Setting a curve refreshes the time of the last key, which serves as the clip's length
 * until one is set explicitly. ClipTime turns a running playback time into a time inside that
 * length.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Runtime/Exception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 20> PROPERTY_NAMES{{
    {"localPosition.x", AnimatedProperty::PositionX},
    {"localPosition.y", AnimatedProperty::PositionY},
    {"localPosition.z", AnimatedProperty::PositionZ},
    {"localRotation.x", AnimatedProperty::RotationX},
    {"localRotation.y", AnimatedProperty::RotationY},
    {"localRotation.z", AnimatedProperty::RotationZ},
    {"localRotation.w", AnimatedProperty::RotationW},
    {"localEulerAngles.x", AnimatedProperty::EulerX},
    {"localEulerAngles.y", AnimatedProperty::EulerY},
    {"localEulerAngles.z", AnimatedProperty::EulerZ},
    {"localScale.x", AnimatedProperty::ScaleX},
    {"localScale.y", AnimatedProperty::ScaleY},
    {"localScale.z", AnimatedProperty::ScaleZ},
    {"Graphic.color.r", AnimatedProperty::ColorR},
    {"Graphic.color.g", AnimatedProperty::ColorG},
    {"Graphic.color.b", AnimatedProperty::ColorB},
    {"Graphic.color.a", AnimatedProperty::ColorA},
    {"CanvasGroup.alpha", AnimatedProperty::CanvasGroupAlpha},
    {"Renderer.enabled", AnimatedProperty::RendererEnabled},
    {"GameObject.active", AnimatedProperty::GameObjectActive},
}};

// Depends on the enum's order: everything up to EulerZ counts as root motion, so a value inserted
// before it changes the answer.
bool IsRootMotion(AnimatedProperty p) {
    return p <= AnimatedProperty::EulerZ;
}

} // namespace

std::optional<AnimatedProperty> AnimatedPropertyByName(std::string_view name) {
    for (const auto& [text, property] : PROPERTY_NAMES) {
        if (text == name)
            return property;
    }
    return std::nullopt;
}

// A negative length_ means that no length was set.
float AnimationClip::get_length() const {
    return length_ >= 0 ? length_ : lastKeyTime_;
}

void AnimationClip::set_length(float length) {
    // The negated comparison also refuses NaN, which a plain length < 0 would let through.
    if (!(length >= 0))
        throw Runtime::Exception("A clip's length cannot be negative",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    length_ = length;
}

void AnimationClip::set_frameRate(float rate) {
    if (!(rate > 0))
        throw Runtime::Exception("A clip's frame rate must be positive",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    frameRate_ = rate;
}

bool AnimationClip::get_hasRootCurves() const {
    // Only curves with an empty path count, so a clip that merely moves a child has no root
    // curves.
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [](const Binding& b) { return b.path.empty() && IsRootMotion(b.property); });
}

void AnimationClip::SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve) {
    auto same = [&](const Binding& b) { return b.path == relativePath && b.property == property; };
    if (auto it = std::find_if(bindings_.begin(), bindings_.end(), same); it != bindings_.end())
        it->curve = std::move(curve);
    else
        bindings_.push_back({std::move(relativePath), property, std::move(curve)});
    // Recomputed over all bindings, because a replaced curve may have held the latest key. Reading
    // just the last key of each curve relies on keys being sorted by time.
    lastKeyTime_ = 0;
    for (const auto& b : bindings_) {
        if (!b.curve.get_keys().empty())
            lastKeyTime_ = std::max(lastKeyTime_, b.curve.get_keys().back().time);
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound places an event after those with the same time, so ties keep the order in
    // which they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::ClipTime(double playbackTime) const {
    const double length = get_length();
    if (length <= 0)
        return 0;
    if (looping_) {
        // fmod keeps the sign of its input, so negative times are shifted up. With length 2, a
        // time of 4.5 gives 0.5, -0.5 gives 1.5, and exactly 2 wraps to 0.
        double t = std::fmod(playbackTime, length);
        return static_cast<float>(t < 0 ? t + length : t);
    }
    return static_cast<float>(std::clamp(playbackTime, 0.0, length));
}

std::shared_ptr<Object> AnimationClip::CloneAsset() const {
    return std::make_shared<AnimationClip>(*this);
}

} // namespace Engine
