/*
 * Runs the asset code end to end on files each test writes into its own temporary directory.
 * Sample assets are packed into a bundle, loaded back and cloned into the scene, while other tests
 * load built-in resources, register templates made in code and feed in broken input. Loaded
 * bundles and registered resources are reached through static calls, so they are shared by the
 * whole process and the fixture clears them after each test. Asynchronous work finishes only when
 * a test runs a frame, so the checks before and after that call differ on purpose.
 */
#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Assets/AssetBundleRequest.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "EngineFixture.h"
#include "Runtime/Exception.h"

#include "TempDirectory.h"
#include "TestComponents.h"
#include <spawn.h>
#include <sys/wait.h>

using namespace Engine;

namespace {

// A template with a reference from its root's script component to an inner object.
const char* ENEMY = R"({
  "name": "Enemy", "layer": 9, "tag": "Boss",
  "components": [{"type": "Transform", "localScale": [2, 2, 2]}, {"type": "Recorder", "target": "Body/Head"}],
  "children": [{"name": "Body", "components": [{"type": "Transform", "localPosition": [0, 1, 0]}],
                "children": [{"name": "Head", "active": false}]}]
})";

const char* PREPARE_WINDOW = R"({
  "name": "PrepareWindow",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [{"name": "Progress", "components": [{"type": "RectTransform", "sizeDelta": [300, 20],
                                                   "anchoredPosition": [0, -100]}]}]
})";

// Holds the temporary directory and the one-time registration of the script component that the
// templates name. Tests that need a bundle call PackSample; the others write their own files into
// dir.
class AssetsTest : public EngineTest {
protected:
    // Runs once for the suite, before any template is read. A template naming "Recorder" can be
    // read only after the type and its reader are registered here.
    static void SetUpTestSuite() {
        ComponentTypes::Register<Recorder>();
        TemplateFormat::RegisterReader("Recorder",
                                       [](Component& c, const nlohmann::json& p, TemplateContext& ctx) {
                                           auto& r = static_cast<Recorder&>(c);
                                           // The target is optional. When it is given, the
                                           // component is not assigned here: the path goes to the
                                           // context with a callback that stores the object it
                                           // resolves to. If that object is not a GameObject, the
                                           // cast leaves target null.
                                           if (p.contains("target"))
                                               ctx.Reference(p["target"], [&r](std::shared_ptr<Object> o) {
                                                   r.target = std::dynamic_pointer_cast<GameObject>(o);
                                               });
                                       });
    }
    // Bundles and resources are dropped before the base fixture tears down, so no test finds a
    // bundle name still taken or an asset still registered by the one before.
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        Resources::Reset();
        EngineTest::TearDown();
    }

    // Packs one template and one text file and returns the bundle's path. The name serves twice,
    // as the file name and as the name stored in the bundle. Assets are named by their path below
    // src, such as "text/notes.txt".
    std::string PackSample(const std::string& name = "base") {
        dir.Write("src/ui/Enemy.prefab.json", ENEMY);
        dir.Write("src/text/notes.txt", "hello bundle");
        AssetBundleBuilder::Pack(dir / "src", dir / (name + ".bundle"), name);
        return dir / (name + ".bundle");
    }

    TempDirectory dir;
};

} // namespace

TEST_F(AssetsTest, ABundleRoundTripsThroughThePacker) {
    auto bundle = AssetBundle::LoadFromFile(PackSample());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->get_name(), "base");
    // The template was written first but is listed second, so the order here does not follow the
    // order of writing.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"text/notes.txt", "ui/Enemy.prefab.json"}));

    auto text = bundle->LoadAsset<TextAsset>("text/notes.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get_text(), "hello bundle");
    // Lookup ignores case, and comparing the pointers shows that a repeated load gives the same
    // object and not a second copy.
    EXPECT_EQ(bundle->LoadAsset("TEXT/NOTES.TXT"), text);
    // An asset of another type and an unknown name both give null and do not throw.
    EXPECT_EQ(bundle->LoadAsset("text/notes.txt", GameObject::StaticType()), nullptr);
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);

    auto enemy = bundle->LoadAsset<GameObject>("ui/Enemy.prefab.json");
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->IsPersistent());
    // The loaded template is an asset, not a scene object, so a search of the scene must not find
    // it.
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
    // The template's script component never woke.
    EXPECT_TRUE(enemy->GetComponent<Recorder>()->journal->empty());

    auto clone = Object::Instantiate(enemy);
    auto go = std::static_pointer_cast<GameObject>(clone);
    EXPECT_EQ(go->get_name(), "Enemy(Clone)");
    EXPECT_EQ(go->get_layer(), 9);
    EXPECT_TRUE(go->CompareTag("Boss"));
    EXPECT_EQ(go->get_transform()->get_localScale(), Vector3(2, 2, 2));
    auto recorder = go->GetComponent<Recorder>();
    EXPECT_EQ(*recorder->journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // The clone's reference must point at its own Head. If cloning copied the pointer unchanged,
    // it would still lead to the template's Head and the next check would fail.
    ASSERT_NE(recorder->target, nullptr);
    EXPECT_EQ(recorder->target->get_transform(), go->get_transform()->Find("Body/Head"));
    EXPECT_FALSE(recorder->target->get_activeSelf());
    // Body sits at local height 1 under a root scaled by 2, which puts it at world height 2.
    EXPECT_EQ(GameObject::Find("Enemy(Clone)/Body")->get_transform()->get_position(), Vector3(0, 2, 0));

    // A second bundle of the same name is refused while the first is loaded.
    std::filesystem::copy_file(dir / "base.bundle", dir / "copy.bundle");
    // The clash is on the name stored inside, "base", since the file names differ. Unloading the
    // first bundle frees the name.
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "copy.bundle"), nullptr);
    bundle->Unload(false);
    EXPECT_NE(AssetBundle::LoadFromFile(dir / "copy.bundle"), nullptr);
}

