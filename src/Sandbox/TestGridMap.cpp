/*
 * Builds a tile map in Start, steps it in Update and disposes it in OnDestroy; sandbox_ is empty
 * before and after that span, which the null checks allow for.
 */
#include "Sandbox/TestGridMap.h"

#include "Manager/Resource/ResourceManager.h"
#include "Sandbox/Sandbox.h"

#include "Engine/Rendering/Sprite.h"

ORRIN_DEFINE_OBJECT_TYPE(Orrin::TestGridMap, "TestGridMap", Engine::MonoBehaviour)

namespace Orrin {

void TestGridMap::Start() {
    // 81 tiles per axis make 27 blocks of 3 tiles, and so 9 sections of 3 blocks.
    sandbox_ = std::make_shared<Sandbox>(1, Engine::Vector2Int(81, 81), Engine::Vector2(1, 1),
                                         Engine::Vector2Int(3, 3), Engine::Vector2Int(3, 3));
    auto request = ResourceManager::Load<Engine::Sprite>(SPRITE_PATH);
    auto sprite = request->GetAsset<Engine::Sprite>();
    request->Dispose();
    // Row y = 0 first, each row from x = 0.
    for (int y = 0; y < sandbox_->TileNums().y; ++y)
        for (int x = 0; x < sandbox_->TileNums().x; ++x)
            sandbox_->SetTile(0, x, y, sprite);
    for (int block = 0; block < sandbox_->BlockNum(); ++block)
        sandbox_->SetBlockLocked(block, false);
}

void TestGridMap::Update() {
    if (sandbox_)
        sandbox_->Update();
}

void TestGridMap::OnDestroy() {
    // Map() hands out shared ownership, so another holder may have disposed the map already.
    if (sandbox_ && !sandbox_->IsDisposed())
        sandbox_->Dispose();
    sandbox_.reset();
}

} // namespace Orrin
