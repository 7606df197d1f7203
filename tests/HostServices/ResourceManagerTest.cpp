/*
 * Runs ResourceManager against a real bundle packed from a small manifest in a temporary
 * directory. The fixture packs the bundle, mounts its directory as /local, fills the tables that
 * map addresses to bundles and bundles to paths, and then starts the manager. Tests load by short
 * name and check the shared request objects, the callbacks and the cache count. Asynchronous loads
 * finish when a test runs a frame, so each stage can be examined in between.
 */
#include "Manager/Resource/ResourceManager.h"

#include "Config/AssetConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/GameObject.h"
#include "HostFixture.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"

using namespace Orrin;

namespace {

// Holds three assets. The fixture's address table lists more than these, which is how the tests
// reach the different ways a load can fail.
constexpr const char* MANIFEST = R"({"assets": {
  "Assets/Resource/Text/a.txt": {"type": "TextAsset", "text": "alpha"},
  "Assets/Resource/Prefab/Cube": {"type": "GameObject", "object": {"name": "Cube", "components": [{"type": "Transform"}]}},
  "Assets/Resource/Material/LineRenderMaterial.mat": {"type": "Material", "shader": "Unlit/Color"}}})";

std::shared_ptr<AssetConfig::Bundle> BundleEntry(const std::string& name, const std::string& path) {
    auto bundle = std::make_shared<AssetConfig::Bundle>();
    bundle->Name = name;
    bundle->Path = path;
    return bundle;
}

class ResourceManagerTest : public HostTest {
protected:
    // The order matters: the bundle must exist before its directory is used, and both the mount
    // and the tables must be in place before Init, which loads the bundles.
    void SetUp() override {
        HostTest::SetUp();
        dir.Write("main/bundle.json", MANIFEST);
        std::filesystem::create_directories(dir / "bundles");
        Engine::AssetBundleBuilder::Pack(dir / "main", dir / "bundles/main.bundle", "main");
        Core::FileSystem::Init();
        ASSERT_TRUE(Core::FileSystem::Mount(dir / "bundles", "/local", true, false));

        auto bundles = AssetConfig::CreateBundles();
        bundles->Add(Runtime::Value("main"), Runtime::Value(BundleEntry("main", "/local/main.bundle")));
        // No such file is ever packed, so this bundle fails to load while Init carries on.
        bundles->Add(Runtime::Value("broken"),
                     Runtime::Value(BundleEntry("broken", "/local/missing.bundle")));
        auto assets = AssetConfig::CreateAssets();
        // The last address, absent.txt, is assigned to the main bundle but is not in its manifest:
        // it can be looked up, yet not found inside.
        for (const char* address :
             {"Assets/Resource/Text/a.txt", "Assets/Resource/Prefab/Cube",
              "Assets/Resource/Material/LineRenderMaterial.mat", "Assets/Resource/Text/absent.txt"})
            assets->Add(Runtime::Value(address), Runtime::Value("main"));
        // Its bundle is the one that failed to load, so the lookup succeeds and the bundle is
        // missing.
        assets->Add(Runtime::Value("Assets/Resource/Text/b.txt"), Runtime::Value("broken"));
        AssetConfig::SetBundles(bundles);
        AssetConfig::SetAssets(assets);
        ResourceManager::Init();
    }
    // Undone in reverse: the manager lets go before the tables and the file system it was started
    // on.
    void TearDown() override {
        ResourceManager::Reset();
        AssetConfig::SetBundles(nullptr);
        AssetConfig::SetAssets(nullptr);
        Core::FileSystem::Shutdown();
        HostTest::TearDown();
    }
    // The callback keeps a reference to the counter, so the counter must outlive any request that
    // may still call it.
    ResourceManager::OnResourceLoadedCallback::Ptr Counter(int& calls) {
        return ResourceManager::OnResourceLoadedCallback::Create(
            [&calls](const std::shared_ptr<ResourceRequest>&) { ++calls; });
    }

    TempDirectory dir;
};

} // namespace

TEST_F(ResourceManagerTest, InitLoadsEveryBundleAndEntersAFailedOneAsNone) {
    EXPECT_NE(ResourceManager::FindBundle("main"), nullptr);
    EXPECT_EQ(ResourceManager::FindBundle("broken"), nullptr);
}

