/*
 * Runs a GET as a small state machine shared by the caller and one worker thread. Send starts the
 * worker and waits for the phase to leave Connecting; the worker then parks inside its header
 * callback, with curl halted, until ReceiveBody installs the handlers or Close sets the abort
 * flag. Received blocks go to the block handler, and Run reports the end unless the response was
 * aborted. The mutex guards the phase and the condition variable signals its changes, while
 * atomics carry the abort request and the stall clock into the curl callbacks.
 */
#include "WebRequest/HttpResponse.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>

namespace Orrin {

namespace {

// curl_global_init must come before other curl use and is not thread-safe in every build, so
// concurrent first sends wait for a single call.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::exception_ptr CurlFailure(CURLcode code, const char* detail, const std::string& url) {
    std::string text = detail && *detail ? detail : curl_easy_strerror(code);
    auto kind =
        code == CURLE_OPERATION_TIMEDOUT ? Runtime::ExceptionKind::Timeout : Runtime::ExceptionKind::IO;
    return std::make_exception_ptr(Runtime::Exception(Runtime::Format("{0}. url={1}", text, url), kind));
}

} // namespace

HttpResponse::HttpResponse(const Request& request) : request_(request), uri_(request.url) {}

std::unique_ptr<HttpResponse> HttpResponse::Send(const Request& request) {
    InitCurlOnce();
    std::unique_ptr<HttpResponse> response(new HttpResponse(request));
    response->worker_ = std::thread([r = response.get()] { r->Run(); });

    std::unique_lock lock(response->mutex_);
    // The deadline covers everything up to the end of the headers, not just connecting. The wait
    // releases the mutex, which the worker needs to publish its phase.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.timeoutMs);
    bool arrived = response->changed_.wait_until(
        lock, deadline, [&] { return response->phase_ != Phase::Connecting || response->headerError_; });
    if (response->headerError_) {
        auto error = response->headerError_;
        // Close takes the same non-recursive mutex and joins a worker that may need it as well, so
        // the lock must be released first.
        lock.unlock();
        response->Close();
        std::rethrow_exception(error);
    }
    if (!arrived) {
        lock.unlock();
        response->Close();
        throw Runtime::Exception(Runtime::Format("The operation has timed out. url={0}", request.url),
                                 Runtime::ExceptionKind::Timeout);
    }
    return response;
}

HttpResponse::~HttpResponse() {
    Close();
}

void HttpResponse::ReceiveBody(BlockHandler onBlock, EndHandler onEnd) {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::HeadersReady)
        throw Runtime::Exception("The response body was already taken.",
                                 Runtime::ExceptionKind::InvalidOperation);
    onBlock_ = std::move(onBlock);
    onEnd_ = std::move(onEnd);
    // The stall clock starts when the body may flow, not while the caller was looking at the headers.
    lastArrival_ = std::chrono::steady_clock::now().time_since_epoch().count();
    phase_ = Phase::Receiving;
    changed_.notify_all();
}

void HttpResponse::Close() {
    // The flag is set first and the mutex taken before notifying: a worker about to wait in
    // OnHeader either sees the flag or is already asleep and gets the signal. Without the lock the
    // signal could fall between its check and its sleep, and the join would hang.
    abort_ = true;
    {
        std::lock_guard lock(mutex_);
        changed_.notify_all();
    }
    // Handlers run on the worker, which cannot join itself, so Close is not for them to call.
    if (worker_.joinable())
        worker_.join();
}

