#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Orrin {

// One HTTP GET on libcurl, performed on a worker thread of its own: no caching, no proxy, no redirects,
// keep-alive, an optional byte range. Send() returns once the status and headers are in; the body is
// delivered only after ReceiveBody(), so nothing is read before the caller has accepted the response.
class HttpResponse {
public:
    // A body that receives nothing for this long fails.
    static constexpr int STALL_SECONDS = 60;

    struct Request {
        std::string url;
        int timeoutMs = 15000;
        int64_t rangeFrom = -1; // no range when negative
        int64_t rangeTo = -1;   // inclusive; open-ended when negative
        int stallSeconds = STALL_SECONDS;
    };
    // Called on the worker thread for every received block; false stops the body.
    using BlockHandler = std::function<bool(const uint8_t* data, size_t size)>;
    // Called on the worker thread once the body has ended: null when the transfer finished, the
    // transfer's failure otherwise (a stop asked for by the block handler is no failure).
    using EndHandler = std::function<void(std::exception_ptr error)>;

    // Raises a timeout exception when the headers have not arrived within the time-out, and an IO
    // exception carrying the client's text for connection and protocol failures.
    static std::unique_ptr<HttpResponse> Send(const Request& request);

    ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    int StatusCode() const noexcept { return statusCode_; }
    // The announced length, -1 when the response announces none.
    int64_t ContentLength() const noexcept { return contentLength_; }
    const std::string& ResponseUri() const noexcept { return uri_; }

    // Starts the body; at most once.
    void ReceiveBody(BlockHandler onBlock, EndHandler onEnd);
    // Stops the transfer and joins the worker; idempotent. Handlers never run after it returns.
    void Close();

private:
    enum class Phase { Connecting, HeadersReady, Receiving, Finished };

    explicit HttpResponse(const Request& request);
    void Run();
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, int64_t, int64_t, int64_t, int64_t);

    Request request_;
    std::string uri_;
    int statusCode_ = 0;
    int64_t contentLength_ = -1;

    std::mutex mutex_;
    std::condition_variable changed_;
    Phase phase_ = Phase::Connecting;
    std::exception_ptr headerError_;
    BlockHandler onBlock_;
    EndHandler onEnd_;
    std::atomic<bool> abort_{false};
    bool stoppedByHandler_ = false;
    // When the last block arrived (steady clock ticks), 0 before the body; and whether that was too long ago.
    std::atomic<int64_t> lastArrival_{0};
    std::atomic<bool> stalled_{false};
    void* handle_ = nullptr; // the curl handle while the transfer runs, for the header callback
    std::thread worker_;
};

} // namespace Orrin
