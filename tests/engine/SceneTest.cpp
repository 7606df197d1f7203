/*
 * Checks the scene object model through its public calls: lookup by path, tag and type, component
 * search, cloning, destruction and messages. The tests build small trees with GameObject::Create
 * and the Child helper, attach Recorder components, act on the tree and compare lookups or the
 * Recorder's journal. Find looks across the scene by name, so expected matches, nulls and counts
 * depend on what the same test created earlier. Destroy takes effect when PlayerLoop::RunFrame
 * completes a frame, while DestroyImmediate acts within the call.
 */
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TagManager.h"
#include "Engine/Scene/Transform.h"
#include "EngineFixture.h"
#include "Runtime/Exception.h"
#include "TestComponents.h"

using namespace Engine;

namespace {

using Strings = std::vector<std::string>;

class SceneTest : public EngineTest {};

// The false argument asks SetParent to keep the child's local values instead of its world
// position.
std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, std::string name) {
    auto go = GameObject::Create(std::move(name));
    go->get_transform()->SetParent(parent->get_transform(), false);
    return go;
}

} // namespace

TEST_F(SceneTest, FindByPathSkipsInactiveObjects) {
    auto ui = GameObject::Create("UIRoot");
    auto prepare = Child(ui, "Prepare");
    auto hidden = GameObject::Create("Hidden");
    // A second object named "Prepare", created later and under another root, makes the bare-name
    // lookups below ambiguous on purpose.
    auto inner = Child(hidden, "Prepare");

    EXPECT_EQ(GameObject::Find("UIRoot/Prepare"), prepare);
    EXPECT_EQ(GameObject::Find("/UIRoot/Prepare"), prepare);
    // A bare name matches below the root level too; of the two candidates, the one under UIRoot is
    // expected.
    EXPECT_EQ(GameObject::Find("Prepare"), prepare);
    // The leading slash anchors the path at the roots, and Prepare exists just as a child, so
    // nothing matches.
    EXPECT_EQ(GameObject::Find("/Prepare"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden/Prepare"), inner);

    // Switching off the parent is enough to hide inner, whose own active flag is not touched.
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Hidden/Prepare"), nullptr);
    prepare->SetActive(false);
    EXPECT_EQ(GameObject::Find("UIRoot/Prepare"), nullptr);
    // Both Prepare objects are now inactive, one by its own flag and one through its parent, so no
    // candidate is left.
    EXPECT_EQ(GameObject::Find("Prepare"), nullptr);
    // The transform's own search sees inactive children.
    EXPECT_EQ(ui->get_transform()->Find("Prepare"), prepare->get_transform());
}

TEST_F(SceneTest, ComponentsInChildrenWithAndWithoutInactive) {
    auto root = GameObject::Create("root");
    auto a = Child(root, "a");
    auto b = Child(a, "b");
    auto ra = a->AddComponent<Recorder>();
    auto rb = b->AddComponent<Recorder>();
    // This makes b inactive as well, through its parent, so neither Recorder is reachable by a
    // search that skips inactive objects, though root stays active.
    a->SetActive(false);

    const auto& type = Recorder::StaticType();
    EXPECT_EQ(root->GetComponentInChildren(type), nullptr);
    // The search goes down from root and meets a before b, so ra is the answer.
    EXPECT_EQ(root->GetComponentInChildren(type, true), ra);
    EXPECT_EQ(root->GetComponentsInChildren(type).size(), 0u);
    EXPECT_EQ(root->GetComponentsInChildren(type, true).size(), 2u);
    // A search towards the parents begins at b itself: b is inactive, so the default form gives
    // null, and the inclusive form returns b's own rb, not ra further up.
    EXPECT_EQ(b->GetComponentInParent(type), nullptr);
    EXPECT_EQ(b->GetComponentInParent(type, true), rb);
    // By base type and by type name.
    EXPECT_EQ(b->GetComponent(MonoBehaviour::StaticType()), rb);
    // "Behaviour" is the name of a base type; the Recorder is found by it although its own type
    // name is "Recorder".
    EXPECT_EQ(b->GetComponent("Behaviour"), rb);
    // The two components are the Transform and the Recorder.
    EXPECT_EQ(b->GetComponents(Component::StaticType()).size(), 2u);
    std::shared_ptr<Component> found;
    EXPECT_FALSE(root->TryGetComponent(type, found));
    EXPECT_EQ(found, nullptr);

    EXPECT_THROW(root->AddComponent(MonoBehaviour::StaticType()), Runtime::Exception);
    // Recorder can be attached but Behaviour cannot, so creation fails after the list has begun;
    // the Find below proves that no half-built object stays in the scene.
    EXPECT_THROW(GameObject::Create("half", {&Recorder::StaticType(), &Behaviour::StaticType()}),
                 Runtime::Exception);
    EXPECT_EQ(GameObject::Find("half"), nullptr);
    EXPECT_THROW(root->AddComponent(Transform::StaticType()), Runtime::Exception);
    // Unlike a second Transform, a RectTransform is accepted and takes the place of the existing
    // one. Children must follow the swap: a's parent is now rect.
    auto rect = root->AddComponent(RectTransform::StaticType());
    EXPECT_EQ(root->get_transform(), rect);
    EXPECT_EQ(a->get_transform()->get_parent(), rect);
}

TEST_F(SceneTest, AClonePointsIntoItselfAndIsIndependent) {
    auto outside = GameObject::Create("outside");
    auto source = GameObject::Create("enemy");
    source->set_layer(8);
    auto weapon = Child(source, "weapon");
    weapon->get_transform()->set_localPosition({1, 0, 0});
    auto brain = source->AddComponent<Recorder>();
    // One reference into the cloned tree and one out of it, to cover both outcomes of the
    // remapping.
    brain->target = weapon;
    brain->outside = outside;
    brain->label = "source";

    auto clone = Object::Instantiate(source);
    ASSERT_NE(clone, source);
    // The suffix goes on the cloned root alone; the child below is still called "weapon".
    EXPECT_EQ(clone->get_name(), "enemy(Clone)");
    EXPECT_EQ(clone->get_layer(), 8);
    auto cloneWeapon = clone->get_transform()->Find("weapon");
    ASSERT_NE(cloneWeapon, nullptr);
    EXPECT_EQ(cloneWeapon->get_name(), "weapon");
    auto cloneBrain = clone->GetComponent<Recorder>();
    ASSERT_NE(cloneBrain, nullptr);
    EXPECT_NE(cloneBrain, brain);
    // The inner reference moved to the clone's own weapon, while the outer one still names the
    // same object as the source does.
    EXPECT_EQ(cloneBrain->target, cloneWeapon->get_gameObject());
    EXPECT_EQ(cloneBrain->outside, outside);
    EXPECT_NE(cloneBrain->GetInstanceID(), brain->GetInstanceID());

    // Moving the clone's weapon to x = 5 must leave the source's at x = 1, which shows the
    // transforms are not shared.
    cloneWeapon->set_localPosition({5, 0, 0});
    EXPECT_EQ(weapon->get_transform()->get_localPosition(), Vector3(1, 0, 0));

    // From a component: the owner is cloned and the clone's matching component comes back, placed.
    auto fromComponent = Object::Instantiate(std::static_pointer_cast<Object>(brain), Vector3(0, 3, 0),
                                             Quaternion::get_identity());
    auto recorder = std::dynamic_pointer_cast<Recorder>(fromComponent);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->get_transform()->get_position(), Vector3(0, 3, 0));
    EXPECT_EQ(recorder->target->get_transform()->get_parent(), recorder->get_transform());

    auto parent = GameObject::Create("parent");
    // Parent and weapon get different positions so that the two forms of Instantiate give
    // different results. The default keeps the local (1, 1, 1), which under a parent at y = 10
    // means world y = 11; passing true keeps the world (1, 1, 1), so the local y becomes -9.
    parent->get_transform()->set_position({0, 10, 0});
    weapon->get_transform()->set_position({1, 1, 1});
    auto local = std::static_pointer_cast<GameObject>(Object::Instantiate(weapon, parent->get_transform()));
    EXPECT_EQ(local->get_transform()->get_localPosition(), Vector3(1, 1, 1));
    auto world =
        std::static_pointer_cast<GameObject>(Object::Instantiate(weapon, parent->get_transform(), true));
    EXPECT_EQ(world->get_transform()->get_position(), Vector3(1, 1, 1));
    EXPECT_THROW(Object::Instantiate(std::shared_ptr<Object>()), Runtime::Exception);
}

TEST_F(SceneTest, DestroyLandsAtTheEndOfTheFrameAndADestroyedObjectEqualsNull) {
    auto go = GameObject::Create("doomed");
    auto child = Child(go, "child");
    auto recorder = child->AddComponent<Recorder>();
    // Holding the journal itself lets the entries be read without going through the destroyed
    // recorder.
    auto journal = recorder->journal;
    // The call just schedules the destroy: until the frame ends, the object is alive and can still
    // be found.
    Object::Destroy(go);
    EXPECT_FALSE(go->IsDestroyed());
    EXPECT_EQ(GameObject::Find("doomed"), go);

    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(recorder->IsDestroyed());
    // The frame's own hooks ran before the destroy, which then disabled and destroyed.
    EXPECT_EQ(journal->back(), "r.OnDestroy");
    EXPECT_EQ((*journal)[journal->size() - 2], "r.OnDisable");
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    // The pointer go is not null in C++; the engine's equality is what treats a destroyed object
    // as null.
    EXPECT_TRUE(Object::op_Equality(go.get(), nullptr));
    EXPECT_TRUE(go->Equals(nullptr));
    EXPECT_FALSE(Object::IsAlive(go));
    EXPECT_THROW(go->get_name(), Runtime::Exception);
    EXPECT_THROW(recorder->get_transform(), Runtime::Exception);

    auto later = GameObject::Create("later");
    // With frames of 0.02, two frames reach 0.04 and leave the object alive, and the third reaches
    // 0.06, past the delay of 0.05.
    Object::Destroy(later, 0.05f);
    PlayerLoop::RunFrame(0.02f);
    PlayerLoop::RunFrame(0.02f);
    EXPECT_FALSE(later->IsDestroyed());
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(later->IsDestroyed());

    auto now = GameObject::Create("now");
    // Destroying a transform is refused with a logged error rather than an exception, and the
    // object itself can still be destroyed afterwards.
    Object::Destroy(now->get_transform());
    EXPECT_TRUE(log.Contains(LogType::Error, "Destroying the transform component is not allowed."));
    Object::DestroyImmediate(now);
    EXPECT_TRUE(now->IsDestroyed());
}

TEST_F(SceneTest, DestroyedObjectsThatReferToEachOtherAreFreed) {
    std::weak_ptr<GameObject> weakRoot;
    std::weak_ptr<Recorder> weakRecorder;
    {
        auto root = GameObject::Create("root");
        auto recorder = root->AddComponent<Recorder>();
        // A component holding its own object: a cycle until the destroy releases it.
        recorder->target = root;
        weakRoot = root;
        weakRecorder = recorder;
        Object::DestroyImmediate(root);
        // The local pointer keeps the recorder's memory readable here, so a null target shows that
        // the destroy cleared the field.
        EXPECT_EQ(recorder->target, nullptr);
        EXPECT_FALSE(Application::IsPlaying(root.get()));
    }
    // The strong pointers of the block are gone, so expiry means that nothing in the engine still
    // holds the pair.
    EXPECT_TRUE(weakRoot.expired());
    EXPECT_TRUE(weakRecorder.expired());
}

TEST_F(SceneTest, MessagesReachScriptComponentsUpAndDown) {
    auto root = GameObject::Create("root");
    auto leaf = Child(root, "leaf");
    auto up = root->AddComponent<Recorder>();
    auto down = leaf->AddComponent<Recorder>();
    // Sharing one journal puts the entries of both objects in a single order.
    down->journal = up->journal;
    up->label = "root";
    down->label = "leaf";
    auto journal = up->journal;
    // Hooks noted while the components were added are dropped, leaving just the messages to
    // compare.
    journal->clear();

    leaf->SendMessageUpwards("Ping", Runtime::Value(int32_t{7}));
    root->BroadcastMessage("Ping");
    root->SendMessage("Ping", Runtime::Value("x"));
    // The upward message visits leaf, then root, both with 7; the broadcast visits root, then
    // leaf, without an argument; the plain send reaches root alone with "x".
    EXPECT_EQ(*journal, (Strings{"leaf.Ping 7", "root.Ping 7", "root.Ping", "leaf.Ping", "root.Ping x"}));
    root->SendMessage("Nobody");
    EXPECT_TRUE(log.Contains(LogType::Error, "SendMessage Nobody has no receiver!"));
}

TEST_F(SceneTest, TagsAndLayersAreChecked) {
    auto go = GameObject::Create("tagged");
    // A tag must be registered with TagManager before an object can take it.
    EXPECT_THROW(go->set_tag("Enemy"), Runtime::Exception);
    TagManager::Add("Enemy");
    go->set_tag("Enemy");
    EXPECT_TRUE(go->CompareTag("Enemy"));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), go);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    go->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_THROW(go->set_layer(32), Runtime::Exception);
    // The inactive object is counted with the flag and skipped without it; a count of 1 also
    // requires that the scene holds no other object.
    EXPECT_EQ(Object::FindObjectsOfType(GameObject::StaticType(), true).size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType(GameObject::StaticType()).size(), 0u);
}