void HttpResponse::Run() {
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode code = CURLE_FAILED_INIT;
    if (curl) {
        std::unique_ptr<curl_slist, SlistDeleter> headers(curl_slist_append(
            curl_slist_append(nullptr, "Cache-Control: no-cache, no-store"), "Pragma: no-cache"));
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        // A redirect reaches the caller as its own status, so HttpRequest::Download refuses a 302.
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(c, CURLOPT_PROXY, "");
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.timeoutMs));
        curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 524288L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &HttpResponse::OnHeader);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HttpResponse::OnWrite);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
        // curl calls the progress function only when this is 0; the abort and stall checks depend
        // on it.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &HttpResponse::OnProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
        std::string range;
        // From 100 to 149 gives "100-149"; without an end it is "100-", everything from byte 100
        // on.
        if (request_.rangeFrom >= 0) {
            range = std::to_string(request_.rangeFrom) + "-" +
                    (request_.rangeTo >= 0 ? std::to_string(request_.rangeTo) : std::string());
            curl_easy_setopt(c, CURLOPT_RANGE, range.c_str());
        }
        handle_ = c;
        code = curl_easy_perform(c);
        handle_ = nullptr;
    }

    std::unique_lock lock(mutex_);
    if (phase_ == Phase::Connecting) {
        headerError_ = CurlFailure(code, errorBuffer, request_.url);
        changed_.notify_all();
        return;
    }
    bool receiving = phase_ == Phase::Receiving;
    phase_ = Phase::Finished;
    EndHandler onEnd = std::move(onEnd_);
    bool stopped = stoppedByHandler_ || abort_;
    lock.unlock();
    // A response closed before its body was taken, or aborted, ends silently. The end handler is
    // called without the lock, so Close on another thread can still take it.
    if (!receiving || !onEnd || abort_)
        return;
    // A stall stops curl through the progress callback, which would otherwise surface as a plain
    // abort error, so it is tested before the code.
    if (stalled_) {
        onEnd(std::make_exception_ptr(
            Runtime::Exception(Runtime::Format("The download received nothing for {0} seconds. url={1}",
                                               request_.stallSeconds, request_.url),
                               Runtime::ExceptionKind::Timeout)));
        return;
    }
    // A body cut short reads as ended; the download judges it by the announced length.
    onEnd(code == CURLE_OK || code == CURLE_PARTIAL_FILE || stopped
              ? nullptr
              : CurlFailure(code, errorBuffer, request_.url));
}

size_t HttpResponse::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<HttpResponse*>(self);
    size_t n = size * count;
    // curl passes one header line per call, line ending included; only the empty line that closes
    // a header block goes further.
    bool blankLine = n <= 2 && (n == 0 || data[0] == '\r' || data[0] == '\n');
    if (!blankLine)
        return n;
    long status = 0;
    curl_easy_getinfo(r->handle_, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200)
        return n; // an interim response; the final headers follow
    curl_off_t length = -1;
    curl_easy_getinfo(r->handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    std::unique_lock lock(r->mutex_);
    r->statusCode_ = static_cast<int>(status);
    r->contentLength_ = length;
    r->phase_ = Phase::HeadersReady;
    r->changed_.notify_all();
    // Hold the body back until the caller has accepted the response or closed it.
    r->changed_.wait(lock, [&] { return r->phase_ != Phase::HeadersReady || r->abort_; });
    return r->abort_ ? 0 : n;
}

size_t HttpResponse::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<HttpResponse*>(self);
    size_t n = size * count;
    if (r->abort_ || !r->onBlock_)
        return 0;
    r->lastArrival_ = std::chrono::steady_clock::now().time_since_epoch().count();
    // Returning 0 makes curl report a write error; the flag lets Run tell this wanted stop from a
    // real failure.
    if (!r->onBlock_(reinterpret_cast<const uint8_t*>(data), n)) {
        r->stoppedByHandler_ = true;
        return 0;
    }
    return n;
}

int HttpResponse::OnProgress(void* self, int64_t, int64_t, int64_t, int64_t) {
    auto* r = static_cast<HttpResponse*>(self);
    if (r->abort_)
        return 1;
    // The client calls this at least about once a second while nothing arrives, so the limit holds to
    // within that second. Its own low-speed check averages over a window and gave up some seconds late.
    int64_t last = r->lastArrival_;
    // Zero means ReceiveBody has not run, so connecting is not counted as a stall. With the
    // default of 60 seconds, a last block at 10 s makes the first call from 70 s on give up.
    if (last != 0) {
        auto idle =
            std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(last);
        if (idle >= std::chrono::seconds(r->request_.stallSeconds)) {
            r->stalled_ = true;
            return 1;
        }
    }
    return 0;
}

} // namespace Orrin
