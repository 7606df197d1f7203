/*
 * Exercises the components that scene objects carry: visibility and key tables of prefabs, trigger
 * callbacks, slider and pointer events, the line mesh and clickable links. Most tests build a
 * small object tree in code, call the component or run frames, and compare a journal of callbacks
 * with the expected order. SceneComponentsTest registers the component types on a fresh engine.
 * LineMeshRendererTest adds a mounted bundle and a running ResourceManager, since the line
 * renderer gets its material from there.
 */
#include "Behaviour/ActorBehaviour.h"
#include "Behaviour/CollisionTrigger.h"
#include "Behaviour/PrefabBehaviour.h"
#include "Component/SceneComponentTypes.h"
#include "Component/UI/OrrinEventListener.h"
#include "Component/UI/QuillLinkClick.h"
#include "Component/UI/USliderEvent.h"
#include "Config/AssetConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/IndexFormat.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/Slider.h"
#include "Graphics/LineMeshRenderer.h"
#include "HostFixture.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

using namespace Orrin;

namespace {

// Counts the visibility changes it is told of.
class RecordingPrefab : public PrefabBehaviour {
    // Declares the type data that ORRIN_DEFINE_OBJECT_TYPE supplies below; the two belong
    // together.
    ORRIN_OBJECT_TYPE(RecordingPrefab)
public:
    std::vector<bool> changes;

protected:
    void OnVisibleChanged(bool visible) override { changes.push_back(visible); }
};

struct Vector2Case {
    Engine::Vector2 point;
};

class SceneComponentsTest : public HostTest {
protected:
    // Registration follows the engine reset and comes before the tests, one of which names
    // ActorBehaviour only as text in a template.
    void SetUp() override {
        HostTest::SetUp();
        SceneComponentTypes::Register();
    }
};

} // namespace

// Stands outside the unnamed namespace and names the base class in full. The string is the type's
// name.
ORRIN_DEFINE_OBJECT_TYPE(RecordingPrefab, "RecordingPrefab", Orrin::PrefabBehaviour)

TEST_F(SceneComponentsTest, SetVisibleActsOnlyOnAChangeOfTheLastValueSet) {
    auto go = Engine::GameObject::Create("template");
    auto prefab = go->AddComponent<RecordingPrefab>();
    EXPECT_TRUE(prefab->GetVisible());
    // A prefab starts out visible, so this sets the value it already has and must notify nobody.
    prefab->SetVisible(true);
    EXPECT_TRUE(prefab->changes.empty());
    prefab->SetVisible(false);
    EXPECT_FALSE(go->get_activeSelf());
    EXPECT_EQ(prefab->changes, std::vector<bool>{false});

    prefab->SetVisible(true);
    // Switches the object off behind the prefab's back. The prefab compares with the last value it
    // was given, not with the object's state, so the next SetVisible(true) does nothing and the
    // object stays inactive.
    go->SetActive(false);
    EXPECT_TRUE(prefab->GetVisible());
    prefab->SetVisible(true);
    EXPECT_FALSE(go->get_activeSelf());
    // Three calls asked for true, but only the one that followed false was a change.
    EXPECT_EQ(prefab->changes, (std::vector<bool>{false, true}));
}

TEST_F(SceneComponentsTest, FindAndFindComponentReadTheKeyTable) {
    auto go = Engine::GameObject::Create("template");
    auto head = Engine::GameObject::Create("Head");
    auto gone = Engine::GameObject::Create("Gone");
    auto prefab = go->AddComponent<ActorBehaviour>();
    prefab->Dbase().Set("head", head);
    prefab->Dbase().Set("gone", gone);
    // A key with a null value and a key that is absent both read as null.
    prefab->Dbase().Set("empty", nullptr);
    // A value that is no GameObject. Reading it as one raises instead of giving null, so a wrong
    // entry is not mistaken for an empty one.
    prefab->Dbase().Set("material",
                        std::make_shared<Engine::Material>(Engine::Shader::FindOrCreate("Standard")));
    // The table still has its entry for this object, but looking up a component through it must
    // give null.
    Engine::Object::DestroyImmediate(gone);

    EXPECT_EQ(prefab->Find("head"), head);
    EXPECT_EQ(prefab->Find("missing"), nullptr);
    EXPECT_EQ(prefab->Find<Engine::GameObject>("empty"), nullptr);
    EXPECT_THROW(prefab->Find<Engine::GameObject>("material"), Runtime::Exception);
    EXPECT_EQ(prefab->FindComponent<Engine::Transform>("head"), head->get_transform());
    // The object is found but carries no such component, which also gives null.
    EXPECT_EQ(prefab->FindComponent<Engine::MeshRenderer>("head"), nullptr);
    EXPECT_EQ(prefab->FindComponent<Engine::Transform>("gone"), nullptr);
    EXPECT_EQ(prefab->FindComponent<Engine::Transform>("missing"), nullptr);
    try {
        prefab->FindComponent<Engine::Transform>("material");
        ADD_FAILURE();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::InvalidCast);
    }
}

