/*
 * Implements the scene object: it owns its components, and its transform links it to parent and
 * children. Activation flows down the tree: RefreshHierarchyActivation works out an object's state
 * from its own flag and its parent's state, refreshes its components, then goes on to the
 * children. Lookups and messages walk the same transform links, up or down. Hooks and message
 * handlers can change the tree at any moment, so walks that call them work on copies and recheck
 * what they find. Destruction disables components first, then destroys the children, then tears
 * down the object itself.
 */
#include "Engine/Scene/GameObject.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneStructure.h"
#include "Engine/Scene/TagManager.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Scene/SceneRegistry.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::GameObject, "GameObject", Engine::Object)

namespace Engine {

namespace {

// Follows the base chain, so a script derived from MonoBehaviour also answers to "MonoBehaviour".
bool HasTypeNamed(const Runtime::Type& type, std::string_view name) {
    for (const Runtime::Type* t = &type; t; t = t->Base()) {
        if (t->Name() == name)
            return true;
    }
    return false;
}

// Empty parts are dropped: "/A//B" gives "A" and "B". The parts are views into `path`, which must
// outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        if (slash > start)
            parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The active object at `parts` below `from` (each part a direct child), or null.
std::shared_ptr<GameObject> FollowActive(const std::shared_ptr<GameObject>& from,
                                         const std::vector<std::string_view>& parts, size_t index) {
    if (index == parts.size())
        return from;
    for (const auto& child : from->get_transform()->GetChildren()) {
        if (child->get_activeInHierarchy() && child->get_name() == parts[index]) {
            // Siblings may share a name. If the rest of the path fails below one of them, the loop
            // goes on to the next.
            if (auto found = FollowActive(child, parts, index + 1))
                return found;
        }
    }
    return nullptr;
}

// Searches depth first, parents before children, and skips whole inactive branches. `parts` must
// not be empty, since parts[0] is read without a check. With `fromTop` only the roots can match
// the first part.
std::shared_ptr<GameObject> FindActiveAnywhere(const std::vector<std::string_view>& parts, bool fromTop) {
    std::shared_ptr<GameObject> result;
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
    auto visit = [&](const std::shared_ptr<GameObject>& go, auto& self) -> void {
        if (result || !go->get_activeInHierarchy())
            return;
        if (go->get_name() == parts[0]) {
            if (auto found = FollowActive(go, parts, 1)) {
                result = found;
                return;
            }
        }
        if (fromTop)
            return;
        for (const auto& child : go->get_transform()->GetChildren())
            self(child, self);
    };
    auto roots = SceneRegistry::Roots().Items();
    for (const auto& root : roots)
        visit(root, visit);
    return result;
}

} // namespace

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    return Create(std::move(name), std::vector<const Runtime::Type*>{});
}

std::shared_ptr<GameObject> GameObject::Create(std::string name,
                                               std::initializer_list<const Runtime::Type*> components) {
    return Create(std::move(name), std::vector<const Runtime::Type*>(components));
}

// The order matters: the transform must exist before linking and refreshing, because both go
// through it. The object is already active when components are added, so each one wakes inside its
// own AddComponent call, in list order.
std::shared_ptr<GameObject> GameObject::Create(std::string name,
                                               const std::vector<const Runtime::Type*>& components) {
    auto go = std::make_shared<GameObject>(ConstructionKey(), std::move(name));
    go->ReplaceTransform(std::make_shared<Transform>());
    go->transform_->Link(nullptr, -1);
    go->RefreshHierarchyActivation();
    try {
        for (const auto* type : components)
            go->AddComponent(Runtime::CheckNotNull(type));
    } catch (...) {
        // No half-made object stays behind in the scene.
        Object::DestroyImmediate(go);
        throw;
    }
    return go;
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    auto go = std::make_shared<GameObject>(ConstructionKey(), std::move(name));
    // Marked before the refresh, so the transform's RefreshActivation sees a persistent object and
    // runs no hooks. A template is also not linked into the hierarchy here.
    go->MarkPersistent();
    go->ReplaceTransform(std::make_shared<Transform>());
    go->RefreshHierarchyActivation();
    return go;
}

// Leaves the object without a transform. Most methods use transform_ unchecked, so the creator
// must call ReplaceTransform before anything else.
GameObject::GameObject(ConstructionKey, std::string name) : Object(std::move(name)) {}

