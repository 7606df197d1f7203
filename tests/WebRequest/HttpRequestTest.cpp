/*
 * Runs HttpRequest::Download and HttpResponse against small servers on the loopback interface. A
 * typical test registers a handler, starts a download into a MemoryStream, drains GameThreadQueue
 * on the test thread until the download has ended, and then checks the error text and the bytes
 * stored. Problems known from the connection or the headers, such as a wrong status, a wrong
 * length or a timeout, are expected to raise from Download itself. Failures while the body arrives
 * end the download instead and are read from it afterwards. Handlers that stall wait on a flag
 * which the test thread sets.
 */
#include "WebRequest/HttpRequest.h"
#include "Foundation/GameThreadQueue.h"
#include "WebRequest/HttpDownload.h"
#include "WebRequest/HttpResponse.h"

#include "Runtime/Exception.h"
#include "Runtime/MemoryStream.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

using namespace Orrin;
using Download = HttpRequest::HttpDownload;

namespace {

// A loopback server for one test, stopped and joined when the test ends.
class LoopbackServer {
public:
    // The port is known once bind returns, so Url works as soon as the server is constructed.
    // Listening blocks and therefore gets its own thread.
    LoopbackServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // The release has to come first: a handler still waiting for it would keep the listening
    // thread from finishing, and join would hang.
    ~LoopbackServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    httplib::Server& operator*() { return server_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Handlers that must hold back their answer wait here until the test lets them go.
    void WaitForRelease() {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wakeups and a release that came before the wait began.
        released_cv_.wait(lock, [&] { return released_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        // The flag is not reset, so one release also lets later waits through at once, and
        // releasing again in the destructor does no harm.
        released_ = true;
        released_cv_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    // Guarded by mutex_.
    bool released_ = false;
};

// Answers one connection with a fixed response, for answers the test server would not give.
class RawResponder {
public:
    explicit RawResponder(std::string response) : response_(std::move(response)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // sin_port stays zero from the initializer, so the system picks a free port, which
        // getsockname reads back below.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Listening starts before the thread does, so a client may connect before accept is
        // reached; the connection waits in the backlog.
        EXPECT_EQ(::listen(listener_, 1), 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            // If no client ever came, the shutdown in the destructor makes this accept fail on
            // Linux, and the thread can end.
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                return;
            std::string request;
            char buffer[1024];
            // The header may arrive in pieces, so the blank line is searched for in all the text
            // gathered so far. Reading the request before closing matters, since closing a socket
            // with unread input can reset the connection and lose the response.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            ::send(connection, response_.data(), response_.size(), MSG_NOSIGNAL);
            ::close(connection);
        });
    }
    ~RawResponder() {
        ::shutdown(listener_, SHUT_RDWR);
        // Joined before the listener is closed, so the thread cannot call accept on a descriptor
        // that is already gone.
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/raw"; }

private:
    std::string response_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Gives each test its own queue and server. The server is a member, so it is stopped only after
// TearDown has shut down the queue.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override { GameThreadQueue::Init(); }
    void TearDown() override { GameThreadQueue::Shutdown(); }

    // Drains the main-thread queue as the frame loop would until the download has ended.
    static void RunUntilLoaded(Download& download) {
        // The deadline turns a download that never ends into a failed test instead of a hang.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!download.IsLoaded() && std::chrono::steady_clock::now() < deadline) {
            GameThreadQueue::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more pass runs whatever was queued between the last drain and the moment the loop
        // saw the end. If the assertion after it fails, it leaves only this helper, and the
        // calling test goes on.
        GameThreadQueue::Update();
        ASSERT_TRUE(download.IsLoaded());
    }

    // An empty string stands for "no error", so tests can compare the result directly.
    static std::string ErrorText(const Download& download) {
        return download.HasError() ? Runtime::FullTextOf(download.ErrorException()) : std::string();
    }

    static std::string Text(const Runtime::MemoryStream& s) {
        return std::string(s.Bytes().begin(), s.Bytes().end());
    }

    LoopbackServer server_;
};

} // namespace

TEST_F(HttpRequestTest, ReceivesTheWholeBodyWithProgressBeforeCompletion) {
    std::string body(1'500'000, 'x');
    (*server_).Get("/file", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "text/plain");
    });
    auto stream = std::make_shared<Runtime::MemoryStream>();
    std::vector<float> progress;
    // Counts completion callbacks: one from the download itself, and a second from the late
    // registration at the end of the test.
    int loaded = 0;
    auto download = HttpRequest::Download(
        server_.Url("/file"), stream,
        [&](Download& d) {
            ++loaded;
            EXPECT_TRUE(d.IsLoaded());
        },
        [&](Download&, float p) { progress.push_back(p); });
    RunUntilLoaded(*download);
    EXPECT_EQ(ErrorText(*download), "");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(download->ContentLength(), static_cast<int64_t>(body.size()));
    EXPECT_EQ(Text(*stream), body);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Progress may repeat a value but must not go backwards.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    // Registration after the end runs at once and keeps nothing.
    float late = 0;
    EXPECT_EQ(download->AddOnProgress([&](Download&, float p) { late = p; }), 0u);
    EXPECT_EQ(late, 1.0f);
    EXPECT_EQ(download->AddOnLoaded([&](Download&) { ++loaded; }), 0u);
    EXPECT_EQ(loaded, 2);
    download->Dispose();
}

// A body ends without error only when its announced length has arrived. The empty body announces 0
// and is complete at once. The chunked one announces no length, so even its regular end is
// reported as a remote close, and the short one stops at 10 of 100 bytes. What arrived before the
// error stays in the stream.
TEST_F(HttpRequestTest, BodyEndsByLength) {
    (*server_).Get(
        "/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    (*server_).Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            sink.write("abc", 3);
            sink.done();
            return true;
        });
    });
    (*server_).Get("/short", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            // The first call writes 10 bytes. The second comes with offset 10 and returns false,
            // which makes the server drop the connection with 90 bytes missing.
            if (offset == 0)
                sink.write("0123456789", 10);
            return offset == 0;
        });
    });
    struct Case {
        const char* path;
        const char* error; // empty: ends without error
        const char* received;
    };
    for (const Case& c :
         {Case{"/empty", "", ""}, Case{"/chunked", "远端关闭. 读取到0长度. responseUri=", "abc"},
          Case{"/short", "远端关闭. 读取到0长度. responseUri=", "0123456789"}}) {
        auto stream = std::make_shared<Runtime::MemoryStream>();
        auto download = HttpRequest::Download(server_.Url(c.path), stream);
        RunUntilLoaded(*download);
        // The port differs from run to run, so the table holds the message up to the URL and the
        // URL is appended here. The search allows for other text around it.
        std::string error = ErrorText(*download);
        if (*c.error == 0)
            EXPECT_EQ(error, "") << c.path;
        else
            EXPECT_NE(error.find(std::string(c.error) + server_.Url(c.path)), std::string::npos)
                << c.path << error;
        EXPECT_EQ(Text(*stream), c.received) << c.path;
        download->Dispose();
    }
}