TEST_F(SceneComponentsTest, ATemplatesKeyTablePointsIntoEachClone) {
    // The dbase values are paths from the object that carries the table: "Body/Hand" is the child
    // Hand of the child Body. They are resolved to objects when the template is instantiated.
    const auto tree = nlohmann::json::parse(R"({"name": "Hero", "components": [{"type": "Transform"},
        {"type": "ActorBehaviour", "dbase": {"weapon": "Body/Hand", "body": "Body"}}],
        "children": [{"name": "Body", "components": [{"type": "Transform"}],
                      "children": [{"name": "Hand", "components": [{"type": "Transform"}]}]}]})");
    auto hero = Engine::TemplateFormat::Instantiate(tree);
    auto actor = hero->GetComponent<ActorBehaviour>();
    ASSERT_NE(actor, nullptr);
    auto hand = actor->Find<Engine::GameObject>("weapon");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->get_name(), "Hand");
    EXPECT_EQ(hand->get_transform()->get_parent()->get_gameObject(), actor->Find("body"));

    // Cloning must redirect the table to the copy's own children. If the references were merely
    // copied, the clone would find the original's hand, and changing one would change the other.
    auto clone = std::dynamic_pointer_cast<Engine::GameObject>(Engine::Object::Instantiate(hero));
    auto cloneHand = clone->GetComponent<ActorBehaviour>()->Find<Engine::GameObject>("weapon");
    ASSERT_NE(cloneHand, nullptr);
    EXPECT_NE(cloneHand, hand);
    // Being a different object is not enough; the hand must hang under the clone itself.
    EXPECT_EQ(cloneHand->get_transform()->get_root(), clone->get_transform());
}

TEST_F(SceneComponentsTest, TriggerCallbacksReceiveTheOtherObjectAndTheLastSetOneWins) {
    // Zone and ball both stay where they were created, so they overlap from the first frame. Frame
    // one gives enter and frame two gives stay; frame three is silent because the stay callback is
    // gone; frame four, after the move to x = 10, gives exit.
    auto zone = Engine::GameObject::Create("Zone", {&Engine::BoxCollider2D::StaticType()});
    zone->GetComponent<Engine::BoxCollider2D>()->set_size({2, 2});
    zone->GetComponent<Engine::BoxCollider2D>()->set_isTrigger(true);
    auto trigger = zone->AddComponent<CollisionTrigger>();
    auto ball = Engine::GameObject::Create("Ball", {&Engine::BoxCollider2D::StaticType()});

    std::vector<std::string> journal;
    auto note = [&journal](const char* what) {
        // The label is copied into the callback, but the journal is held by reference and must
        // outlive the trigger's use of it.
        return [&journal, what](std::shared_ptr<Engine::GameObject> other) {
            journal.push_back(std::string(what) + " " + (other ? other->get_name() : "null"));
        };
    };
    trigger->SetEnterCallback(CollisionTrigger::OnEnterCallback::Create(note("first")));
    // Replaces the callback set just before, so "first" never reaches the journal.
    trigger->SetEnterCallback(CollisionTrigger::OnEnterCallback::Create(note("enter")));
    trigger->SetStayCallback(CollisionTrigger::OnStayCallback::Create(note("stay")));
    trigger->SetExitCallback(CollisionTrigger::OnExitCallback::Create(note("exit")));
    Engine::Application::RunFrame(0.02f);
    Engine::Application::RunFrame(0.02f);
    // Null removes the callback, and the trigger must then pass over it.
    trigger->SetStayCallback(nullptr);
    Engine::Application::RunFrame(0.02f);
    ball->get_transform()->set_position({10, 0, 0});
    Engine::Application::RunFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Ball", "stay Ball", "exit Ball"}));
}

