#pragma once

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/AnimatorEnums.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;
class Object;
class Transform;

// An animator's hold on its hierarchy: every property its controller's clips animate, as float channels
// with the values they had before animation, and the blend of each evaluation's layers into one pose.
// Channels 0 to 6 are the root motion of the evaluation (a position delta and a rotation delta), which
// the animator applies itself; no curve writes the animator's own position or rotation.
class AnimatorPose {
public:
    // A clip's part in a layer's pose this evaluation: its weight and the playback seconds it went from
    // and to.
    struct Sample {
        const AnimationClip* clip;
        float weight;
        double from;
        double to;
        // The state was entered in this evaluation, so an event at its start time fires.
        bool fresh;
    };
    // The channels of one evaluation, as the recorder keeps them.
    struct Frame {
        double time = 0;
        std::vector<float> values;
        std::vector<unsigned char> set;
    };

    // Binds to the hierarchy under `root` and takes its current values as the defaults.
    void Bind(Transform& root, const AnimatorController& controller);
    void Unbind();
    bool IsBound() const { return bound_; }
    bool HasRootCurves() const { return hasRootCurves_; }

    void BeginPose();
    // Blends one layer in; the first layer added sets the pose, later ones override or add by weight.
    void AddLayer(int layer, const std::vector<Sample>& samples, float weight,
                  AnimatorLayerBlendingMode mode);
    void Write();
    Vector3 RootDeltaPosition() const;
    Quaternion RootDeltaRotation() const;
    void WriteDefaults();

    Frame Snapshot(double time) const;
    // Shows the pose between two recorded frames, `t` of the way from `a` to `b`.
    void Show(const Frame& a, const Frame& b, float t);

private:
    enum class Kind : unsigned char { Transform, Graphic, CanvasGroup, Renderer, GameObject };
    struct Target {
        std::weak_ptr<Object> object;
        Kind kind;
        int first;
        std::string path;
    };
    struct ClipMap {
        std::vector<int> channels; // per binding of the clip, -1 for none (root or unresolved)
        int root[10];              // root position x y z, rotation x y z w, Euler x y z: binding index or -1
        bool hasRoot = false;
    };

    int ChannelOf(Transform& root, const std::string& path, AnimatedProperty property);
    const ClipMap* MapOf(const AnimationClip* clip) const;
    void AddRoot(const AnimationClip& clip, const ClipMap& map, float weight, double from, double to);
    void Touch(int channel);
    void WriteTarget(const Target& target);
    float ReadChannel(const Target& target, int offset) const;

    bool bound_ = false;
    bool hasRootCurves_ = false;
    std::vector<Target> targets_;
    std::vector<float> defaults_;
    std::vector<int> channelTarget_;
    // Per layer, per target: whether the layer's mask lets it animate the target.
    std::vector<std::vector<unsigned char>> masks_;
    std::unordered_map<const AnimationClip*, ClipMap> clips_;
    std::vector<float> value_;
    std::vector<unsigned char> set_;
    std::vector<float> sum_;
    std::vector<float> weight_;
    std::vector<int> touched_;
    std::vector<unsigned char> isTouched_;
    bool anyLayer_ = false;
};

} // namespace Engine