// Components can outlive the object through references held elsewhere; clearing the raw back
// pointer keeps them from using freed memory.
GameObject::~GameObject() {
    for (auto& c : components_)
        c->gameObject_ = nullptr;
}

const std::shared_ptr<Transform>& GameObject::get_transform() const {
    CheckAlive();
    return transform_;
}

int GameObject::get_layer() const {
    CheckAlive();
    return layer_;
}

// The layer serves as a bit position in a 32-bit mask, hence the range.
void GameObject::set_layer(int layer) {
    CheckAlive();
    if (layer < 0 || layer > 31) {
        throw Runtime::Exception(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]",
            Runtime::ExceptionKind::Argument);
    }
    layer_ = layer;
}

bool GameObject::get_activeSelf() const {
    CheckAlive();
    return activeSelf_;
}

bool GameObject::get_activeInHierarchy() const {
    CheckAlive();
    return activeInHierarchy_;
}

bool GameObject::get_isStatic() const {
    CheckAlive();
    return isStatic_;
}

void GameObject::set_isStatic(bool isStatic) {
    CheckAlive();
    isStatic_ = isStatic;
}

const std::string& GameObject::get_tag() const {
    CheckAlive();
    return tag_;
}

void GameObject::set_tag(std::string tag) {
    CheckAlive();
    // Checked before the assignment, so a tag that is refused with an exception leaves the old one
    // in place.
    TagManager::CheckDefined(tag);
    tag_ = std::move(tag);
}

uint64_t GameObject::get_sceneCullingMask() const {
    CheckAlive();
    // The main stage's bit: every camera sees every object.
    return uint64_t{1} << 63;
}

std::shared_ptr<GameObject> GameObject::get_gameObject() {
    CheckAlive();
    return std::static_pointer_cast<GameObject>(shared_from_this());
}

bool GameObject::CompareTag(std::string_view tag) const {
    CheckAlive();
    TagManager::CheckDefined(tag);
    return tag_ == tag;
}

// Changes only the object's own flag. Under an inactive parent the object stays inactive in the
// hierarchy whatever the value.
void GameObject::SetActive(bool value) {
    CheckAlive();
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    RefreshHierarchyActivation();
}

void GameObject::RefreshHierarchyActivation() {
    if (IsDestroyed())
        return;
    Transform* parent = transform_->parent_;
    // Active means the own flag is set and the parent, if there is one, is active in the
    // hierarchy. The parent must therefore be up to date before its children, which is why the
    // walk runs downwards.
    bool active =
        activeSelf_ && (!parent || (parent->gameObject_ && parent->gameObject_->activeInHierarchy_));
    bool changed = active != activeInHierarchy_;
    if (changed)
        SceneStructure::Changed();
    // Stored before the hooks run, because components and children read it to work out their own
    // state.
    activeInHierarchy_ = active;
    // Hooks may change the object's components or children; walk copies, keep them alive meanwhile.
    auto components = components_;
    for (auto& c : components) {
        // An earlier hook may have destroyed this component or taken it off the object.
        if (!c->IsDestroyed() && c->gameObject_ == this)
            c->RefreshActivation();
    }
    // An object that was inactive and stays so cannot change anything below it. One that stays
    // active still goes on to its children.
    if (!changed && !active)
        return;
    auto children = transform_->children_.Items();
    for (auto& child : children) {
        // A hook may have moved the child to another parent, whose state then decides.
        if (child->transform_->parent_ == transform_.get())
            child->RefreshHierarchyActivation();
    }
}

// Only links the two and runs no hooks; the caller follows with RefreshActivation once the
// component is in the list.
void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    component->gameObject_ = this;
    components_.push_back(component);
    SceneStructure::Changed();
}

