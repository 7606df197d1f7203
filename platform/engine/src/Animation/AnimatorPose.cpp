/*
 * Turns weighted clip samples into values on scene objects. Bind resolves each curve of the
 * controller's clips to a slot in flat float arrays, where a target's slots lie side by side and
 * the first seven hold root motion. For a frame, BeginPose clears the set flags, AddLayer is
 * called from the lowest layer up to blend into the values, and Write pushes the set slots to
 * their objects. Root motion is not written but read back as deltas. Snapshots of the arrays can
 * later be blended and shown without sampling clips.
 */
#include "Animation/AnimatorPose.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int ROOT_CHANNELS = 7;
// Zero movement and the identity quaternion, so root motion with less than full weight fades
// towards standing still.
constexpr float ROOT_DEFAULTS[ROOT_CHANNELS] = {0, 0, 0, 0, 0, 0, 1};

int ChannelCount(int kind) {
    // Indexed by the numeric value of Kind, so the entries must stay in that enum's order. A
    // transform has 13: position 3, quaternion 4, Euler angles 3, scale 3.
    constexpr int counts[] = {13, 4, 1, 1, 1};
    return counts[kind];
}

bool IsRootProperty(AnimatedProperty p) {
    // Relies on position, rotation and Euler properties coming first in the enum. Scale comes
    // after them, so it is animated as an ordinary channel even on the root.
    return p <= AnimatedProperty::EulerZ;
}

// An empty mask lets everything through, and so does an empty entry. Otherwise an entry covers its
// own path and those below it: "Arm" matches "Arm" and "Arm/Hand", but not "Armor", because the
// next character has to be a slash.
bool InMask(const std::vector<std::string>& mask, const std::string& path) {
    if (mask.empty())
        return true;
    return std::any_of(mask.begin(), mask.end(), [&path](const std::string& m) {
        return m.empty() || path == m ||
               (path.size() > m.size() && path.compare(0, m.size(), m) == 0 && path[m.size()] == '/');
    });
}

} // namespace

// Order matters: resolving the clips grows targets_ and defaults_, and the masks and per-channel
// arrays are sized from them afterwards. The defaults are read from the objects as they stand now,
// so Bind should run while they hold the values to fall back to.
void AnimatorPose::Bind(Transform& root, const AnimatorController& controller) {
    Unbind();
    defaults_.assign(ROOT_DEFAULTS, ROOT_DEFAULTS + ROOT_CHANNELS);
    channelTarget_.assign(ROOT_CHANNELS, -1);
    for (const auto& clip : controller.get_animationClips()) {
        ClipMap map;
        std::fill(std::begin(map.root), std::end(map.root), -1);
        const auto& bindings = clip->Bindings();
        map.channels.reserve(bindings.size());
        for (size_t i = 0; i < bindings.size(); ++i) {
            const auto& b = bindings[i];
            // Root position and rotation curves get no channel. The -1 makes AddLayer pass over
            // them, and AddRoot reads them through map.root as movement over time. It is still
            // pushed, because channels must line up with the clip's bindings by index.
            if (b.path.empty() && IsRootProperty(b.property)) {
                const int p = static_cast<int>(b.property);
                map.root[p] = static_cast<int>(i);
                map.hasRoot = true;
                map.channels.push_back(-1);
                continue;
            }
            map.channels.push_back(ChannelOf(root, b.path, b.property));
        }
        hasRootCurves_ = hasRootCurves_ || map.hasRoot;
        // Keyed by the clip's address. A clip that was not in the controller at this point has no
        // map, and AddLayer ignores its samples.
        clips_.emplace(clip.get(), std::move(map));
    }
    const auto& layers = controller.Layers();
    masks_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        masks_[l].resize(targets_.size());
        for (size_t t = 0; t < targets_.size(); ++t)
            masks_[l][t] = InMask(layers[l].mask, targets_[t].path) ? 1 : 0;
    }
    const size_t n = defaults_.size();
    value_.assign(n, 0);
    set_.assign(n, 0);
    sum_.assign(n, 0);
    weight_.assign(n, 0);
    isTouched_.assign(n, 0);
    touched_.clear();
    // A channel is listed at most once per layer, so this capacity is enough and AddLayer never
    // has to grow the list.
    touched_.reserve(n);
    bound_ = true;
}

