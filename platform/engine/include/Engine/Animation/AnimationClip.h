#pragma once

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Scene/Object.h"

#include <string>
#include <vector>

namespace Engine {

// Keyframed curves on a hierarchy, by path relative to the animated object ("" for the object itself,
// "Body/Arm" below it), with the clip's events. The object's own position and rotation curves are its
// root motion: they move the object only through an animator that applies root motion.
class AnimationClip : public Object {
    ORRIN_OBJECT_TYPE(AnimationClip)

public:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    AnimationClip() = default;

    // The length is the last key's time unless set.
    float get_length() const;
    void set_length(float length);
    float get_frameRate() const { return frameRate_; }
    void set_frameRate(float rate);
    bool get_isLooping() const { return looping_; }
    void set_isLooping(bool looping) { looping_ = looping; }
    bool get_empty() const { return bindings_.empty(); }
    // Root motion curves: position or rotation on the object itself.
    bool get_hasRootCurves() const;

    // Replaces the curve on that path and property.
    void SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve);
    const std::vector<Binding>& Bindings() const { return bindings_; }
    // Events are kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& get_events() const { return events_; }

    // The clip time of a playback time in seconds: wrapped when looping, else held at the ends.
    float ClipTime(double playbackTime) const;

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    std::vector<Binding> bindings_;
    std::vector<AnimationEvent> events_;
    float length_ = -1;
    float lastKeyTime_ = 0;
    float frameRate_ = 60;
    bool looping_ = false;
};

} // namespace Engine
