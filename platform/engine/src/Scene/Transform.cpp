/*
 * Holds an object's place in the hierarchy and its pose. Only local position, rotation and scale
 * are stored as the source of truth; the world matrix and rotation are caches that setters mark
 * dirty downwards and getters rebuild upwards on demand. Parent links are raw pointers, while the
 * sibling lists own the objects, so code that moves an object between lists has to hold a
 * reference meanwhile. Link and Unlink change only the links; SetParent adds the checks, pose and
 * activation around them.
 */
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/GameObject.h"
#include "Runtime/Exception.h"
#include "Scene/SceneRegistry.h"

#include <algorithm>
#include <limits>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Transform, "Transform", Engine::Component)

namespace Engine {

namespace {

// Stands in for a sibling list when an object belongs to none. It is shared by all such
// transforms, so Link must not insert into it.
ChildList noSiblings;
Transform::PoseListener poseListener = nullptr;

[[noreturn]] void ThrowRefused(const char* why) {
    throw Runtime::Exception(std::string("Cannot set the parent: ") + why,
                             Runtime::ExceptionKind::InvalidOperation);
}

} // namespace

Transform::Transform() = default;

// Copies the local pose and capacity only. Parent, children and cached world pose are not taken
// over, so the copy still has to be linked.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_), hierarchyCapacity_(other.hierarchyCapacity_) {}

// A child held elsewhere can outlive this transform, and its raw parent pointer would then dangle.
// The parent test leaves alone a child that already belongs to another transform.
Transform::~Transform() {
    for (auto& child : children_.Slots()) {
        if (child && child->transform_ && child->transform_->parent_ == this)
            child->transform_->parent_ = nullptr;
    }
}

void Transform::SetPoseListener(PoseListener listener) noexcept {
    poseListener = listener;
}

void Transform::MarkWorldDirty() {
    hasChanged_ = true;
    // A clean transform has a clean parent chain, so a dirty one has a dirty subtree already.
    if (worldDirty_)
        return;
    worldDirty_ = true;
    OnTransformChanged();
    if (poseWatched_ && poseListener)
        poseListener(*this);
    for (auto& child : children_.Items())
        child->transform_->MarkWorldDirty();
}

// Cleans the ancestors before this transform, which upholds the rule MarkWorldDirty relies on: a
// clean transform never sits below a dirty one.
void Transform::UpdateWorld() const {
    if (!worldDirty_)
        return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Rotation is cached apart from the matrix, because the matrix also contains scale and a
        // rotation could not be read from it directly.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

ChildList& Transform::SiblingList() const {
    if (parent_)
        return parent_->children_;
    GameObject* go = GetOwner();
    if (go && !go->IsPersistent())
        return SceneRegistry::Roots();
    return noSiblings;
}

// The object must not be in another sibling list any more, since nothing is removed here. A
// negative index appends. The caller also has to mark the world pose dirty if it was already
// built.
void Transform::Link(Transform* parent, int index) {
    parent_ = parent;
    GameObject* go = GetOwner();
    auto& list = SiblingList();
    if (&list == &noSiblings || !go)
        return;
    auto self = std::static_pointer_cast<GameObject>(go->shared_from_this());
    list.Insert(std::move(self), index < 0 ? list.Count() : static_cast<size_t>(index));
}

void Transform::Unlink() {
    // The list must be found before parent_ is cleared, since SiblingList chooses it by the
    // parent.
    GameObject* go = GetOwner();
    // The list's entry may be the object's last owner.
    std::shared_ptr<GameObject> keep = go ? SiblingList().Remove(*go) : nullptr;
    parent_ = nullptr;
}

Vector3 Transform::get_position() const {
    CheckAlive();
    UpdateWorld();
    return localToWorld_.GetPosition();
}

void Transform::set_position(const Vector3& position) {
    CheckAlive();
    // Converts into the parent's space. Below an unrotated parent at x 10 with scale 2, world x 14
    // is stored as 2.
    localPosition_ = parent_ ? parent_->get_worldToLocalMatrix().MultiplyPoint3x4(position) : position;
    MarkWorldDirty();
}

const Vector3& Transform::get_localPosition() const {
    CheckAlive();
    return localPosition_;
}

void Transform::set_localPosition(const Vector3& position) {
    CheckAlive();
    localPosition_ = position;
    MarkWorldDirty();
}

Vector3 Transform::get_eulerAngles() const {
    return get_rotation().get_eulerAngles();
}

void Transform::set_eulerAngles(const Vector3& euler) {
    set_rotation(Quaternion::Euler(euler));
}

Vector3 Transform::get_localEulerAngles() const {
    CheckAlive();
    return localRotation_.get_eulerAngles();
}

void Transform::set_localEulerAngles(const Vector3& euler) {
    set_localRotation(Quaternion::Euler(euler));
}

Vector3 Transform::get_right() const {
    return get_rotation() * Vector3::get_right();
}

void Transform::set_right(const Vector3& direction) {
    set_rotation(Quaternion::FromToRotation(Vector3::get_right(), direction));
}

Vector3 Transform::get_up() const {
    return get_rotation() * Vector3::get_up();
}

void Transform::set_up(const Vector3& direction) {
    set_rotation(Quaternion::FromToRotation(Vector3::get_up(), direction));
}

Vector3 Transform::get_forward() const {
    return get_rotation() * Vector3::get_forward();
}

void Transform::set_forward(const Vector3& direction) {
    set_rotation(Quaternion::LookRotation(direction));
}

Quaternion Transform::get_rotation() const {
    CheckAlive();
    UpdateWorld();
    return worldRotation_;
}

void Transform::set_rotation(const Quaternion& rotation) {
    CheckAlive();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->get_rotation()) * rotation : rotation;
    localRotation_.Normalize();
    MarkWorldDirty();
}

const Quaternion& Transform::get_localRotation() const {
    CheckAlive();
    return localRotation_;
}

void Transform::set_localRotation(const Quaternion& rotation) {
    CheckAlive();
    localRotation_ = rotation.get_normalized();
    MarkWorldDirty();
}

const Vector3& Transform::get_localScale() const {
    CheckAlive();
    return localScale_;
}

void Transform::set_localScale(const Vector3& scale) {
    CheckAlive();
    localScale_ = scale;
    MarkWorldDirty();
}

// Without skew the matrix is rotation times scale, so removing the rotation leaves the scale. A
// rotated child of an unevenly scaled parent also has values off the diagonal; these are dropped
// and the result is approximate.
Vector3 Transform::get_lossyScale() const {
    CheckAlive();
    UpdateWorld();
    // Undo the world rotation; what remains of the 3x3 part is the scale on its diagonal.
    Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(worldRotation_)) * localToWorld_;
    return {unrotated.m00, unrotated.m11, unrotated.m22};
}