void AnimatorPose::Unbind() {
    *this = AnimatorPose();
}

// Returns the channel for a property at a path, creating the target on first use. Clips that
// animate the same component share one target, and so blend in the same slots. Returns -1 if the
// object or component is not found, and that binding is then skipped. The offsets depend on the
// enum order and must match ReadChannel and WriteTarget.
int AnimatorPose::ChannelOf(Transform& root, const std::string& path, AnimatedProperty property) {
    Kind kind;
    int offset;
    if (property <= AnimatedProperty::ScaleZ) {
        kind = Kind::Transform;
        offset = static_cast<int>(property);
    } else if (property <= AnimatedProperty::ColorA) {
        kind = Kind::Graphic;
        offset = static_cast<int>(property) - static_cast<int>(AnimatedProperty::ColorR);
    } else if (property == AnimatedProperty::CanvasGroupAlpha) {
        kind = Kind::CanvasGroup;
        offset = 0;
    } else if (property == AnimatedProperty::RendererEnabled) {
        kind = Kind::Renderer;
        offset = 0;
    } else {
        kind = Kind::GameObject;
        offset = 0;
    }
    for (const auto& t : targets_) {
        if (t.kind == kind && t.path == path)
            return t.first + offset;
    }
    std::shared_ptr<Transform> transform =
        path.empty() ? std::static_pointer_cast<Transform>(root.shared_from_this()) : root.Find(path);
    if (!transform)
        return -1;
    std::shared_ptr<Object> object;
    switch (kind) {
    case Kind::Transform:
        object = transform;
        break;
    case Kind::Graphic:
        object = transform->GetComponent<Graphic>();
        break;
    case Kind::CanvasGroup:
        object = transform->GetComponent<CanvasGroup>();
        break;
    case Kind::Renderer:
        object = transform->GetComponent<Renderer>();
        break;
    case Kind::GameObject:
        object = transform->get_gameObject();
        break;
    }
    if (!object)
        return -1;
    // The target starts where the arrays end now. The first one starts at 7, after the root
    // channels; if it is a transform it takes 7 to 19, its x scale is channel 17, and the next
    // target starts at 20.
    Target target{object, kind, static_cast<int>(defaults_.size()), path};
    const int count = ChannelCount(static_cast<int>(kind));
    // All channels of the component are reserved, even if one curve is bound, so that first +
    // offset holds for properties bound later.
    for (int i = 0; i < count; ++i) {
        defaults_.push_back(ReadChannel(target, i));
        channelTarget_.push_back(static_cast<int>(targets_.size()));
    }
    targets_.push_back(std::move(target));
    return targets_.back().first + offset;
}

// Transform offsets are 0-2 position, 3-6 quaternion, 7-9 Euler angles and 10-12 scale. Switches
// read as 1 or 0 so that they can be blended like other values.
float AnimatorPose::ReadChannel(const Target& target, int offset) const {
    auto object = target.object.lock();
    if (!object)
        return 0;
    switch (target.kind) {
    case Kind::Transform: {
        auto& t = static_cast<Transform&>(*object);
        if (offset < 3)
            return t.get_localPosition()[offset];
        if (offset < 7)
            return t.get_localRotation()[offset - 3];
        if (offset < 10)
            return t.get_localEulerAngles()[offset - 7];
        return t.get_localScale()[offset - 10];
    }
    case Kind::Graphic: {
        const Color& c = static_cast<Graphic&>(*object).get_color();
        const float rgba[] = {c.r, c.g, c.b, c.a};
        return rgba[offset];
    }
    case Kind::CanvasGroup:
        return static_cast<CanvasGroup&>(*object).get_alpha();
    case Kind::Renderer:
        return static_cast<Renderer&>(*object).get_enabled() ? 1.0f : 0.0f;
    case Kind::GameObject:
        return static_cast<GameObject&>(*object).get_activeSelf() ? 1.0f : 0.0f;
    }
    return 0;
}

const AnimatorPose::ClipMap* AnimatorPose::MapOf(const AnimationClip* clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? nullptr : &it->second;
}

// Only the flags are cleared. Old numbers stay in value_ but do not count, since a channel is read
// from there only when its flag is set.
void AnimatorPose::BeginPose() {
    std::fill(set_.begin(), set_.end(), 0);
    anyLayer_ = false;
}