TEST_F(HttpRequestTest, StatusAndRangeChecks) {
    // The server answers a range request with 206 and the asked slice of the whole body.
    (*server_).Get("/ranged", [](const httplib::Request& req, httplib::Response& res) {
        EXPECT_EQ(req.get_header_value("Range"), "bytes=100-149");
        // Offset 100 and length 50 ask for bytes 100 to 149, as the last position is inclusive:
        // 100 + 50 - 1. Those are exactly the 'r' bytes, so a range off by one would bring in an
        // 'a' or a 'z'.
        res.set_content(std::string(100, 'a') + std::string(50, 'r') + std::string(850, 'z'), "text/plain");
    });
    (*server_).Get("/partial", [](const httplib::Request&, httplib::Response& res) {
        // A partial answer to a request without a range must be refused, although 206 is a success
        // status.
        res.status = 206;
        res.set_content("p", "text/plain");
    });
    (*server_).Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        // The redirect must be reported and not followed: /elsewhere has no handler, so following
        // it would give 404 instead of the expected 302.
        res.status = 302;
        res.set_header("Location", "/elsewhere");
    });

    auto stream = std::make_shared<Runtime::MemoryStream>();
    auto download = HttpRequest::Download(server_.Url("/ranged"), stream, {}, {}, 15000, 100, 50);
    RunUntilLoaded(*download);
    EXPECT_EQ(ErrorText(*download), "");
    EXPECT_EQ(Text(*stream), std::string(50, 'r'));
    download->Dispose();

    // The status fits the range request, but the announced length is one byte more than the 50
    // asked for.
    RawResponder wrongLength("HTTP/1.1 206 Partial Content\r\nContent-Length: 51\r\n\r\n" +
                             std::string(51, 'r'));
    // Caught by hand so that the whole message can be compared; ADD_FAILURE is reached only if
    // nothing was raised.
    try {
        HttpRequest::Download(wrongLength.Url(), std::make_shared<Runtime::MemoryStream>(), {}, {}, 15000,
                              100, 50);
        ADD_FAILURE();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "Http请求长度异常. www=" + wrongLength.Url() +
                                   ", timeOut=15000, offset=100, length=50, contentLength=51");
    }

    struct Case {
        const char* path;
        int offset;
        int length;
        const char* message;
    };
    // No handler exists for /missing, so the 404 comes from the server itself.
    for (const Case& c : {
             Case{"/partial", 0, -1,
                  "Http下载文件失败. www={url}, timeOut=15000, offset=0, length=-1, statusCode=206"},
             Case{"/moved", 0, -1,
                  "Http下载文件失败. www={url}, timeOut=15000, offset=0, length=-1, statusCode=302"},
             Case{"/missing", 0, -1,
                  "Http下载文件失败. www={url}, timeOut=15000, offset=0, length=-1, statusCode=404"},
         }) {
        std::string expected = c.message;
        // The placeholder is five characters long; the real URL is known only once the server has
        // its port.
        expected.replace(expected.find("{url}"), 5, server_.Url(c.path));
        try {
            HttpRequest::Download(server_.Url(c.path), std::make_shared<Runtime::MemoryStream>(), {}, {},
                                  15000, c.offset, c.length);
            ADD_FAILURE() << c.path;
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
}

TEST_F(HttpRequestTest, HeadersThatDoNotArriveInTimeRaise) {
    (*server_).Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        // The server sends its headers only after the handler returns, so waiting here leaves the
        // client without an answer until its limit of 200 ms has passed.
        server_.WaitForRelease();
        res.set_content("late", "text/plain");
    });
    try {
        HttpRequest::Download(server_.Url("/slow"), std::make_shared<Runtime::MemoryStream>(), {}, {}, 200);
        ADD_FAILURE();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::Timeout);
    }
    // Lets the held handler finish now instead of occupying a server thread until the fixture is
    // destroyed.
    server_.Release();
    // Nothing listens on port 1: the connection failure raises from Download itself.
    EXPECT_THROW(HttpRequest::Download("http://127.0.0.1:1/x", std::make_shared<Runtime::MemoryStream>()),
                 Runtime::Exception);
}