std::shared_ptr<Transform> Transform::get_parent() const {
    CheckAlive();
    if (!parent_)
        return nullptr;
    return std::static_pointer_cast<Transform>(parent_->shared_from_this());
}

void Transform::set_parent(const std::shared_ptr<Transform>& parent) {
    SetParent(parent, true);
}

// Validation comes first, so a refused call leaves the hierarchy untouched. The new child goes
// last among its siblings.
void Transform::SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays) {
    CheckAlive();
    GameObject* go = GetOwner();
    if (!go)
        Runtime::ThrowNullReference();
    Transform* newParent = parent.get();
    if (newParent) {
        if (newParent->IsDestroyed())
            ThrowRefused("the new parent has been destroyed.");
        // IsChildOf also accepts the transform itself, so this one test prevents self-parenting
        // and longer loops. A loop would make the walks up the parent chain endless.
        if (newParent->IsChildOf(this))
            ThrowRefused("the new parent is this transform or lies below it.");
        GameObject* parentObject = newParent->GetOwner();
        // Both objects must be persistent or both not, so assets and scene objects never share a
        // hierarchy.
        if (!parentObject || parentObject->IsPersistent() != go->IsPersistent())
            ThrowRefused("the new parent belongs to another world (an asset, or no object).");
    }
    // Setting the same parent again does nothing, so the sibling order is kept too.
    if (newParent == parent_)
        return;
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Must be read before unlinking, while the old parent chain still defines the world pose.
    if (worldPositionStays) {
        worldPosition = get_position();
        worldRotation = get_rotation();
        worldScale = get_lossyScale();
    }
    // The sibling list may hold the last reference. Without this one the object could be freed
    // between Unlink and Link.
    auto keep = std::static_pointer_cast<GameObject>(go->shared_from_this());
    Unlink();
    Link(newParent, -1);
    MarkWorldDirty();
    if (worldPositionStays) {
        set_position(worldPosition);
        set_rotation(worldRotation);
        // Local scale is the old world scale divided by the parent's: 6 under 2 gives 3. An axis
        // on which the parent is 0 becomes 0.
        if (newParent) {
            Vector3 p = newParent->get_lossyScale();
            localScale_ = {p.x != 0 ? worldScale.x / p.x : 0.0f, p.y != 0 ? worldScale.y / p.y : 0.0f,
                           p.z != 0 ? worldScale.z / p.z : 0.0f};
        } else {
            localScale_ = worldScale;
        }
    }
    OnParentChanged();
    // Activity in the hierarchy depends on the ancestors, so moving under an inactive or active
    // parent may change it.
    go->RefreshHierarchyActivation();
}