// Resets a channel's sums the first time a layer reaches it, which saves clearing the whole arrays
// for every layer.
void AnimatorPose::Touch(int c) {
    if (!isTouched_[static_cast<size_t>(c)]) {
        isTouched_[static_cast<size_t>(c)] = 1;
        sum_[static_cast<size_t>(c)] = 0;
        weight_[static_cast<size_t>(c)] = 0;
        touched_.push_back(c);
    }
}

// Samples are first summed per channel, then the result is blended over the layers below. The
// layer index must be one that existed at Bind, because masks_ was sized then.
void AnimatorPose::AddLayer(int layer, const std::vector<Sample>& samples, float weight,
                            AnimatorLayerBlendingMode mode) {
    // With no layer below there is nothing to add to, so an additive layer that comes first is
    // treated as an overriding one.
    const bool additive = anyLayer_ && mode == AnimatorLayerBlendingMode::Additive;
    const auto& mask = masks_[static_cast<size_t>(layer)];
    for (const Sample& s : samples) {
        const ClipMap* map = MapOf(s.clip);
        if (!map || s.weight <= 0)
            continue;
        const float time = s.clip->ClipTime(s.to);
        const auto& bindings = s.clip->Bindings();
        for (size_t i = 0; i < bindings.size(); ++i) {
            const int c = map->channels[i];
            if (c < 0 || !mask[static_cast<size_t>(channelTarget_[static_cast<size_t>(c)])])
                continue;
            float v = bindings[i].curve.Evaluate(time);
            // An additive layer contributes the change since the clip's start: a curve going from
            // 3 to 5 adds 2.
            if (additive)
                v -= bindings[i].curve.Evaluate(0);
            Touch(c);
            sum_[static_cast<size_t>(c)] += s.weight * v;
            weight_[static_cast<size_t>(c)] += s.weight;
        }
        // Root motion does not pass through the layer mask, and additive layers contribute none.
        if (map->hasRoot && !additive)
            AddRoot(*s.clip, *map, s.weight, s.from, s.to);
    }
    for (int c : touched_) {
        const auto i = static_cast<size_t>(c);
        isTouched_[i] = 0;
        // What the lower layers produced, or the value from Bind if none of them set this channel.
        const float base = set_[i] ? value_[i] : defaults_[i];
        if (additive) {
            value_[i] = base + weight * sum_[i];
        } else {
            // Weight missing from the samples is filled with the base. With base 2 and one sample
            // of value 10 at weight 0.25, own is 2.5 + 0.75 * 2 = 4. As the first layer that is
            // the result, whatever the layer weight; as a later layer at weight 0.5 it gives 2 +
            // (4 - 2) * 0.5 = 3. The cap keeps the share of the base from going negative when
            // weights exceed 1.
            const float own = sum_[i] + (1 - std::min(1.0f, weight_[i])) * base;
            value_[i] = anyLayer_ ? base + (own - base) * weight : own;
        }
        set_[i] = 1;
    }
    touched_.clear();
    // Set even if the layer touched nothing, so the next one is still blended by its weight, over
    // the defaults.
    anyLayer_ = true;
}

