/*
 * Keeps keys in time order and evaluates a cubic Hermite segment between neighbours, holding the
 * end values outside the range. The factories differ only in the tangents they write: matching
 * slopes make straight segments and infinite ones make steps.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    auto& k = curve.keys_;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        const float span = k[i + 1].time - k[i].time;
        // Two keys at the same time have no span, and slope 0 avoids dividing by zero.
        const float slope = span > 0 ? (k[i + 1].value - k[i].value) / span : 0;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return curve;
}

AnimationCurve AnimationCurve::Constant(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    for (auto& key : curve.keys_) {
        key.inTangent = INFINITY;
        key.outTangent = INFINITY;
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    const int n = static_cast<int>(keys_.size());
    if (n == 0)
        return 0;
    const Keyframe* k = keys_.data();
    if (time <= k[0].time)
        return k[0].value;
    if (time >= k[n - 1].time)
        return k[n - 1].value;
    int i = hint_;
    // The end checks above leave a time strictly between the first and last key. The remembered
    // segment is a starting point for walking forward; a search is needed only when time has moved
    // back or the hint is the last key or beyond.
    if (i >= n - 1 || time < k[i].time) {
        i = static_cast<int>(std::upper_bound(keys_.begin(), keys_.end(), time,
                                              [](float t, const Keyframe& key) { return t < key.time; }) -
                             keys_.begin()) -
            1;
    } else {
        while (time >= k[i + 1].time)
            ++i;
    }
    hint_ = i;
    const Keyframe& a = k[i];
    const Keyframe& b = k[i + 1];
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway between values 0 and 10 with flat tangents, s is 0.5, both value weights are 0.5 and
    // the result is 5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

} // namespace Engine
