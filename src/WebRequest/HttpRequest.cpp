/*
 * Opens a download in two stages: HttpResponse::Send brings the status and headers, and only an
 * accepted status lets the response move into an HttpDownload, which starts the body. From then on
 * the download holds both the response and the stream. A failure at either stage closes what was
 * opened before the exception leaves.
 */
#include "WebRequest/HttpRequest.h"

#include "Foundation/Diagnostics.h"
#include "WebRequest/HttpDownload.h"
#include "WebRequest/HttpResponse.h"

namespace Orrin {

std::shared_ptr<HttpRequest::HttpDownload> HttpRequest::Download(const std::string& www,
                                                                 std::shared_ptr<Runtime::Stream> outStream,
                                                                 OnLoadedCallback onLoaded,
                                                                 OnProgressCallback onProgress, int timeOut,
                                                                 int offset, int length) {
    HttpResponse::Request request;
    request.url = www;
    request.timeoutMs = timeOut;
    // Offset 100 with length 50 asks for bytes 100 to 149, as the end is inclusive. The cast comes
    // before the sum, which could overflow an int.
    if (length > 0) {
        request.rangeFrom = offset;
        request.rangeTo = static_cast<int64_t>(offset) + length - 1;
    } else if (offset > 0) {
        request.rangeFrom = offset;
    }
    bool ranged = request.rangeFrom >= 0;

    std::unique_ptr<HttpResponse> response = HttpResponse::Send(request);
    int status = response->StatusCode();
    Diagnostics::Assert(status == 200 || (ranged && status == 206),
                        "Http下载文件失败. www={0}, timeOut={1}, offset={2}, length={3}, statusCode={4}", www,
                        timeOut, offset, length, status);

    std::shared_ptr<HttpDownload> download;
    try {
        download = std::make_shared<HttpDownload>(std::move(response), std::move(outStream));
        download->Start();
        download->AddOnLoaded(std::move(onLoaded));
        download->AddOnProgress(std::move(onProgress));
        if (length > 0)
            Diagnostics::Assert(
                download->ContentLength() == length,
                "Http请求长度异常. www={0}, timeOut={1}, offset={2}, length={3}, contentLength={4}", www,
                timeOut, offset, length, download->ContentLength());
    } catch (...) {
        // Queued progress tasks may hold the download too, so dropping this pointer alone might
        // not stop the worker.
        if (download)
            download->Dispose();
        throw;
    }
    return download;
}

} // namespace Orrin