const Matrix4x4& Transform::get_localToWorldMatrix() const {
    CheckAlive();
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::get_worldToLocalMatrix() const {
    return get_localToWorldMatrix().get_inverse();
}

std::shared_ptr<Transform> Transform::get_root() const {
    CheckAlive();
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return std::static_pointer_cast<Transform>(const_cast<Transform*>(t)->shared_from_this());
}

int Transform::get_childCount() const {
    CheckAlive();
    return static_cast<int>(children_.Count());
}

bool Transform::get_hasChanged() const {
    CheckAlive();
    return hasChanged_;
}

void Transform::set_hasChanged(bool changed) {
    CheckAlive();
    hasChanged_ = changed;
}

int Transform::get_hierarchyCapacity() const {
    CheckAlive();
    // The hierarchy may have grown since the value was set: a stored 10 with 12 transforms reads
    // as 12.
    return std::max(hierarchyCapacity_, get_hierarchyCount());
}

void Transform::set_hierarchyCapacity(int capacity) {
    CheckAlive();
    if (capacity < get_hierarchyCount()) {
        throw Runtime::Exception("The hierarchy capacity cannot be less than the hierarchy count.",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    }
    hierarchyCapacity_ = capacity;
}

// Counts the whole hierarchy from its top, this transform included, wherever it is called. A root
// with two children gives 3 for each of them. Every call walks the full tree.
int Transform::get_hierarchyCount() const {
    CheckAlive();
    auto count = [](const Transform& t, auto& self) -> int {
        int n = 1;
        for (const auto& child : t.children_.Items())
            n += self(*child->transform_, self);
        return n;
    };
    const Transform* top = this;
    while (top->parent_)
        top = top->parent_;
    return count(*top, count);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    set_rotation(rotation);
    set_position(position);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    CheckAlive();
    localPosition_ = position;
    localRotation_ = rotation.get_normalized();
    MarkWorldDirty();
}

void Transform::GetPositionAndRotation(Vector3& position, Quaternion& rotation) const {
    position = get_position();
    rotation = get_rotation();
}

void Transform::GetLocalPositionAndRotation(Vector3& position, Quaternion& rotation) const {
    CheckAlive();
    position = localPosition_;
    rotation = localRotation_;
}

void Transform::Translate(const Vector3& translation) {
    // At the top of a hierarchy the world pose is the local one: moving needs no world matrix built.
    if (parent_ == nullptr) {
        CheckAlive();
        // The offset follows the transform's own rotation but not its scale, matching
        // TransformDirection in the general path below.
        localPosition_ = localPosition_ + localRotation_ * translation;
        MarkWorldDirty();
        return;
    }
    set_position(get_position() + TransformDirection(translation));
}

// The offset is along the axes of relativeTo, or along the world axes when that is null.
void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    if (relativeTo)
        set_position(get_position() + relativeTo->TransformDirection(translation));
    else
        set_position(get_position() + translation);
}

// Multiplying on the right turns about the transform's own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(const Vector3& eulers) {
    set_localRotation(get_localRotation() * Quaternion::Euler(eulers));
}