// Adds the root's movement between two clip times, not its pose at either. The times may span
// several cycles or run backwards. A clip of zero length contributes no movement but still counts
// with its weight.
void AnimatorPose::AddRoot(const AnimationClip& clip, const ClipMap& map, float weight, double from,
                           double to) {
    const auto& bindings = clip.Bindings();
    auto curve = [&](int slot, float t, float none) {
        const int b = map.root[slot];
        return b < 0 ? none : bindings[static_cast<size_t>(b)].curve.Evaluate(t);
    };
    auto position = [&](float t) { return Vector3(curve(0, t, 0), curve(1, t, 0), curve(2, t, 0)); };
    // Euler curves are used only when the clip has no quaternion curve for the root at all.
    const bool euler = map.root[3] < 0 && map.root[4] < 0 && map.root[5] < 0 && map.root[6] < 0;
    auto rotation = [&](float t) {
        if (euler)
            return Quaternion::Euler(curve(7, t, 0), curve(8, t, 0), curve(9, t, 0));
        return Quaternion(curve(3, t, 0), curve(4, t, 0), curve(5, t, 0), curve(6, t, 1)).get_normalized();
    };
    const double length = clip.get_length();
    Vector3 dp;
    Quaternion dq = Quaternion::get_identity();
    if (length > 0) {
        const bool backwards = to < from;
        double a = backwards ? to : from;
        double b = backwards ? from : to;
        if (!clip.get_isLooping()) {
            // A clip that doesn't loop stops moving the root at its ends. Once both times are past
            // the end they clamp to the same point and the delta is zero.
            a = std::clamp(a, 0.0, length);
            b = std::clamp(b, 0.0, length);
        }
        const double ca = std::floor(a / length);
        const double cb = std::floor(b / length);
        const float fa = static_cast<float>(a - ca * length);
        const float fb = static_cast<float>(b - cb * length);
        const auto len = static_cast<float>(length);
        if (ca == cb) {
            dp = position(fb) - position(fa);
            dq = Quaternion::Inverse(rotation(fa)) * rotation(fb);
        } else {
            // Up to the end of the first cycle, whole cycles, then from the start of the last.
            const Vector3 cycleP = position(len) - position(0);
            const Quaternion cycleQ = Quaternion::Inverse(rotation(0)) * rotation(len);
            // For length 2, going from 1.5 to 4.5 gives ca 0, cb 2, fa 1.5 and fb 0.5: the last
            // 0.5 of the first cycle, one whole cycle, then the first 0.5 of the last. The cap
            // bounds the loop below when a time step spans a huge number of cycles.
            const double whole = std::min(cb - ca - 1, 1000.0);
            dp = position(len) - position(fa) + cycleP * static_cast<float>(whole) + position(fb) -
                 position(0);
            dq = Quaternion::Inverse(rotation(fa)) * rotation(len);
            for (int i = 0; i < static_cast<int>(whole); ++i)
                dq = dq * cycleQ;
            dq = dq * Quaternion::Inverse(rotation(0)) * rotation(fb);
        }
        // The span was measured forwards with its ends swapped, so playing backwards is the
        // inverse of that movement.
        if (backwards) {
            dp = -dp;
            dq = Quaternion::Inverse(dq);
        }
    }
    // q and -q are the same rotation, but in a weighted sum opposite signs would cancel out.
    // Keeping w non-negative puts all samples on the same side.
    if (dq.w < 0)
        dq = Quaternion(-dq.x, -dq.y, -dq.z, -dq.w);
    const float parts[ROOT_CHANNELS] = {dp.x, dp.y, dp.z, dq.x, dq.y, dq.z, dq.w};
    for (int c = 0; c < ROOT_CHANNELS; ++c) {
        Touch(c);
        sum_[static_cast<size_t>(c)] += weight * parts[c];
        weight_[static_cast<size_t>(c)] += weight;
    }
}

Vector3 AnimatorPose::RootDeltaPosition() const {
    // AddRoot touches all seven root channels together, so one flag stands for the whole position,
    // and likewise set_[3] for the rotation.
    if (!bound_ || !set_[0])
        return Vector3::get_zero();
    return {value_[0], value_[1], value_[2]};
}

Quaternion AnimatorPose::RootDeltaRotation() const {
    if (!bound_ || !set_[3])
        return Quaternion::get_identity();
    Quaternion q(value_[3], value_[4], value_[5], value_[6]);
    // Blending by component changes the quaternion's length, so it is normalized here. A zero
    // length has no direction and gives the identity.
    const float norm = std::sqrt(Quaternion::Dot(q, q));
    return norm > 0 ? Quaternion(q.x / norm, q.y / norm, q.z / norm, q.w / norm) : Quaternion::get_identity();
}

// A target without any set channel is left alone, so values that no layer animated this frame are
// not overwritten.
void AnimatorPose::Write() {
    for (const Target& t : targets_) {
        const int n = ChannelCount(static_cast<int>(t.kind));
        for (int i = 0; i < n; ++i) {
            if (set_[static_cast<size_t>(t.first + i)]) {
                WriteTarget(t);
                break;
            }
        }
    }
}