TEST_F(HttpRequestTest, FailuresWhileReceivingEndTheDownload) {
    (*server_).Get("/file", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("data", "text/plain");
    });
    // The false makes the stream refuse writes, so the failure comes from storing the body and not
    // from the network. The headers are fine, so Download returns normally and the error shows
    // only after the queue has been drained.
    auto readOnly = std::make_shared<Runtime::MemoryStream>(std::vector<uint8_t>{}, false);
    auto download = HttpRequest::Download(server_.Url("/file"), readOnly);
    RunUntilLoaded(*download);
    EXPECT_NE(ErrorText(*download).find("NotSupportedException"), std::string::npos) << ErrorText(*download);
    download->Dispose();
}

TEST_F(HttpRequestTest, StalledBodyFailsAndDisposeStopsTheWorker) {
    (*server_).Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1000, "text/plain", [&](size_t offset, size_t, httplib::DataSink& sink) {
            // Announces 1000 bytes, sends one and then holds the connection open without data.
            // After the release it returns false, so the remaining 999 bytes never come.
            if (offset == 0) {
                sink.write("x", 1);
                return true;
            }
            server_.WaitForRelease();
            return false;
        });
    });

    // The stall limit is a minute in production; the response layer takes it as a parameter.
    HttpResponse::Request request;
    request.url = server_.Url("/stall");
    request.stallSeconds = 2;
    auto response = HttpResponse::Send(request);
    auto started = std::chrono::steady_clock::now();
    // The end may be reported from another thread, so the result and its flag are written under
    // this lock and the wait checks the flag under it too.
    std::mutex m;
    std::condition_variable cv;
    std::exception_ptr end;
    bool ended = false;
    response->ReceiveBody([](const uint8_t*, size_t) { return true; },
                          [&](std::exception_ptr e) {
                              std::lock_guard lock(m);
                              end = e;
                              ended = true;
                              cv.notify_all();
                          });
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return ended; }));
    }
    EXPECT_NE(end, nullptr);
    // The limit is what it says: the one byte came at once, and the body gives up within a second of
    // the limit (a second of slack for a loaded machine), not after a low-speed average has caught up.
    auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(waited, 2.0);
    // Two seconds of limit, one to notice the stall and one of slack make 4.
    EXPECT_LT(waited, 4.0);
    response->Close();

    // Disposing a download whose body is still arriving returns after its worker has stopped.
    auto stream = std::make_shared<Runtime::MemoryStream>();
    auto download = HttpRequest::Download(server_.Url("/stall"), stream);
    // The handler is still blocked at this point, because nothing has called Release, so Dispose
    // has to end the worker without any help from the server.
    download->Dispose();
    EXPECT_TRUE(download->IsDisposed());
    // At most the single byte sent can be there, or none if the disposal came first.
    EXPECT_LE(stream->Length(), 1);
}
