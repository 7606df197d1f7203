#pragma once

#include "Engine/Assets/AssetBundleRequest.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Foundation/Disposable.h"
#include "Runtime/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace Orrin {

// One address's asset: loaded at once, or loading through an engine operation. Whoever holds the request
// keeps it alive; the resource manager's cache only knows it weakly.
class ResourceRequest : public Disposable {
    ORRIN_OBJECT_TYPE(ResourceRequest)
public:
    using OnResourceLoadedCallback =
        Runtime::Callback<"OnResourceRequestLoadedCallback", void(const std::shared_ptr<ResourceRequest>&)>;

    // A request that holds `asset` from the start and is not cached.
    ResourceRequest(std::string name, std::shared_ptr<Engine::Object> asset);
    // A request that takes its asset when `operation` completes.
    static std::shared_ptr<ResourceRequest>
    CreateLoading(std::string name, std::shared_ptr<Engine::AssetBundleRequest> operation);
    ~ResourceRequest() override;

    const std::string& Name() const noexcept { return name_; }
    std::shared_ptr<Engine::Object> Asset() const { return GetAsset<Engine::Object>(); }
    // An asset the engine has destroyed counts as absent.
    bool IsLoaded() const noexcept { return Engine::Object::IsAlive(asset_); }
    bool IsAlive() const noexcept { return IsLoaded() || asyncOp_ != nullptr; }
    bool IsLoading() const noexcept { return asyncOp_ != nullptr && !asyncOp_->get_isDone(); }
    // 1 when loaded, else the operation's progress; a request with neither raises a null reference.
    float Progress() const;

    // Runs at once with the request when it is loaded or its load has already completed (without an
    // asset), otherwise once when its load completes.
    void AddOnLoaded(OnResourceLoadedCallback::Ptr callback);
    void RemoveOnLoaded(const OnResourceLoadedCallback::Ptr& callback);

    // Null when there is no live asset; an asset that is not a `type` raises an invalid cast.
    std::shared_ptr<Engine::Object> GetAsset(const Runtime::Type& type) const;
    template <class T> std::shared_ptr<T> GetAsset() const {
        return std::static_pointer_cast<T>(GetAsset(Runtime::TypeOf<T>()));
    }

    // Copies of the asset by the engine's cloning; null when the asset is absent.
    std::shared_ptr<Engine::Object> Instantiate() const;
    std::shared_ptr<Engine::Object> Instantiate(const std::shared_ptr<Engine::Transform>& parent) const;
    std::shared_ptr<Engine::Object> Instantiate(const std::shared_ptr<Engine::Transform>& parent,
                                                bool worldPositionStays) const;
    std::shared_ptr<Engine::Object> Instantiate(const Engine::Vector3& position,
                                                const Engine::Quaternion& rotation) const;
    std::shared_ptr<Engine::Object> Instantiate(const Engine::Vector3& position,
                                                const Engine::Quaternion& rotation,
                                                const std::shared_ptr<Engine::Transform>& parent) const;
    template <class T, class... Args> std::shared_ptr<T> Instantiate(const Args&... args) const {
        auto source = GetAsset<T>();
        if (!source)
            return nullptr;
        return std::dynamic_pointer_cast<T>(Clone(source, args...));
    }

protected:
    // Detaches a loading request from its operation: it never receives its asset nor calls its callbacks.
    void OnDispose() override;

private:
    void HandleResourceLoaded();
    void NotifyResourceLoaded();
    template <class... Args>
    static std::shared_ptr<Engine::Object> Clone(const std::shared_ptr<Engine::Object>& source,
                                                 const Args&... args) {
        return Engine::Object::Instantiate(source, args...);
    }

    std::string name_;
    std::shared_ptr<Engine::Object> asset_;
    std::shared_ptr<Engine::AssetBundleRequest> asyncOp_;
    std::vector<OnResourceLoadedCallback::Ptr> onLoaded_;
    int completedToken_ = 0;
    // The operation has handed over its result, which may have been no asset.
    bool completed_ = false;
};

} // namespace Orrin