#ifdef BUNDLE_PACK_PATH
namespace {

// Runs the packing tool and waits for it. Returns its exit code, or -1 if it could not be started
// or did not exit normally.
int RunTool(std::vector<std::string> args) {
    args.insert(args.begin(), BUNDLE_PACK_PATH);
    std::vector<char*> argv;
    // The pointers refer into the strings of args, so args must not change from here until the
    // spawn. The path was inserted earlier for that reason, and it becomes argv[0].
    for (auto& a : args)
        argv.push_back(a.data());
    // The argument array has to end with a null pointer, which is how the spawn call finds its
    // length.
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, BUNDLE_PACK_PATH, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(AssetsTest, ThePackingToolMakesALoadableBundle) {
    // The manifest carries a name of its own to show that the --name option wins over it. The
    // asset's text stands inline, so no further file is needed.
    dir.Write("demo/bundle.json", R"({"name": "ignored", "assets": {
        "Assets/Resource/Material/LineRenderMaterial.mat": {"type": "TextAsset", "text": "material"}}})");
    EXPECT_EQ(RunTool({dir / "demo", dir / "demo.bundle", "--name", "demo"}), 0);
    auto bundle = AssetBundle::LoadFromFile(dir / "demo.bundle");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->get_name(), "demo");
    auto asset = bundle->LoadAsset<TextAsset>("Assets/Resource/Material/LineRenderMaterial.mat");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->get_text(), "material");
    // A source directory that does not exist gives exit code 1, while a wrong number of arguments
    // gives 2.
    EXPECT_EQ(RunTool({dir / "absent", dir / "x.bundle"}), 1);
    EXPECT_EQ(RunTool({"only-one"}), 2);
}
#endif

TEST_F(AssetsTest, AnAsyncLoadCompletesOnALaterFrameWithItsEvent) {
    auto bundle = AssetBundle::LoadFromFile(PackSample());
    ASSERT_NE(bundle, nullptr);
    auto request = bundle->LoadAssetAsync("text/notes.txt", TextAsset::StaticType());
    std::vector<int> events;
    request->AddCompleted([&](AsyncOperation& op) {
        events.push_back(Time::get_frameCount());
        EXPECT_TRUE(op.get_isDone());
    });
    // This listener is removed before the frame runs. If removal failed, -1 would turn up in
    // events.
    int removed = request->AddCompleted([&](AsyncOperation&) { events.push_back(-1); });
    request->RemoveCompleted(removed);
    // Nothing is reported before a frame has run: not done, no progress and a null asset.
    EXPECT_FALSE(request->get_isDone());
    EXPECT_EQ(request->get_progress(), 0.0f);
    EXPECT_EQ(request->get_asset(), nullptr);
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(request->get_isDone());
    EXPECT_EQ(request->get_progress(), 1.0f);
    // The single entry is the frame count seen by the listener, so it ran once, during frame 1.
    EXPECT_EQ(events, (std::vector<int>{1}));
    auto text = std::dynamic_pointer_cast<TextAsset>(request->get_asset());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get_text(), "hello bundle");
    // A listener added after completion runs at once.
    request->AddCompleted([&](AsyncOperation&) { events.push_back(99); });
    EXPECT_EQ(events, (std::vector<int>{1, 99}));

    // A missing asset still completes its request. Callers must check the asset for null and not
    // rely on the done flag.
    auto missing = bundle->LoadAssetAsync("nothing");
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(missing->get_isDone());
    EXPECT_EQ(missing->get_asset(), nullptr);
}