TEST_F(SceneComponentsTest, ASliderEventForwardsValuesToItsListenersInOrder) {
    auto slider =
        Engine::GameObject::Create("Slider", {&Engine::Slider::StaticType()})->GetComponent<Engine::Slider>();
    auto event = std::make_shared<USliderEvent>();
    slider->set_onValueChanged(event);
    // No listener exists yet, so this change leaves no trace in the journal. It also makes the
    // later 0.5 a real change of value.
    slider->set_value(0.25f);

    std::vector<std::string> journal;
    // The text is cut to four characters: 0.5 becomes "0.500000" and then "0.50".
    auto a = USliderEvent::Listener::Create(
        [&](float v) { journal.push_back("a" + std::to_string(v).substr(0, 4)); });
    auto b = USliderEvent::Listener::Create(
        [&](float v) { journal.push_back("b" + std::to_string(v).substr(0, 4)); });
    event->AddListener(a);
    event->AddListener(b);
    event->AddListener(a);
    // Listeners may be added twice, and removal takes out one entry, the last. From a, b, a this
    // leaves a, b, which is the order expected below; removing the first would give b, a, and
    // removing both would leave only b.
    event->RemoveListener(a);
    // A null listener is accepted and has no effect when the event fires.
    event->AddListener(nullptr);
    slider->set_value(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a0.50", "b0.50"}));
}

TEST_F(SceneComponentsTest, PointerEventsReachTheirLists) {
    auto go = Engine::GameObject::Create("Widget");
    auto listener = go->AddComponent<OrrinEventListener>();
    std::vector<std::string> journal;
    auto record = [&journal](const char* name) {
        return OrrinEventListener::OnEventCallback::Create(
            [&journal, name](Engine::PointerEventDataPtr) { journal.push_back(name); });
    };
    // Registered in a different order from the calls further down, so the journal shows that each
    // handler runs its own list and not merely that every callback ran.
    listener->AddClickDownCallback(record("down"));
    listener->AddClickUpCallback(record("up"));
    listener->AddClickedCallback(record("click"));
    listener->AddHoverInCallback(record("enter"));
    listener->AddHoverOutCallback(record("exit"));
    listener->AddDragBeginCallback(record("beginDrag"));
    listener->AddDragEndCallback(record("endDrag"));
    listener->AddDragMoveCallback(record("drag"));
    listener->AddDroppedCallback(record("drop"));
    auto removed = record("removed");
    listener->AddClickedCallback(removed);
    // Taken out by the same pointer that was added; the other click callback must remain.
    listener->RemoveClickedCallback(removed);

    // The handlers are called directly with this data, so no event system or hit test takes part.
    auto data = std::make_shared<Engine::PointerEventData>(nullptr);
    listener->OnPointerEnter(data);
    listener->OnPointerDown(data);
    listener->OnBeginDrag(data);
    listener->OnDrag(data);
    listener->OnDrop(data);
    listener->OnEndDrag(data);
    listener->OnPointerUp(data);
    listener->OnPointerClick(data);
    listener->OnPointerExit(data);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "beginDrag", "drag", "drop", "endDrag",
                                                 "up", "click", "exit"}));
}

namespace {

// Supplies the one asset the line renderer needs, through the same path as in the game: a packed
// bundle, a mount, the address tables and then the manager.
class LineMeshRendererTest : public SceneComponentsTest {
protected:
    void SetUp() override {
        SceneComponentsTest::SetUp();
        // The green colour is there to be recognised: a test reads it back to show that the
        // material came from this bundle.
        dir.Write("line/bundle.json", R"({"assets": {"Assets/Resource/Material/LineRenderMaterial.mat":
            {"type": "Material", "shader": "Unlit/Line", "colors": {"_Color": [0, 1, 0, 1]}}}})");
        std::filesystem::create_directories(dir / "bundles");
        Engine::AssetBundleBuilder::Pack(dir / "line", dir / "bundles/line.bundle", "line");
        Core::FileSystem::Init();
        ASSERT_TRUE(Core::FileSystem::Mount(dir / "bundles", "/local", true, false));
        auto bundle = std::make_shared<AssetConfig::Bundle>();
        bundle->Name = "line";
        bundle->Path = "/local/line.bundle";
        auto bundles = AssetConfig::CreateBundles();
        bundles->Add(Runtime::Value("line"), Runtime::Value(bundle));
        auto assets = AssetConfig::CreateAssets();
        assets->Add(Runtime::Value("Assets/Resource/Material/LineRenderMaterial.mat"),
                    Runtime::Value("line"));
        AssetConfig::SetBundles(bundles);
        AssetConfig::SetAssets(assets);
        ResourceManager::Init();
    }
    // The manager is reset before the tables and the file system it relies on are taken away, and
    // the base tears down the engine last.
    void TearDown() override {
        ResourceManager::Reset();
        AssetConfig::SetBundles(nullptr);
        AssetConfig::SetAssets(nullptr);
        Core::FileSystem::Shutdown();
        SceneComponentsTest::TearDown();
    }
    TempDirectory dir;
};

} // namespace

TEST_F(LineMeshRendererTest, ABareObjectGetsAFilterARendererAndTheLineMaterial) {
    // Created without any component, so the filter and renderer found below were added by
    // LineMeshRenderer.
    auto go = Engine::GameObject::Create("Border");
    auto lines = go->AddComponent<LineMeshRenderer>();
    auto filter = go->GetComponent<Engine::MeshFilter>();
    auto renderer = go->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(renderer, nullptr);
    // Both refer to one mesh object, so later changes through SetMeshData show without assigning
    // it again.
    EXPECT_EQ(filter->get_sharedMesh(), lines->GetMesh());
    ASSERT_NE(lines->GetSharedMaterial(), nullptr);
    EXPECT_EQ(lines->GetSharedMaterial()->GetColor("_Color"), Engine::Color(0, 1, 0, 1));
}

