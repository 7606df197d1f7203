#pragma once

#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Scene/Object.h"

#include <memory>

namespace Engine {

// A load in progress, from a bundle (AssetBundle::LoadAssetAsync) or the built-in resources.
class AssetBundleRequest : public AsyncOperation {
    ORRIN_OBJECT_TYPE(AssetBundleRequest)

public:
    // Null until done, and when the asset was missing or of another type.
    const std::shared_ptr<Object>& get_asset() const { return asset_; }

    void SetAsset(std::shared_ptr<Object> asset) { asset_ = std::move(asset); }

private:
    std::shared_ptr<Object> asset_;
};

} // namespace Engine
