/*
 * Carries bytes from the response's worker thread into the caller's stream and turns them into
 * events on the main thread. OnBlock writes and counts the bytes, OnBodyEnd compares the count
 * with the announced length, and either can lead to Complete, which lets only the first outcome
 * through. The listener lists are used by the add and remove calls and by the queued tasks, not by
 * the worker; they have no lock and belong to the main thread.
 */
#include "WebRequest/HttpDownload.h"

#include "Foundation/GameThreadQueue.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(HttpRequest::HttpDownload, "HttpDownload", Disposable)

HttpRequest::HttpDownload::HttpDownload(std::unique_ptr<HttpResponse> response,
                                        std::shared_ptr<Runtime::Stream> outStream)
    : response_(std::move(response)), outStream_(std::move(outStream)),
      contentLength_(response_ ? response_->ContentLength() : -1) {
    Runtime::CheckNotNull(response_);
    Runtime::CheckNotNull(outStream_);
}

HttpRequest::HttpDownload::~HttpDownload() {
    // The worker captures this object; make sure it has stopped even when nobody disposed the download.
    if (response_)
        response_->Close();
}

std::shared_ptr<HttpRequest::HttpDownload> HttpRequest::HttpDownload::Self() {
    return std::static_pointer_cast<HttpDownload>(shared_from_this());
}

void HttpRequest::HttpDownload::Start() {
    // Raw `this` is safe in the handlers: the response is closed, and its worker joined, before this
    // object goes away. Tasks for the main thread hold a strong reference instead, as they may run later.
    response_->ReceiveBody([this](const uint8_t* data, size_t size) { return OnBlock(data, size); },
                           [this](std::exception_ptr error) { OnBodyEnd(std::move(error)); });
}

std::exception_ptr HttpRequest::HttpDownload::ErrorException() const noexcept {
    std::lock_guard lock(errorMutex_);
    return error_;
}

bool HttpRequest::HttpDownload::OnBlock(const uint8_t* data, size_t size) {
    try {
        while (size > 0) {
            // A block of 1200000 bytes is written as 524288, 524288 and 151424, with one progress
            // task for each.
            size_t block = std::min(size, static_cast<size_t>(RECV_SIZE));
            outStream_->Write(data, block);
            data += block;
            size -= block;
            recvBytes_ += static_cast<int64_t>(block);
            NotifyProgress();
        }
        // All announced bytes are in: false stops the transfer here instead of waiting for the
        // server to end it.
        if (recvBytes_ == contentLength_) {
            Complete(nullptr);
            return false;
        }
        return true;
    } catch (...) {
        Complete(std::current_exception());
        return false;
    }
}

void HttpRequest::HttpDownload::OnBodyEnd(std::exception_ptr error) {
    // With 1000 bytes announced and 400 received, a body that ended without a transfer error still
    // fails here.
    if (!error && recvBytes_ != contentLength_) {
        error = std::make_exception_ptr(Runtime::Exception(
            Runtime::Format("远端关闭. 读取到0长度. responseUri={0}", response_->ResponseUri()),
            Runtime::ExceptionKind::IO));
    }
    Complete(error);
}

void HttpRequest::HttpDownload::Complete(std::exception_ptr error) {
    // The end handler still arrives after OnBlock has completed the download. The first outcome
    // wins, so a failed write is not replaced by the length error that follows it.
    if (completed_.exchange(true))
        return;
    GameThreadQueue::Dispatch([self = Self(), error] { self->NotifyLoadedEvent(error); }, true);
}

void HttpRequest::HttpDownload::NotifyProgress() {
    GameThreadQueue::Dispatch(
        [self = Self()] {
            if (self->onProgress_.empty())
                return;
            // The count is read when the task runs, so several queued tasks may report the same,
            // newest value.
            float progress =
                static_cast<float>(self->recvBytes_.load()) / static_cast<float>(self->contentLength_);
            // Callbacks may add or remove listeners; the copy keeps this loop valid, and a
            // listener removed during it still gets its call.
            auto snapshot = self->onProgress_;
            for (auto& [id, callback] : snapshot)
                callback(*self, progress);
        },
        true);
}

void HttpRequest::HttpDownload::NotifyLoadedEvent(std::exception_ptr error) {
    {
        std::lock_guard lock(errorMutex_);
        error_ = error;
    }
    // The error is stored before isLoaded_ turns true, so whoever sees the download loaded can
    // read its outcome. The list is emptied before the calls, so a listener added by a callback
    // runs at once instead of changing the list in use.
    auto callbacks = std::move(onLoaded_);
    onLoaded_.clear();
    isLoaded_ = true;
    for (auto& [id, callback] : callbacks)
        callback(*this);
}

HttpRequest::HttpDownload::ListenerId HttpRequest::HttpDownload::AddOnLoaded(OnLoadedCallback callback) {
    if (!callback)
        return 0;
    if (IsLoaded()) {
        callback(*this);
        return 0;
    }
    onLoaded_.emplace_back(nextListenerId_, std::move(callback));
    return nextListenerId_++;
}

void HttpRequest::HttpDownload::RemoveOnLoaded(ListenerId id) {
    std::erase_if(onLoaded_, [id](const auto& entry) { return entry.first == id; });
}

HttpRequest::HttpDownload::ListenerId HttpRequest::HttpDownload::AddOnProgress(OnProgressCallback callback) {
    if (!callback)
        return 0;
    if (IsLoaded()) {
        callback(*this, 1.0f);
        return 0;
    }
    onProgress_.emplace_back(nextListenerId_, std::move(callback));
    return nextListenerId_++;
}

void HttpRequest::HttpDownload::RemoveOnProgress(ListenerId id) {
    std::erase_if(onProgress_, [id](const auto& entry) { return entry.first == id; });
}

// Closing keeps the end handler from running, so loaded listeners hear nothing of a transfer
// disposed halfway.
void HttpRequest::HttpDownload::OnDispose() {
    // Stops the transfer and joins the worker before the output stream can go away.
    if (response_)
        response_->Close();
}

} // namespace Orrin