// 65536 vertices have 65535 as their highest index, which is the largest 16-bit value, so the
// narrow format still fits; 70000 need 32 bits. The last row returns to 4 vertices on the same
// component, so the format must also shrink again.
TEST_F(LineMeshRendererTest, TheIndexWidthFollowsTheVertexCount) {
    auto lines = Engine::GameObject::Create("Border")->AddComponent<LineMeshRenderer>();
    struct Case {
        size_t vertices;
        Engine::IndexFormat format;
    };
    for (const Case& c : {Case{3, Engine::IndexFormat::UInt16}, Case{65536, Engine::IndexFormat::UInt16},
                          Case{70000, Engine::IndexFormat::UInt32}, Case{4, Engine::IndexFormat::UInt16}}) {
        std::vector<Engine::Vector3> vertices(c.vertices);
        // Includes the highest valid index, for example 69999, which would not survive a format
        // that is too narrow.
        const std::vector<int> indices{0, 1, static_cast<int>(c.vertices) - 1};
        lines->SetMeshData(vertices, indices);
        EXPECT_EQ(lines->GetMesh()->get_indexFormat(), c.format) << c.vertices;
        EXPECT_EQ(lines->GetMesh()->get_triangles(), indices) << c.vertices;
    }
}

TEST_F(LineMeshRendererTest, BadIndicesAreRefusedAndTheMeshKept) {
    auto lines = Engine::GameObject::Create("Border")->AddComponent<LineMeshRenderer>();
    const std::vector<Engine::Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    lines->SetMeshData(vertices, std::vector<int>{0, 1, 2});
    // Each row breaks one rule for three vertices: index 3 is one past the end, -1 is negative,
    // and two indices do not make a triangle.
    for (const std::vector<int>& bad :
         {std::vector<int>{0, 1, 3}, std::vector<int>{0, -1, 2}, std::vector<int>{0, 1}}) {
        EXPECT_THROW(lines->SetMeshData(vertices, bad), Runtime::Exception);
        // The earlier triangles must be intact after each refusal, so a bad call may not leave the
        // mesh half changed.
        EXPECT_EQ(lines->GetMesh()->get_triangles(), (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(SceneComponentsTest, AClickOnALinkOpensItsIdAndAClickBesideItNothing) {
    Engine::Screen::SetResolution(800, 600, false);
    auto canvas = Engine::GameObject::Create("UIRoot", {&Engine::GraphicRaycaster::StaticType()});
    auto canvasRect = std::static_pointer_cast<Engine::RectTransform>(canvas->get_transform());
    // The cast is unchecked and relies on the canvas having a RectTransform as its transform.
    canvasRect->set_sizeDelta({800, 600});
    canvasRect->set_anchoredPosition({400, 300});
    auto go = Engine::GameObject::Create(
        "Notice", {&Engine::RectTransform::StaticType(), &Engine::ScribaVell::StaticType()});
    go->get_transform()->SetParent(canvas->get_transform(), false);
    auto rect = std::static_pointer_cast<Engine::RectTransform>(go->get_transform());
    rect->set_sizeDelta({400, 100});
    // Centred here, the 400 by 100 rectangle spans x 100 to 500 and y 100 to 200, which gives the
    // top left corner used in the measurements below.
    rect->set_position({300, 150, 0});
    auto label = go->GetComponent<Engine::ScribaVell>();
    label->set_fontSize(20);
    label->set_text("See <link=\"https://example.org/a\">news</link>");
    auto click = go->AddComponent<QuillLinkClick>();
    // The test never sets this field. The component finds the label on its own object, so the
    // label has to be there before the component is added.
    ASSERT_EQ(click->text, label);

    // From the top left (100, 200), "news" spans x 143.7..195.4 on the first line in DejaVu Sans at 20 pixels
    // ("See " is 4471 and "news" 5300 of its 2048 units per em).
    for (const Vector2Case& c : {Vector2Case{{135, 190}}, Vector2Case{{145, 190}}, Vector2Case{{600, 190}}}) {
        auto data = std::make_shared<Engine::PointerEventData>(nullptr);
        data->position = c.point;
        click->OnPointerClick(data);
    }
    // Comparing the whole list shows that the link opened once and the two other clicks opened
    // nothing.
    EXPECT_EQ(Engine::Application::get_openedURLs(), std::vector<std::string>{"https://example.org/a"});
}