void Transform::Rotate(const Vector3& axis, float angle) {
    set_localRotation(get_localRotation() * Quaternion::AngleAxis(angle, axis));
}

// Turns the offset from the point and then the orientation by the same world rotation. From
// (2,0,0), a half turn about the up axis through the origin ends at (-2,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 position = get_position();
    set_position(point + q * (position - point));
    set_rotation(q * get_rotation());
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    const Transform& t = Runtime::CheckNotNull(target);
    LookAt(t.get_position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - get_position();
    // When the target is practically at this position there is no direction to face, so the
    // rotation is left as it is.
    if (direction.get_sqrMagnitude() < Vector3::kEpsilonNormalSqrt)
        return;
    set_rotation(Quaternion::LookRotation(direction, worldUp));
}

// Applies rotation only, so the length is kept. TransformVector also applies scale, and
// TransformPoint adds the position as well.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return get_rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(get_rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return get_localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return get_worldToLocalMatrix().MultiplyVector(vector);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return get_localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return get_worldToLocalMatrix().MultiplyPoint3x4(point);
}

void Transform::DetachChildren() {
    CheckAlive();
    // A copy, because each SetParent call removes an entry from children_ while the loop runs.
    auto children = children_.Items();
    for (auto& child : children)
        child->transform_->SetParent(nullptr, true);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // The largest int is clamped to the end of the list by SetSiblingIndex.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetSiblingIndex(int index) {
    CheckAlive();
    GameObject* go = GetOwner();
    if (!go)
        return;
    auto& list = SiblingList();
    std::shared_ptr<GameObject> self = list.Remove(*go);
    if (!self)
        return;
    // The index counts positions after the removal. Moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C. Too large a value means the end; a negative one means the front here, whereas
    // Link appends.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.Count());
    list.Insert(std::move(self), at);
}

int Transform::GetSiblingIndex() const {
    CheckAlive();
    GameObject* go = GetOwner();
    if (!go)
        return 0;
    const auto& list = SiblingList();
    // An object that is in no list reports 0, the same as a first sibling.
    return list.Contains(*go) ? static_cast<int>(list.IndexOf(*go)) : 0;
}

// Walks down one name per path segment. Each step takes the first child with that name and does
// not go back, so a later sibling of the same name is not tried.
std::shared_ptr<Transform> Transform::Find(std::string_view path) const {
    CheckAlive();
    const Transform* current = this;
    size_t start = 0;
    // The bound includes size() and the last segment sets start past it. For "a/b" start goes 0,
    // 2, 4, and 4 ends the loop.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        std::string_view name = path.substr(start, slash - start);
        start = slash + 1;
        // Empty segments are skipped, so "a//b" finds the same child as "a/b".
        if (name.empty())
            continue;
        const Transform* next = nullptr;
        for (const auto& child : current->children_.Items()) {
            if (child->get_name() == name) {
                next = child->transform_.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    // No segment named a child, as with an empty path; the transform does not find itself.
    if (current == this)
        return nullptr;
    return std::static_pointer_cast<Transform>(const_cast<Transform*>(current)->shared_from_this());
}

// A transform counts as a child of itself, and any ancestor matches, not just the direct parent.
bool Transform::IsChildOf(const Transform* parent) const {
    CheckAlive();
    if (!parent)
        return false;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent)
            return true;
    }
    return false;
}

std::shared_ptr<Transform> Transform::GetChild(int index) const {
    CheckAlive();
    const auto& children = children_.Items();
    if (index < 0 || static_cast<size_t>(index) >= children.size())
        throw Runtime::Exception("Transform child out of bounds", Runtime::ExceptionKind::IndexOutOfRange);
    return children[static_cast<size_t>(index)]->transform_;
}

// Returns a reference rather than a snapshot. Copy it before reparenting children in a loop, as
// DetachChildren does.
const std::vector<std::shared_ptr<GameObject>>& Transform::GetChildren() const {
    CheckAlive();
    return children_.Items();
}

} // namespace Engine
