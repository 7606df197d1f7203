#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ChildList.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// Position, rotation and scale relative to the parent, the world pose derived from them, and the place in
// the hierarchy. A transform owns its children's scene objects; the top of a hierarchy is owned by the scene
// (or by the asset that holds a template). Euler angles follow Quaternion's convention.
class Transform : public Component {
    ORRIN_OBJECT_TYPE(Transform)

public:
    Transform();
    // A copy keeps the local pose and has no place in any hierarchy.
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 get_position() const;
    void set_position(const Vector3& position);
    const Vector3& get_localPosition() const;
    void set_localPosition(const Vector3& position);
    Vector3 get_eulerAngles() const;
    void set_eulerAngles(const Vector3& euler);
    Vector3 get_localEulerAngles() const;
    void set_localEulerAngles(const Vector3& euler);
    Vector3 get_right() const;
    void set_right(const Vector3& direction);
    Vector3 get_up() const;
    void set_up(const Vector3& direction);
    Vector3 get_forward() const;
    void set_forward(const Vector3& direction);
    Quaternion get_rotation() const;
    void set_rotation(const Quaternion& rotation);
    const Quaternion& get_localRotation() const;
    void set_localRotation(const Quaternion& rotation);
    const Vector3& get_localScale() const;
    void set_localScale(const Vector3& scale);
    // The world scale, exact without skew.
    Vector3 get_lossyScale() const;

    std::shared_ptr<Transform> get_parent() const;
    // As SetParent(parent, true).
    void set_parent(const std::shared_ptr<Transform>& parent);
    // Moves under `parent` (null: to the top of the scene) as its last child. With `worldPositionStays` the
    // world pose is kept, otherwise the local one. A parent below this transform (or this transform
    // itself), or a parent in an asset for a scene object or the other way round, is refused.
    void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);

    const Matrix4x4& get_localToWorldMatrix() const;
    Matrix4x4 get_worldToLocalMatrix() const;
    std::shared_ptr<Transform> get_root() const;
    int get_childCount() const;
    bool get_hasChanged() const;
    void set_hasChanged(bool changed);
    int get_hierarchyCapacity() const;
    void set_hierarchyCapacity(int capacity);
    // The transforms in this transform's hierarchy, counted from its top.
    int get_hierarchyCount() const;

    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void GetPositionAndRotation(Vector3& position, Quaternion& rotation) const;
    void GetLocalPositionAndRotation(Vector3& position, Quaternion& rotation) const;

    // In local axes; relative to another transform's axes; with a null relativeTo, in world axes.
    void Translate(const Vector3& translation);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Translate(float x, float y, float z) { Translate(Vector3(x, y, z)); }
    void Translate(float x, float y, float z, const Transform* relativeTo) {
        Translate(Vector3(x, y, z), relativeTo);
    }
    // About the local axes.
    void Rotate(const Vector3& eulers);
    void Rotate(const Vector3& axis, float angle);
    void Rotate(float xAngle, float yAngle, float zAngle) { Rotate(Vector3(xAngle, yAngle, zAngle)); }
    // About a world axis through a world point, moving and turning.
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns the forward axis to the target, the up axis toward worldUp. A null target raises a null
    // reference; a target at the transform's own position leaves the rotation as it is.
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::get_up());
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::get_up());

    // Directions turn only; vectors scale and turn; points move, scale and turn.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

    // Moves every child to the top of the scene, each keeping its world pose.
    void DetachChildren();
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Out-of-range indexes clamp to the first or last place.
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;
    // A descendant by a "/"-separated path of child names, inactive ones included; null when none.
    std::shared_ptr<Transform> Find(std::string_view path) const;
    // Whether this transform is `parent` or lies below it; false for null.
    bool IsChildOf(const Transform* parent) const;
    // An index outside 0..childCount-1 raises "Transform child out of bounds".
    std::shared_ptr<Transform> GetChild(int index) const;
    // The children's scene objects in sibling order.
    const std::vector<std::shared_ptr<GameObject>>& GetChildren() const;
    Transform* GetParentPointer() const noexcept { return parent_; }

    // State kept elsewhere from a transform's world pose (the physics world's copy of each collider's
    // pose) hears through one listener when a watched transform's pose goes stale: once after each read of
    // the pose, for a change of its own or of a parent's, or a new parent.
    using PoseListener = void (*)(const Transform& transform);
    static void SetPoseListener(PoseListener listener) noexcept;
    // Watching stays for the transform's life: a listener that no longer cares ignores the call.
    void WatchPose() noexcept { poseWatched_ = true; }

protected:
    // Called after the local pose or the parent's world pose changed; subclasses that derive state from
    // them extend it.
    virtual void OnTransformChanged() {}
    // Called after the parent changed.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class ObjectCloner;
    friend class SceneRegistry;

    void MarkWorldDirty();
    void UpdateWorld() const;
    void Link(Transform* parent, int index);
    void Unlink();
    ChildList& SiblingList() const;

    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::get_identity();
    Vector3 localScale_ = Vector3::get_one();
    Transform* parent_ = nullptr;
    ChildList children_;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable bool worldDirty_ = true;
    bool hasChanged_ = true;
    bool poseWatched_ = false;
    int hierarchyCapacity_ = 1;
};

} // namespace Engine
