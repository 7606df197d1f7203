#pragma once

#include "Foundation/Disposable.h"
#include "WebRequest/HttpRequest.h"
#include "WebRequest/HttpResponse.h"

#include "Runtime/Stream.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Orrin {

// One running download. The worker thread writes the body into the output stream (which the download
// never closes) and hands progress and completion to the main thread; every progress task runs before
// the completion task. The caller must not touch the output stream before IsLoaded() is true.
class HttpRequest::HttpDownload : public Disposable {
    ORRIN_OBJECT_TYPE(HttpDownload)
public:
    using ListenerId = uint64_t;

    // The size of the largest block handed to the output stream at once.
    static constexpr int64_t RECV_SIZE = 524288;

    HttpDownload(std::unique_ptr<HttpResponse> response, std::shared_ptr<Runtime::Stream> outStream);
    ~HttpDownload() override;

    // The body has ended, with or without an error.
    bool IsLoaded() const noexcept { return isLoaded_.load(std::memory_order_seq_cst); }
    bool HasError() const noexcept { return ErrorException() != nullptr; }
    std::exception_ptr ErrorException() const noexcept;
    // The announced length, -1 when the response announces none.
    int64_t ContentLength() const noexcept { return contentLength_; }
    int64_t ReceivedBytes() const noexcept { return recvBytes_.load(); }

    // A none callback is ignored (id 0). After the download has ended, a loaded callback runs at once
    // and a progress callback runs at once with 1.0, and neither is kept (id 0).
    ListenerId AddOnLoaded(OnLoadedCallback callback);
    void RemoveOnLoaded(ListenerId id);
    ListenerId AddOnProgress(OnProgressCallback callback);
    void RemoveOnProgress(ListenerId id);

    // Starts receiving the body; called once by HttpRequest::Download.
    void Start();

protected:
    void OnDispose() override;

private:
    bool OnBlock(const uint8_t* data, size_t size);
    void OnBodyEnd(std::exception_ptr error);
    void Complete(std::exception_ptr error);
    void NotifyProgress();
    void NotifyLoadedEvent(std::exception_ptr error);
    std::shared_ptr<HttpDownload> Self();

    std::vector<std::pair<ListenerId, OnLoadedCallback>> onLoaded_;
    std::vector<std::pair<ListenerId, OnProgressCallback>> onProgress_;
    ListenerId nextListenerId_ = 1;
    std::unique_ptr<HttpResponse> response_;
    std::shared_ptr<Runtime::Stream> outStream_;
    const int64_t contentLength_;
    std::atomic<int64_t> recvBytes_{0};
    std::atomic<bool> completed_{false}; // the worker has dispatched the completion
    mutable std::mutex errorMutex_;
    std::exception_ptr error_;
    std::atomic<bool> isLoaded_{false};
};

} // namespace Orrin