TEST_F(ResourceManagerTest, ASynchronousLoadCallsItsCallbackBeforeItReturns) {
    std::shared_ptr<ResourceRequest> seen;
    auto request = ResourceManager::Load("Text/a.txt",
                                         ResourceManager::OnResourceLoadedCallback::Create(
                                             [&](const std::shared_ptr<ResourceRequest>& r) { seen = r; }));
    // No frame has run, so the callback must have been called inside Load, with the very request
    // that Load returns.
    EXPECT_EQ(seen, request);
    // The short name is completed with the prefix "Assets/Resource/".
    EXPECT_EQ(request->Name(), "Assets/Resource/Text/a.txt");
    EXPECT_TRUE(request->IsLoaded());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->GetAsset<Engine::TextAsset>()->get_text(), "alpha");
}

TEST_F(ResourceManagerTest, ALiveRequestIsReturnedForItsAddressWhateverTypeOrMode) {
    auto first = ResourceManager::LoadAsync<Engine::GameObject>("Prefab/Cube");
    int calls = 0;
    // Neither the other type nor the synchronous call starts a second load. The request is still
    // pending, so the new callback waits for the frame: the count goes from 0 to 1.
    auto second = ResourceManager::Load<Engine::Material>("Prefab/Cube", Counter(calls));
    EXPECT_EQ(first, second);
    EXPECT_EQ(calls, 0);
    Engine::Application::RunFrame(0.02f);
    EXPECT_EQ(calls, 1);
    // The request has finished by now, so this callback runs at once and the count becomes 2
    // without another frame.
    ResourceManager::LoadAsync("Prefab/Cube", Counter(calls));
    EXPECT_EQ(calls, 2);
}

TEST_F(ResourceManagerTest, FailedLoadsRaiseAndCacheNothing) {
    struct Case {
        const char* name;
        Runtime::ExceptionKind kind;
        const char* message;
    };
    // From an address in no table, to one whose bundle is missing, to one its bundle does not
    // hold. A null message means that only the kind is checked.
    const Case cases[] = {
        {"Text/unlisted.txt", Runtime::ExceptionKind::KeyNotFound, nullptr},
        {"Text/b.txt", Runtime::ExceptionKind::Exception,
         "资源所在的包不存在. asset=Assets/Resource/Text/b.txt"},
        {"Text/absent.txt", Runtime::ExceptionKind::Exception,
         "资源找不到. asset=Assets/Resource/Text/absent.txt, bundle=main"},
    };
    for (const auto& c : cases) {
        try {
            ResourceManager::Load(c.name);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.Kind(), c.kind) << c.name;
            if (c.message) {
                EXPECT_EQ(e.Message(), c.message);
            }
        }
    }
    EXPECT_EQ(ResourceManager::CachedCount(), 0u);
}

TEST_F(ResourceManagerTest, AnyLoadInsideTheEditorRaises) {
    // The same address loads normally in other tests; the editor flag alone makes it raise.
    Engine::Application::set_isEditor(true);
    try {
        ResourceManager::Load("Text/a.txt");
        ADD_FAILURE();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "加载资源失败. LoadFromDatabase只能在编辑器模式下调用. name=Assets/Resource/Text/a.txt");
    }
}

// Unlike a synchronous load, an asynchronous one does not raise when the asset is absent. The
// callback still runs and progress still reaches 1, so callers must look at IsLoaded or the asset
// to tell success from failure.
TEST_F(ResourceManagerTest, AnAsynchronousLoadCompletesInALaterFrame) {
    struct Case {
        const char* name;
        bool loaded;
    };
    for (const Case& c : {Case{"Prefab/Cube", true}, Case{"Text/absent.txt", false}}) {
        int calls = 0;
        auto request = ResourceManager::LoadAsync(c.name, Counter(calls));
        EXPECT_FALSE(request->IsLoaded());
        EXPECT_TRUE(request->IsAlive());
        EXPECT_EQ(request->Progress(), 0.0f);
        Engine::Application::RunFrame(0.02f);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(request->IsLoaded(), c.loaded) << c.name;
        EXPECT_EQ(request->Asset() != nullptr, c.loaded) << c.name;
        EXPECT_TRUE(request->IsAlive()) << c.name;
        EXPECT_EQ(request->Progress(), 1.0f);
    }
}