void AnimatorPose::WriteTarget(const Target& target) {
    auto object = target.object.lock();
    // A held pointer is not enough, since an object can still be in memory when it no longer
    // counts as alive.
    if (!object || !Object::IsAlive(object))
        return;
    const float* v = value_.data() + target.first;
    const unsigned char* s = set_.data() + target.first;
    auto any = [&](int from, int count) {
        return std::any_of(s + from, s + from + count, [](auto b) { return b; });
    };
    // Starts from the object's current value and replaces only the set components, so a curve on x
    // alone leaves y and z as they are.
    auto merge = [&](auto current, int from, int count) {
        for (int i = 0; i < count; ++i) {
            if (s[from + i])
                current[i] = v[from + i];
        }
        return current;
    };
    switch (target.kind) {
    case Kind::Transform: {
        auto& t = static_cast<Transform&>(*object);
        const bool moved = any(0, 3);
        const bool turned = any(3, 4);
        // One change of the world pose for both, as most bones have both.
        if (moved && turned)
            t.SetLocalPositionAndRotation(merge(t.get_localPosition(), 0, 3),
                                          merge(t.get_localRotation(), 3, 4).get_normalized());
        else if (moved)
            t.set_localPosition(merge(t.get_localPosition(), 0, 3));
        else if (turned)
            t.set_localRotation(merge(t.get_localRotation(), 3, 4).get_normalized());
        // Comes after the quaternion, so where both are set the Euler angles have the last word.
        if (any(7, 3))
            t.set_localEulerAngles(merge(t.get_localEulerAngles(), 7, 3));
        if (any(10, 3))
            t.set_localScale(merge(t.get_localScale(), 10, 3));
        break;
    }
    case Kind::Graphic: {
        auto& g = static_cast<Graphic&>(*object);
        const Color c = g.get_color();
        float rgba[] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) {
            if (s[i])
                rgba[i] = v[i];
        }
        g.set_color(Color(rgba[0], rgba[1], rgba[2], rgba[3]));
        break;
    }
    case Kind::CanvasGroup:
        static_cast<CanvasGroup&>(*object).set_alpha(v[0]);
        break;
    case Kind::Renderer:
        // A blended switch turns on above one half: 0.6 is on, exactly 0.5 is off. Active state
        // below follows the same rule.
        static_cast<Renderer&>(*object).set_enabled(v[0] > 0.5f);
        break;
    case Kind::GameObject:
        static_cast<GameObject&>(*object).SetActive(v[0] > 0.5f);
        break;
    }
}

void AnimatorPose::WriteDefaults() {
    // Before Bind the arrays may be empty, and the fill over the root channels below needs at
    // least seven entries.
    if (!bound_)
        return;
    std::copy(defaults_.begin(), defaults_.end(), value_.begin());
    std::fill(set_.begin(), set_.end(), 1);
    std::fill(set_.begin(), set_.begin() + ROOT_CHANNELS, 0);
    // Rotation is written as a quaternion only; its Euler channels would undo nothing but cost a
    // conversion.
    for (const Target& t : targets_) {
        if (t.kind == Kind::Transform)
            std::fill(set_.begin() + t.first + 7, set_.begin() + t.first + 10, 0);
    }
    Write();
    // The defaults are not a pose of this frame, so no channel stays marked and the root deltas
    // read as no movement.
    std::fill(set_.begin(), set_.end(), 0);
}

// The flags go along with the values, so that Show can tell animated channels from leftover
// numbers.
AnimatorPose::Frame AnimatorPose::Snapshot(double time) const {
    return {time, value_, set_};
}

// Replaces the current pose with a mix of two snapshots. Frames whose channel count differs from
// the current binding are ignored, since their slots would not line up.
void AnimatorPose::Show(const Frame& a, const Frame& b, float t) {
    if (!bound_ || a.values.size() != value_.size() || b.values.size() != value_.size())
        return;
    for (size_t i = 0; i < value_.size(); ++i) {
        // Channels missing from a are not written, even if b has them, and those missing from b
        // hold a's value. With 2 in a, 6 in b and t 0.25 the result is 3. Root channels stay
        // unset, so showing a snapshot reports no root motion.
        set_[i] = i >= ROOT_CHANNELS && a.set[i];
        if (set_[i])
            value_[i] = b.set[i] ? a.values[i] + (b.values[i] - a.values[i]) * t : a.values[i];
    }
    Write();
}

} // namespace Engine
