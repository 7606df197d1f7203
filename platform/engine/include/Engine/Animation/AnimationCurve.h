#pragma once

#include "Engine/Animation/Keyframe.h"

#include <vector>

namespace Engine {

// A keyframed curve: cubic Hermite segments between keys, clamped before the first key and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys of equal time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys whose slopes run straight to their neighbours, so each segment is a line.
    static AnimationCurve Linear(std::vector<Keyframe> keys);
    // Keys that hold their value until the next key.
    static AnimationCurve Constant(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& get_keys() const { return keys_; }
    int get_length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
    // The segment of the last evaluation: sampling walks forward in time, so the next one is usually
    // the same or the one after.
    mutable int hint_ = 0;
};

} // namespace Engine