TEST_F(AssetsTest, BuiltInResourcesLoadTheStartUpWindowTemplate) {
    // One entry is valid and the other names a file above the Resources directory, which the
    // loader must refuse.
    dir.Write("Resources/bundle.json",
              R"({"assets": {"PrepareWindow": {"type": "GameObject", "file": "PrepareWindow.json"},
                                                      "Broken": {"type": "GameObject", "file": "../outside.json"}}})");
    dir.Write("Resources/PrepareWindow.json", PREPARE_WINDOW);
    // The data path is set before the first load so that the files written under Resources are the
    // ones found.
    Application::set_dataPath(dir.Path());

    auto ui = GameObject::Create("UIRoot", {&RectTransform::StaticType()});
    std::static_pointer_cast<RectTransform>(ui->get_transform())->set_sizeDelta({1280, 720});
    auto prepare = GameObject::Create("Prepare", {&RectTransform::StaticType()});
    prepare->get_transform()->SetParent(ui->get_transform(), false);

    auto window = Resources::Load<GameObject>("PrepareWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Resources::Load("PrepareWindow"), window);
    auto shown = std::static_pointer_cast<GameObject>(
        Object::Instantiate(window, GameObject::Find("UIRoot/Prepare")->get_transform()));
    auto progress = std::dynamic_pointer_cast<RectTransform>(shown->get_transform()->Find("Progress"));
    ASSERT_NE(progress, nullptr);
    // The size is 300 by 20 and the rect is relative to a centred pivot, so it starts at -150 and
    // -10. The anchored position does not enter into it.
    EXPECT_EQ(progress->get_rect(), Rect(-150, -10, 300, 20));
    EXPECT_EQ(progress->get_anchoredPosition(), Vector2(0, -100));

    EXPECT_EQ(Resources::Load("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Refused asset file path '../outside.json'"));
    EXPECT_EQ(Resources::Load("Nothing"), nullptr);

    // Unused assets go once nothing holds them; a held one stays.
    std::weak_ptr<GameObject> weak = window;
    // The test still holds window here, so this pass must leave the template alone.
    auto unload = Resources::UnloadUnusedAssets();
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(unload->get_isDone());
    EXPECT_FALSE(weak.expired());
    // This drops the test's own reference. The clone in shown is still alive, so the expiry below
    // also shows that a clone does not keep its template loaded.
    window.reset();
    Resources::UnloadUnusedAssets();
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(weak.expired());
}

TEST_F(AssetsTest, ResourcesMadeInCodeAreAssets) {
    auto window = TemplateFormat::Read(nlohmann::json::parse(PREPARE_WINDOW));
    Resources::Register("PrepareWindow", window);
    EXPECT_EQ(Resources::Load<GameObject>("PrepareWindow"), window);
    EXPECT_EQ(Resources::Load("PrepareWindow", TextAsset::StaticType()), nullptr);
    // An object that belongs to the scene cannot be registered as a resource; the call throws.
    EXPECT_THROW(Resources::Register("scene", GameObject::Create("scene")), Runtime::Exception);
    // Assets are not destroyed by accident.
    Object::Destroy(window);
    Object::DestroyImmediate(window);
    PlayerLoop::RunFrame(0.02f);
    EXPECT_FALSE(window->IsDestroyed());
    // One error for each of the two refused destroy calls.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    // The second argument permits destroying an asset. Afterwards the registered name no longer
    // yields the object.
    Object::DestroyImmediate(window, true);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_EQ(Resources::Load("PrepareWindow"), nullptr);
}

TEST_F(AssetsTest, BadBundlesAndTemplatesFailClearly) {
    dir.Write("plain.txt", "not a zip");
    // A bundle that cannot be read gives null and logs one error, whether the file is malformed or
    // absent. Templates and the packer throw instead.
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "plain.txt"), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "absent.bundle"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2u);

    // Each tree breaks one rule: an unknown component type, a Transform that is not first, a
    // vector with two numbers, children that are not an array, and a layer out of range. Recorder
    // is registered, so the second tree fails for its order and not for its type.
    const char* bad[] = {
        R"({"name": "x", "components": [{"type": "NoSuchComponent"}]})",
        R"({"name": "x", "components": [{"type": "Recorder"}, {"type": "Transform"}]})",
        R"({"name": "x", "components": [{"type": "Transform", "localPosition": [1, 2]}]})",
        R"({"name": "x", "children": 5})",
        R"({"name": "x", "layer": 40})",
    };
    for (const char* tree : bad) {
        SCOPED_TRACE(tree);
        EXPECT_THROW(TemplateFormat::Read(nlohmann::json::parse(tree)), Runtime::Exception);
    }
    EXPECT_THROW(AssetBundleBuilder::Pack(dir / "absent", dir / "x.bundle"), Runtime::Exception);
}