// Installs the first transform or swaps in a new one. Either way the transform sits at index 0 of
// components_, which the swap below relies on.
void GameObject::ReplaceTransform(const std::shared_ptr<Transform>& transform) {
    SceneStructure::Changed();
    transform->gameObject_ = this;
    if (!transform_) {
        components_.insert(components_.begin(), transform);
        transform_ = transform;
        return;
    }
    // Turning a transform into a layout rectangle: same place in the hierarchy, same local pose.
    auto old = transform_;
    transform->localPosition_ = old->localPosition_;
    transform->localRotation_ = old->localRotation_;
    transform->localScale_ = old->localScale_;
    transform->parent_ = old->parent_;
    // The list moves as a whole, so the slot numbers stored in the children stay right. The
    // parent's list holds game objects rather than transforms and needs no change.
    transform->children_ = std::move(old->children_);
    for (const auto& child : transform->children_.Items()) {
        // Children point to their parent transform by raw pointer, which would dangle once the old
        // transform is freed.
        child->transform_->parent_ = transform.get();
        child->transform_->OnParentChanged();
    }
    old->parent_ = nullptr;
    components_[0] = transform;
    transform_ = transform;
    transform->MarkWorldDirty();
    // Torn down only after the new transform is in place, so hooks that ask the object for its
    // transform get the new one. The back pointer is cleared last, so those hooks can still reach
    // the object.
    old->TearDown();
    old->gameObject_ = nullptr;
}

// Creates the component and, on an active object, has it awake and enabled before returning.
// Unknown and abstract types throw, and so does a second transform.
std::shared_ptr<Component> GameObject::AddComponent(const Runtime::Type& type) {
    CheckAlive();
    const auto* entry = ComponentTypes::Find(type);
    if (!entry) {
        throw Runtime::Exception(
            Runtime::Format("AddComponent asking for a type the engine cannot make: '{0}'.", type.Name()),
            Runtime::ExceptionKind::Argument);
    }
    if (entry->isAbstract || !entry->create) {
        throw Runtime::Exception(
            Runtime::Format("Cannot add component of type '{0}': the type is abstract.", type.Name()),
            Runtime::ExceptionKind::Argument);
    }
    if (type.IsAssignableTo(Transform::StaticType())) {
        // The one transform that can be added is a RectTransform over a plain Transform. Comparing
        // type addresses demands exactly these types, so a second RectTransform is refused.
        if (&type == &RectTransform::StaticType() && &transform_->GetType() == &Transform::StaticType()) {
            auto rect = std::static_pointer_cast<Transform>(entry->create());
            ReplaceTransform(rect);
            return rect;
        }
        throw Runtime::Exception(
            Runtime::Format("Cannot add component of type '{0}': the object already has a transform.",
                            type.Name()),
            Runtime::ExceptionKind::InvalidOperation);
    }
    // Requirements go in first, with their own requirements in turn, so they are present when this
    // component wakes. One that is already there, even as a derived type, is not added again.
    for (const auto* required : entry->required) {
        if (!GetComponent(*required))
            AddComponent(*required);
    }
    auto component = entry->create();
    // Attached before the refresh, since RefreshActivation treats a component without an object as
    // not live.
    AttachComponent(component);
    component->RefreshActivation();
    return component;
}

// Returns the first match in list order; derived types match too. Asking for Component therefore
// gives the transform.
std::shared_ptr<Component> GameObject::GetComponent(const Runtime::Type& type) const {
    CheckAlive();
    for (const auto& c : components_) {
        if (c->GetType().IsAssignableTo(type))
            return c;
    }
    return nullptr;
}

std::shared_ptr<Component> GameObject::GetComponent(std::string_view typeName) const {
    CheckAlive();
    for (const auto& c : components_) {
        if (HasTypeNamed(c->GetType(), typeName))
            return c;
    }
    return nullptr;
}

// The out parameter is overwritten on failure too, with null.
bool GameObject::TryGetComponent(const Runtime::Type& type, std::shared_ptr<Component>& component) const {
    component = GetComponent(type);
    return component != nullptr;
}

// Looks at the object itself before its children, depth first. Without `includeInactive` an
// inactive object ends the search in its branch, since nothing below it can be active.
std::shared_ptr<Component> GameObject::GetComponentInChildren(const Runtime::Type& type,
                                                              bool includeInactive) const {
    CheckAlive();
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (auto c = GetComponent(type))
        return c;
    for (const auto& child : transform_->children_.Items()) {
        if (auto c = child->GetComponentInChildren(type, includeInactive))
            return c;
    }
    return nullptr;
}