TEST_F(ResourceManagerTest, ARequestDisposedWhileLoadingNeverLoadsAndLeavesTheCache) {
    int calls = 0;
    auto request = ResourceManager::LoadAsync("Prefab/Cube", Counter(calls));
    // Disposed before its frame has come, so the load has to be dropped along with its callback.
    request->Dispose();
    Engine::Application::RunFrame(0.02f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(request->Asset(), nullptr);
    auto again = ResourceManager::LoadAsync("Prefab/Cube");
    EXPECT_NE(again, request);
    Engine::Application::RunFrame(0.02f);
    EXPECT_TRUE(again->IsLoaded());
}

TEST_F(ResourceManagerTest, AReclaimedRequestLeavesItsOperationAndTheScanDropsItsEntry) {
    int calls = 0;
    auto kept = ResourceManager::Load("Text/a.txt");
    // The returned request is discarded at once, so the test holds nothing that keeps it alive,
    // unlike the one in kept.
    ResourceManager::LoadAsync("Prefab/Cube", Counter(calls));
    Runtime::Collector::WaitForPendingCleanups();
    Engine::Application::RunFrame(0.02f);
    EXPECT_EQ(calls, 0);
    // The reclaimed request is gone, but its cache entry still counts until a scan removes it.
    EXPECT_EQ(ResourceManager::CachedCount(), 2u);

    // The first scan comes at the first frame at or after 10 seconds of real time.
    Engine::Application::RunFrame(9.0f);
    ResourceManager::Update();
    EXPECT_EQ(ResourceManager::CachedCount(), 2u);
    // The clock stood at 0.02 + 9.0 = 9.02 seconds at the previous Update, too early for a scan.
    // Adding 0.98 brings it to 10, and the dead entry goes while the live one stays.
    Engine::Application::RunFrame(0.98f);
    ResourceManager::Update();
    EXPECT_EQ(ResourceManager::CachedCount(), 1u);
    EXPECT_EQ(ResourceManager::Load("Text/a.txt"), kept);
}

TEST_F(ResourceManagerTest, OnlyOneReleaseOfUnusedAssetsRunsAtATime) {
    ResourceManager::UnloadUnusedAssets();
    EXPECT_TRUE(ResourceManager::IsUnloading());
    // Asked for again while the first release is running. One frame is still enough to finish, so
    // the second request adds no further run.
    ResourceManager::UnloadUnusedAssets();
    Engine::Application::RunFrame(0.02f);
    EXPECT_FALSE(ResourceManager::IsUnloading());
}

TEST_F(ResourceManagerTest, RequestsCastTheirAssetAndCloneIt) {
    auto cube = ResourceManager::Load<Engine::GameObject>("Prefab/Cube");
    EXPECT_THROW(cube->GetAsset<Engine::TextAsset>(), Runtime::Exception);
    auto clone = cube->Instantiate<Engine::GameObject>();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, cube->Asset());
    EXPECT_EQ(clone->get_name(), "Cube(Clone)");
    auto placed = std::dynamic_pointer_cast<Engine::GameObject>(
        cube->Instantiate(Engine::Vector3(1, 2, 3), Engine::Quaternion::get_identity()));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->get_transform()->get_position(), Engine::Vector3(1, 2, 3));

    // With null in place of its second argument the request has no asset: cloning gives null and
    // IsAlive is false, but asking for progress raises.
    auto empty = std::make_shared<ResourceRequest>("script", nullptr);
    EXPECT_EQ(empty->Instantiate(), nullptr);
    EXPECT_FALSE(empty->IsAlive());
    try {
        empty->Progress();
        ADD_FAILURE();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::NullReference);
    }
}

TEST_F(ResourceManagerTest, TwoBundlesOfOneNameFailTheStart) {
    ResourceManager::Reset();
    auto bundles = AssetConfig::CreateBundles();
    // The table keys differ and only the Name is shared, so it is the name inside the entry that
    // must be unique.
    bundles->Add(Runtime::Value("one"), Runtime::Value(BundleEntry("same", "/local/main.bundle")));
    bundles->Add(Runtime::Value("two"), Runtime::Value(BundleEntry("same", "/local/main.bundle")));
    AssetConfig::SetBundles(bundles);
    EXPECT_THROW(ResourceManager::Init(), Runtime::Exception);
}

// The old request is still held here, yet Init drops it from the cache, so the next load of the
// same address builds a new one.
TEST_F(ResourceManagerTest, ASecondInitStartsAfresh) {
    auto before = ResourceManager::Load("Text/a.txt");
    ResourceManager::Init();
    EXPECT_NE(ResourceManager::FindBundle("main"), nullptr);
    EXPECT_EQ(ResourceManager::CachedCount(), 0u);
    EXPECT_NE(ResourceManager::Load("Text/a.txt"), before);
}
