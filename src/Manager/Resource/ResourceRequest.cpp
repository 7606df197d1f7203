/*
 * Holds one asset, or the engine operation that will bring it, along with the callbacks waiting
 * for it. CreateLoading subscribes a request to its operation; on completion HandleResourceLoaded
 * takes the asset and NotifyResourceLoaded runs the waiting callbacks once. The operation pointer
 * stays set after completion, so completed_ is what tells a finished load without an asset from
 * one still running. Disposal ends the subscription and removes an unloaded request from the
 * ResourceManager's cache. A request must be owned by a shared_ptr, because callbacks receive it
 * through shared_from_this().
 */
#include "Manager/Resource/ResourceRequest.h"

#include "Foundation/GameThreadQueue.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Collector.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <utility>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(ResourceRequest, "ResourceRequest", Disposable)

ResourceRequest::ResourceRequest(std::string name, std::shared_ptr<Engine::Object> asset)
    : name_(std::move(name)), asset_(std::move(asset)) {
    // No callback can be registered yet, so this returns at its empty check and does not reach
    // shared_from_this(), which has no owner to share during construction.
    NotifyResourceLoaded();
}

std::shared_ptr<ResourceRequest>
ResourceRequest::CreateLoading(std::string name, std::shared_ptr<Engine::AssetBundleRequest> operation) {
    auto request = std::make_shared<ResourceRequest>(std::move(name), nullptr);
    // Set before subscribing, because HandleResourceLoaded does nothing while asyncOp_ is null.
    request->asyncOp_ = std::move(operation);
    // The operation holds its handler for as long as it lives; the handler must not keep the request.
    std::weak_ptr<ResourceRequest> weak = request;
    request->completedToken_ = request->asyncOp_->AddCompleted([weak](Engine::AsyncOperation&) {
        if (auto self = weak.lock())
            self->HandleResourceLoaded();
    });
    return request;
}

ResourceRequest::~ResourceRequest() {
    // A reclaimed request is disposed on the main thread; all a disposal does is leave the operation.
    if (asyncOp_ && !IsDisposed()) {
        // The operation and the token are captured by value: the cleanup runs after this object is
        // gone and must not touch it. A disposed request needs none of this, as OnDispose has
        // already unsubscribed.
        Runtime::Collector::EnqueueCleanup([op = asyncOp_, token = completedToken_] {
            GameThreadQueue::Dispatch([op, token] { op->RemoveCompleted(token); }, true);
        });
    }
}

float ResourceRequest::Progress() const {
    // A load that ended without an asset does not count as loaded, so it reports the operation's
    // own progress.
    if (IsLoaded())
        return 1.0f;
    if (!asyncOp_)
        Runtime::ThrowNullReference();
    return asyncOp_->get_progress();
}

void ResourceRequest::AddOnLoaded(OnResourceLoadedCallback::Ptr callback) {
    if (!callback)
        return;
    // A load that ended without an asset never completes again: a callback added later runs now.
    if (IsLoaded() || completed_) {
        callback->Invoke(std::static_pointer_cast<ResourceRequest>(shared_from_this()));
        return;
    }
    onLoaded_.push_back(std::move(callback));
}

void ResourceRequest::RemoveOnLoaded(const OnResourceLoadedCallback::Ptr& callback) {
    if (!callback)
        return;
    // Searches from the back and removes one match, the latest added. With A, B, A registered,
    // removing A leaves A, B. A reverse iterator's base() lies one element past the one it refers
    // to, hence the std::next before converting.
    auto it = std::find_if(onLoaded_.rbegin(), onLoaded_.rend(),
                           [&](const OnResourceLoadedCallback::Ptr& c) { return c->Equals(callback.get()); });
    if (it != onLoaded_.rend())
        onLoaded_.erase(std::next(it).base());
}

std::shared_ptr<Engine::Object> ResourceRequest::GetAsset(const Runtime::Type& type) const {
    // Liveness is tested before GetType() is called on the asset. The type check below is what
    // allows the GetAsset template to use a static cast.
    if (!Engine::Object::IsAlive(asset_))
        return nullptr;
    if (!asset_->GetType().IsAssignableTo(type))
        throw Runtime::Exception(Runtime::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                 asset_->GetType().Name(), type.Name()),
                                 Runtime::ExceptionKind::InvalidCast);
    return asset_;
}

// The untyped overloads clone through the template with Engine::Object, the type asset_ is held
// as.
std::shared_ptr<Engine::Object> ResourceRequest::Instantiate() const {
    return Instantiate<Engine::Object>();
}

std::shared_ptr<Engine::Object>
ResourceRequest::Instantiate(const std::shared_ptr<Engine::Transform>& parent) const {
    return Instantiate<Engine::Object>(parent);
}

std::shared_ptr<Engine::Object> ResourceRequest::Instantiate(const std::shared_ptr<Engine::Transform>& parent,
                                                             bool worldPositionStays) const {
    return Instantiate<Engine::Object>(parent, worldPositionStays);
}

std::shared_ptr<Engine::Object> ResourceRequest::Instantiate(const Engine::Vector3& position,
                                                             const Engine::Quaternion& rotation) const {
    return Instantiate<Engine::Object>(position, rotation);
}

std::shared_ptr<Engine::Object>
ResourceRequest::Instantiate(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                             const std::shared_ptr<Engine::Transform>& parent) const {
    return Instantiate<Engine::Object>(position, rotation, parent);
}

// asyncOp_ stays set, so IsAlive() remains true for a disposed request, and without the Forget
// below LoadImpl would go on returning it. A loaded asset is kept and can still be read.
void ResourceRequest::OnDispose() {
    if (!asyncOp_)
        return;
    asyncOp_->RemoveCompleted(completedToken_);
    // A request that will never load must not be handed out again for its address.
    if (!IsLoaded())
        ResourceManager::Forget(name_, this);
}

void ResourceRequest::HandleResourceLoaded() {
    if (!asyncOp_)
        return;
    // Set before the callbacks run, so that one added from inside a callback is invoked at once
    // even when the asset is null.
    completed_ = true;
    // A result that is not an Engine::Object becomes null, the same as no result.
    asset_ = std::dynamic_pointer_cast<Engine::Object>(asyncOp_->get_asset());
    NotifyResourceLoaded();
}

void ResourceRequest::NotifyResourceLoaded() {
    if (onLoaded_.empty())
        return;
    // Taken first: a callback that adds another sees the request loaded and runs it at once.
    auto callbacks = std::exchange(onLoaded_, {});
    // The shared pointer also keeps the request alive until the last callback returns, even if a
    // callback drops the caller's own reference.
    auto self = std::static_pointer_cast<ResourceRequest>(shared_from_this());
    for (const auto& callback : callbacks)
        callback->Invoke(self);
}

} // namespace Orrin