std::shared_ptr<Component> GameObject::GetComponentInParent(const Runtime::Type& type,
                                                            bool includeInactive) const {
    CheckAlive();
    for (const Transform* t = transform_.get(); t; t = t->parent_) {
        const GameObject* go = t->gameObject_;
        // Skips this object but not its ancestors: `continue` still steps to the parent, which may
        // be active although the child is switched off.
        if (!go || (!includeInactive && !go->activeInHierarchy_))
            continue;
        if (auto c = go->GetComponent(type))
            return c;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Component>> GameObject::GetComponents(const Runtime::Type& type) const {
    std::vector<std::shared_ptr<Component>> results;
    GetComponents(type, results);
    return results;
}

// Replaces the contents of `results`, so a caller can reuse one vector and its capacity.
void GameObject::GetComponents(const Runtime::Type& type,
                               std::vector<std::shared_ptr<Component>>& results) const {
    CheckAlive();
    results.clear();
    for (const auto& c : components_) {
        if (c->GetType().IsAssignableTo(type))
            results.push_back(c);
    }
}

// Collects in the order in which GetComponentInChildren searches: own components first, then each
// child's branch.
std::vector<std::shared_ptr<Component>> GameObject::GetComponentsInChildren(const Runtime::Type& type,
                                                                            bool includeInactive) const {
    CheckAlive();
    std::vector<std::shared_ptr<Component>> results;
    auto visit = [&](const GameObject& go, auto& self) -> void {
        if (!includeInactive && !go.activeInHierarchy_)
            return;
        for (const auto& c : go.components_) {
            if (c->GetType().IsAssignableTo(type))
                results.push_back(c);
        }
        for (const auto& child : go.transform_->children_.Items())
            self(*child, self);
    };
    visit(*this, visit);
    return results;
}

// Nearest first: own components, then the parent's, up to the root.
std::vector<std::shared_ptr<Component>> GameObject::GetComponentsInParent(const Runtime::Type& type,
                                                                          bool includeInactive) const {
    CheckAlive();
    std::vector<std::shared_ptr<Component>> results;
    for (const Transform* t = transform_.get(); t; t = t->parent_) {
        const GameObject* go = t->gameObject_;
        if (!go || (!includeInactive && !go->activeInHierarchy_))
            continue;
        for (const auto& c : go->components_) {
            if (c->GetType().IsAssignableTo(type))
                results.push_back(c);
        }
    }
    return results;
}

// Returns the live list, not a copy. A caller that may add or destroy components while looping
// must copy it first.
const std::vector<std::shared_ptr<Component>>& GameObject::GetAllComponents() const {
    CheckAlive();
    return components_;
}

// Hands the message to the scripts on this one object; a null `value` means no argument. Sets
// `received` but never clears it, so a caller can share one flag over many objects. Disabled
// scripts get the message too, as only destroyed ones are skipped.
void GameObject::DeliverMessage(std::string_view methodName, const Runtime::Value* value,
                                bool& received) const {
    if (IsDestroyed() || !activeInHierarchy_)
        return;
    // A handler may add or destroy components, so the loop runs over a copy.
    auto components = components_;
    for (const auto& c : components) {
        auto* behaviour = dynamic_cast<MonoBehaviour*>(c.get());
        if (!behaviour || behaviour->IsDestroyed())
            continue;
        try {
            if (behaviour->ReceiveMessage(methodName, value))
                received = true;
        } catch (...) {
            // A handler that threw was still found, so the failure is logged without a second
            // report about a missing receiver.
            received = true;
            Debug::LogException(std::current_exception());
        }
    }
}

namespace {

// Runs once per send, after all deliveries, so a message that reaches one object out of many logs
// nothing.
void ReportNoReceiver(bool received, std::string_view methodName) {
    if (!received)
        Debug::LogError(Runtime::Format("SendMessage {0} has no receiver!", methodName));
}

} // namespace

void GameObject::SendMessage(std::string_view methodName) const {
    CheckAlive();
    bool received = false;
    DeliverMessage(methodName, nullptr, received);
    ReportNoReceiver(received, methodName);
}

void GameObject::SendMessage(std::string_view methodName, const Runtime::Value& value) const {
    CheckAlive();
    bool received = false;
    DeliverMessage(methodName, &value, received);
    ReportNoReceiver(received, methodName);
}

// Inactive ancestors do not get the message, but the walk goes on past them. The parent link is
// read after delivery, so a handler that moves the object also changes the route.
void GameObject::SendMessageUpwards(std::string_view methodName) const {
    CheckAlive();
    bool received = false;
    for (const Transform* t = transform_.get(); t; t = t->parent_) {
        if (t->gameObject_)
            t->gameObject_->DeliverMessage(methodName, nullptr, received);
    }
    ReportNoReceiver(received, methodName);
}

void GameObject::SendMessageUpwards(std::string_view methodName, const Runtime::Value& value) const {
    CheckAlive();
    bool received = false;
    for (const Transform* t = transform_.get(); t; t = t->parent_) {
        if (t->gameObject_)
            t->gameObject_->DeliverMessage(methodName, &value, received);
    }
    ReportNoReceiver(received, methodName);
}

// Delivers to parents before their children. The child list is copied after the delivery, so
// children added by the handler are included, while later changes do not disturb the loop.
void GameObject::BroadcastMessage(std::string_view methodName) const {
    CheckAlive();
    bool received = false;
    auto visit = [&](const GameObject& go, auto& self) -> void {
        go.DeliverMessage(methodName, nullptr, received);
        auto children = go.transform_->children_.Items();
        for (const auto& child : children)
            self(*child, self);
    };
    visit(*this, visit);
    ReportNoReceiver(received, methodName);
}

// Passes a pointer to the caller's value down the whole tree, so all receivers see the same
// object.
void GameObject::BroadcastMessage(std::string_view methodName, const Runtime::Value& value) const {
    CheckAlive();
    bool received = false;
    auto visit = [&](const GameObject& go, auto& self) -> void {
        go.DeliverMessage(methodName, &value, received);
        auto children = go.transform_->children_.Items();
        for (const auto& child : children)
            self(*child, self);
    };
    visit(*this, visit);
    ReportNoReceiver(received, methodName);
}

// "Arm" matches at any depth, "Body/Arm" matches an Arm directly below a Body at any depth, and
// "/Body/Arm" requires Body to be a root. Only active objects are found.
std::shared_ptr<GameObject> GameObject::Find(std::string_view name) {
    bool fromTop = !name.empty() && name.front() == '/';
    auto parts = SplitPath(name);
    // An empty name or one made of slashes alone has no parts, and the search needs at least one.
    if (parts.empty())
        return nullptr;
    if (name.find('/') == std::string_view::npos)
        return FindActiveAnywhere(parts, false);
    return FindActiveAnywhere(parts, fromTop);
}

// The visit cannot stop early, so the check on `found` keeps the first match.
std::shared_ptr<GameObject> GameObject::FindWithTag(std::string_view tag) {
    TagManager::CheckDefined(tag);
    std::shared_ptr<GameObject> found;
    SceneRegistry::ForEachObject([&](const std::shared_ptr<GameObject>& go) {
        if (!found && go->activeInHierarchy_ && go->tag_ == tag)
            found = go;
    });
    return found;
}

std::shared_ptr<GameObject> GameObject::FindGameObjectWithTag(std::string_view tag) {
    return FindWithTag(tag);
}

// Gives an empty vector when no active object has the tag.
std::vector<std::shared_ptr<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    TagManager::CheckDefined(tag);
    std::vector<std::shared_ptr<GameObject>> found;
    SceneRegistry::ForEachObject([&](const std::shared_ptr<GameObject>& go) {
        if (go->activeInHierarchy_ && go->tag_ == tag)
            found.push_back(go);
    });
    return found;
}

// Destroys the object and everything below it but leaves its link to the parent, which
// DestroyObject removes once for the top object only.
void GameObject::DestroyTree() {
    if (IsDestroyed())
        return;
    auto components = components_;
    // Disable everything first, so no destroy hook sees a sibling still enabled.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto& c = *it;
        if (c->enabledInScene_) {
            // Cleared before the hook, so the later TearDown does not disable the component a
            // second time.
            c->enabledInScene_ = false;
            c->OnComponentDisable();
        }
    }
    // Children go before this object's destroy hooks, so those hooks see the children already
    // destroyed.
    auto children = transform_->children_.Items();
    for (auto& child : children)
        child->DestroyTree();
    // Reverse order tears down the transform, at index 0, last.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        (*it)->TearDown();
    // Comes after the hooks, so they can still call this object's checked getters.
    MarkDestroyed();
    activeInHierarchy_ = false;
    SceneStructure::Changed();
}

void GameObject::DestroyObject() {
    if (IsDestroyed())
        return;
    DestroyTree();
    // Unlink the top of the destroyed tree; what lies below goes with it.
    auto keep = std::static_pointer_cast<GameObject>(shared_from_this());
    transform_->Unlink();
}

} // namespace Engine
