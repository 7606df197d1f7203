/*
 * Clones an object for Instantiate. A scene object is copied as a whole tree: CloneTree builds the
 * copies and records each original with its copy in the remap, then Clone redirects references,
 * links the root, sets its pose and refreshes activation. A component is cloned by copying the
 * object that owns it, and other objects go through CloneAsset.
 */
#include "Scene/ObjectCloner.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/SceneStructure.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"
#include "Scene/SceneRegistry.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowNullOriginal() {
    throw Runtime::Exception("The Object you want to instantiate is null.", Runtime::ExceptionKind::Argument);
}

// Copying needs a registered clone function for the source's exact type. An unregistered type
// throws, which abandons the whole Instantiate.
std::shared_ptr<Component> CloneComponent(const Component& source) {
    const auto* entry = ComponentTypes::Find(source.GetType());
    if (!entry || !entry->clone) {
        throw Runtime::Exception("The component type '" + source.GetType().Name() + "' cannot be copied.",
                                 Runtime::ExceptionKind::NotSupported);
    }
    return entry->clone(source);
}

// Divides per axis and gives 0 where the divisor is 0, so a flattened parent does not produce
// infinities.
Vector3 Divide(const Vector3& a, const Vector3& b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}

} // namespace

std::shared_ptr<GameObject> ObjectCloner::CloneTree(const GameObject& source, ObjectRemap& remap,
                                                    std::vector<std::shared_ptr<Object>>& copies) {
    auto copy = std::make_shared<GameObject>(GameObject::ConstructionKey(), source.get_name());
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->isStatic_ = source.isStatic_;
    remap.Add(&source, copy);
    copies.push_back(copy);
    for (const auto& component : source.components_) {
        auto c = CloneComponent(*component);
        // The owner must be set before the transform is linked, since Link needs it to find which
        // object to insert.
        c->gameObject_ = copy.get();
        copy->components_.push_back(c);
        SceneStructure::Changed();
        // The transform is cloned as one of the components. The copy's transform_ must be set
        // before the child loop below links children to it.
        if (component == source.transform_)
            copy->transform_ = std::static_pointer_cast<Transform>(c);
        remap.Add(component.get(), c);
        copies.push_back(c);
    }
    for (const auto& child : source.transform_->children_.Items()) {
        auto childCopy = CloneTree(*child, remap, copies);
        childCopy->transform_->Link(copy->transform_.get(), -1);
    }
    return copy;
}

std::shared_ptr<Object> ObjectCloner::Clone(const std::shared_ptr<Object>& original, Transform* parent,
                                            const Pose* pose, bool instantiateInWorldSpace) {
    if (!Object::IsAlive(original))
        ThrowNullOriginal();
    // A destroyed parent is reported with the same exception as a null original.
    if (parent && parent->IsDestroyed())
        ThrowNullOriginal();

    const GameObject* source = dynamic_cast<const GameObject*>(original.get());
    if (!source) {
        // Cloning a component means cloning its owner with everything below it; the matching
        // component copy is looked up at the end.
        if (auto* component = dynamic_cast<const Component*>(original.get())) {
            source = component->GetOwner();
            if (!source) {
                throw Runtime::Exception("The component has no scene object to be cloned with.",
                                         Runtime::ExceptionKind::InvalidOperation);
            }
        }
    }
    if (!source) {
        auto copy = original->CloneAsset();
        copy->name_ = original->name_ + "(Clone)";
        return copy;
    }
    if (parent && (parent->IsPersistent() || !parent->GetOwner() || parent->GetOwner()->IsPersistent())) {
        throw Runtime::Exception("A clone cannot be placed under an asset or a transform without an object.",
                                 Runtime::ExceptionKind::InvalidOperation);
    }

    ObjectRemap remap;
    std::vector<std::shared_ptr<Object>> copies;
    auto root = CloneTree(*source, remap, copies);
    root->name_ += "(Clone)";
    // A second pass, because a component may refer to an object that is copied later in the tree.
    // Only now does the remap know every copy.
    for (auto& copy : copies) {
        if (auto* component = dynamic_cast<Component*>(copy.get()))
            component->RemapReferences(remap);
    }

    const Transform& sourceTransform = *source->transform_;
    Transform& t = *root->transform_;
    Vector3 worldPosition = sourceTransform.get_position();
    Quaternion worldRotation = sourceTransform.get_rotation();
    Vector3 worldScale = sourceTransform.get_lossyScale();
    if (parent) {
        // Linked only after the tree is fully copied, so cloning an object under one of its own
        // descendants does not copy the clone into itself.
        t.Link(parent, -1);
    } else {
        t.Link(nullptr, -1);
    }
    // An explicit pose is in world space and wins over instantiateInWorldSpace. With a parent, no
    // pose and the flag off, the copied local values stand.
    if (pose) {
        t.SetPositionAndRotation(pose->position, pose->rotation);
    } else if (!parent || instantiateInWorldSpace) {
        t.SetPositionAndRotation(worldPosition, worldRotation);
        // Keeps the world size under the new parent: a world scale of 6 below a parent scale of 2
        // gives a local scale of 3.
        if (parent)
            t.set_localScale(Divide(worldScale, parent->get_lossyScale()));
    }
    root->RefreshHierarchyActivation();

    if (original.get() == source)
        return root;
    // The original was a component, so the caller gets that component's copy rather than the
    // object's.
    return remap.Find(original.get());
}

} // namespace Engine
