/*
 * Runs the sample component in the player loop and checks that its character appears, fades in and
 * leaves with it. The fixture packs a small manifest into a bundle, mounts its folder under a
 * virtual path and registers the bundle and its two assets, so that the sample can load them by
 * address. The resource manager is started last, when the files and tables are in place.
 */
#include "Tween/TestTween.h"

#include "Config/AssetConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "HostFixture.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Dictionary.h"
#include "Tween/Tween.h"

using namespace Orrin;

namespace {

// The character the sample fades in: one renderer whose material is opaque.
constexpr const char* MANIFEST = R"({"assets": {
  "Assets/Resource/Material/Skin.mat": {"type": "Material", "shader": "Unlit/Color", "colors": {"_Color": [1, 0, 0, 1]}},
  "Assets/Resource/Prefab/Character.prefab.json": {"type": "GameObject", "object": {"name": "Character",
    "components": [{"type": "Transform"}, {"type": "MeshFilter"},
                   {"type": "MeshRenderer", "materials": ["Assets/Resource/Material/Skin.mat"]}]}}}})";

class TestTweenTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        dir.Write("main/bundle.json", MANIFEST);
        // Pack is given a file path inside this folder, so the folder is made first.
        std::filesystem::create_directories(dir / "bundles");
        Engine::AssetBundleBuilder::Pack(dir / "main", dir / "bundles/main.bundle", "main");
        Core::FileSystem::Init();
        ASSERT_TRUE(Core::FileSystem::Mount(dir / "bundles", "/local", true, false));
        auto bundle = std::make_shared<AssetConfig::Bundle>();
        bundle->Name = "main";
        bundle->Path = "/local/main.bundle";
        auto bundles = AssetConfig::CreateBundles();
        bundles->Add(Runtime::Value("main"), Runtime::Value(bundle));
        auto assets = AssetConfig::CreateAssets();
        // An address maps to a bundle name, and the bundles table maps that name to its path: the
        // prefab leads to main, and main to /local/main.bundle.
        for (const char* address :
             {"Assets/Resource/Material/Skin.mat", "Assets/Resource/Prefab/Character.prefab.json"})
            assets->Add(Runtime::Value(address), Runtime::Value("main"));
        AssetConfig::SetBundles(bundles);
        AssetConfig::SetAssets(assets);
        ResourceManager::Init();
    }
    void TearDown() override {
        // Tweens stop while the objects they write to still exist. The file system goes after the
        // resource manager, whose bundle lies on its mount.
        Tween::Shutdown();
        ResourceManager::Reset();
        AssetConfig::SetBundles(nullptr);
        AssetConfig::SetAssets(nullptr);
        Core::FileSystem::Shutdown();
        HostTest::TearDown();
    }
    TempDirectory dir;
};

} // namespace

// At its first frame the sample makes the character and fades it in from alpha 0 over a second, advancing
// the tween itself; the end is logged as a success, and the character goes with the sample.
TEST_F(TestTweenTest, TheSampleFadesItsCharacterInAndLogsTheOutcome) {
    auto go = Engine::GameObject::Create("Samples");
    go->AddComponent<TestTween>();
    // This one frame both starts the sample and advances its tween, which is why alpha already
    // reads 0.25 and not 0.
    Engine::PlayerLoop::RunFrame(0.25f);
    auto character = Engine::GameObject::Find("Character(Clone)");
    ASSERT_TRUE(character);
    auto material = character->GetComponent<Engine::MeshRenderer>()->get_material();
    EXPECT_NEAR(material->get_color().a, 0.25f, 1e-5f) << "a quarter of the second in";
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "FadeFrom success="));

    // Three more quarters make 0.25 + 0.75 = 1, the full length. Quarters are exact in binary, so
    // no rounding leaves the tween just short of its end.
    for (int frame = 0; frame < 3; ++frame)
        Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(material->get_color().a, 1.0f, 1e-5f);
    // A fade changes alpha alone; red is still the 1 from the manifest.
    EXPECT_EQ(material->get_color().r, 1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "FadeFrom success=True"));
    EXPECT_EQ(Tween::AgentCount(), 0u);

    Engine::Object::Destroy(go);
    // Destroy takes effect with a frame, so one more has to run before the character can be gone.
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FALSE(Engine::GameObject::Find("Character(Clone)"));
}
