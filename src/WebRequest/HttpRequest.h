#pragma once

#include "Runtime/Stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Orrin {

class HttpResponse;

// HTTP GET of one URL into a caller's stream. Download waits on the calling thread for the response's
// status and headers; the body is then received on a worker thread, which writes each block into the
// output stream itself, while progress and completion reach the main thread through GameThreadQueue.
class HttpRequest {
public:
    static constexpr int DEFAULT_TIMEOUT = 15000;

    class HttpDownload;
    using OnLoadedCallback = std::function<void(HttpDownload& download)>;
    using OnProgressCallback = std::function<void(HttpDownload& download, float progress)>;

    HttpRequest() = delete;

    // Returns once the headers were accepted: status 200, or 206 when a range was asked for (`length` > 0
    // or `offset` > 0). A `length` of 0 or less asks for everything from `offset` on. Raises on connection
    // failures, the time-out (milliseconds), another status, or a length other than the asked one.
    static std::shared_ptr<HttpDownload>
    Download(const std::string& www, std::shared_ptr<Runtime::Stream> outStream,
             OnLoadedCallback onLoaded = {}, OnProgressCallback onProgress = {},
             int timeOut = DEFAULT_TIMEOUT, int offset = 0, int length = -1);
};

} // namespace Orrin
