/*
 * Runs the game's start-up as one coroutine: install from the package if needed, load
 * configuration, download server files and show the notice. Run(Callback) drives the chain,
 * awaiting the variant's Run() and then the notice steps. Work that can throw goes through
 * Attempt, which turns the exception into a message, and the step then awaits FatalError, which
 * never returns. Code after such a check may therefore rely on success. The configurations form a
 * chain: AppConfig holds the address of the server configuration, and ServerConfig those of the
 * version file and the notice, so each must be loaded before the next download.
 */
#include "Prepare/Prepare.h"

#include "Prepare/Impl/ReleasePrepare.h"
#include "Prepare/ReplacingFile.h"
#include "Prepare/UI/PrepareWindow.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Config/ServerConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/FileSystem/PathMode.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/Json/Json.h"
#include "WebRequest/HttpDownload.h"
#include "WebRequest/HttpRequest.h"

#include "Engine/Core/Application.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/MemoryStream.h"

#include <filesystem>
#include <functional>
#include <optional>

ORRIN_DEFINE_OBJECT_TYPE(Orrin::Prepare, "Prepare", Runtime::Object)

namespace Orrin {

using Core::FileSystem;
using Core::PathMode;
using Engine::NextFrame;
using Runtime::Format;

namespace {

// Rethrows the stored exception to get its type back. A null pointer and an exception not derived
// from std::exception both fall through to the fixed text at the end.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Diagnostics::MessageOf(e);
    } catch (...) {
    }
    return "unknown exception";
}

// A downloaded JSON object; "null" or another kind of document fails like malformed text.
std::shared_ptr<Dbase> LoadRecord(const std::vector<uint8_t>& bytes) {
    auto record = Json::LoadFrom<Dbase>(std::span<const uint8_t>(bytes));
    if (!record)
        throw Runtime::Exception("The document is not a JSON object.", Runtime::ExceptionKind::Format);
    return record;
}

} // namespace

// Returns the failure as a value because a coroutine cannot co_await inside a catch handler, so
// callers test the result and await FatalError afterwards. An empty message still counts as a
// failure: only nullopt means success. Exceptions not derived from std::exception pass through.
// The work runs to its end without suspending, so lambdas may capture the caller's locals by
// reference.
std::optional<std::string> Prepare::Attempt(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& e) {
        std::string message = Diagnostics::MessageOf(e);
        return message.empty() ? std::string(e.what()) : message;
    }
}

// Looked up at each use rather than stored, so a window closed in the meantime shows up as an
// exception and not as a dangling reference.
PrepareWindow& Prepare::Window() {
    auto window = PrepareWindow::Instance();
    if (!window)
        Runtime::ThrowNullReference("The start-up window is not open.");
    return *window;
}

std::string Prepare::Text(const std::shared_ptr<Dbase>& db, const std::string& key) {
    return db ? db->Get<std::string>(key) : std::string();
}

// The copy buffer is allocated once, at its full 1048576 bytes, and reused by each CopyFile call.
Prepare::Prepare() : BUFFER(BUFFER_SIZE) {}

std::shared_ptr<Prepare> Prepare::CreateInstance() {
    return std::make_shared<ReleasePrepare>();
}

void Prepare::Quit() {
    Engine::Application::Quit();
}

Engine::Task Prepare::Run(Callback callback) {
    // Holds the exception beyond the handler, since the failure box has to be awaited and co_await
    // is not allowed inside a catch block.
    std::exception_ptr failure;
    try {
        PrepareWindow::Open();
        co_await Run();
        co_await DownloadNotice();
        // A notice record without "content" still shows the notice, with empty text, so the user
        // has something to confirm and the callback still runs.
        std::string content =
            noticeDb_ && noticeDb_->ContainsKey("content") ? Text(noticeDb_, "content") : "";
        co_await ShowNotice(content, [callback] {
            PrepareWindow::Close();
            if (callback)
                callback();
        });
    } catch (...) {
        failure = std::current_exception();
    }
    // A step without a handler of its own still ends in the box that quits, never in silence.
    if (failure && PrepareWindow::Instance())
        co_await FatalError(Format("更新游戏失败. error={0}", MessageOf(failure)), "更新游戏失败.");
    // Reached with a failure only when no window is open to show it, because FatalError does not
    // return. The exception then goes to whoever awaits the task.
    if (failure)
        std::rethrow_exception(failure);
}

// Decides between keeping the installed tree and installing anew. Leftovers are cleared first,
// before this run creates temporary files of its own, because RemoveStale judges by name alone and
// would take those too.
Engine::Task Prepare::InitEnv() {
    Window().SetPrompt("初始化");
    auto packageApp = Json::LoadFrom<Dbase>(FileSystem::ReadText("/data/app.json").value_or(""));
    // Stays empty when the package's app.json gave no record or has no "release_version", which is
    // kept distinct from a version that is present.
    std::optional<std::string> releaseVersion;
    if (packageApp && packageApp->ContainsKey("release_version"))
        releaseVersion = packageApp->Get<std::string>("release_version");
    // What interrupted runs left behind is of no use to this one.
    ReplacingFile::RemoveStale(FileSystem::ResolveDiskPath("/cache"));
    ReplacingFile::RemoveStale(FileSystem::ResolveDiskPath("/local"));
    if (FileSystem::FileExist("/local/assets/app.json")) {
        // A torn or unreadable installed app.json is an install cut short: it is installed again.
        if (auto error =
                Attempt([] { AppConfig::Load(FileSystem::ResolveDiskPath("/local/assets/app.json")); })) {
            Diagnostics::LogWarn("The installed app.json cannot be read, so the game is installed again. "
                                 "error={0}",
                                 *error);
        } else {
            co_await NextFrame{};
            // Compared as texts: a package without a release version matches an install without one.
            if (AppConfig::ReleaseVersion() == releaseVersion)
                co_return;
        }
    }
    // Reached when there is no installed app.json, when it cannot be loaded, or when the release
    // versions differ in either direction: an installed release newer than the package is replaced
    // as well.
    co_await Install();
}

// Rebuilds /local from the package, discarding everything in it, including files added after the
// previous install. The presence of app.json marks the install as complete, so anything added to
// this sequence belongs before the first flush.
Engine::Task Prepare::Install() {
    Window().SetProgress("初始化安装包, 本过程不消耗流量", 0);
    Window().ShowProgress();
    co_await DeleteDirectory("/local");
    co_await CheckAndCreateDirectory("/local");
    co_await CheckAndCreateDirectory("/local/assets");
    co_await CheckAndCreateDirectory("/local/cache");
    co_await CopyFiles("/data/script", "/local/assets/script", {}, [](float p) { Window().SetProgress(p); });
    co_await CopyFile("/data/asset.json", "/local/assets/asset.json");
    // Last, so that an install cut short leaves no installed app.json and runs again at the next start;
    // and only once the rest is on the device, so that a crash cannot leave the record without the files.
    co_await FlushToDevice("/local");
    co_await CopyFile("/data/app.json", "/local/assets/app.json");
    // Puts the rename of app.json itself on the device. A crash before this point at worst leaves
    // no app.json, and InitEnv then installs again.
    co_await FlushToDevice("/local");
}

Engine::Task Prepare::LoadLocalAssetConfig() {
    if (auto error =
            Attempt([] { AssetConfig::Load(FileSystem::ResolveDiskPath("/local/assets/asset.json")); }))
        co_await FatalError(Format("加载asset.json文件失败. error={0}", *error), "更新游戏失败.");
    co_await NextFrame{};
}

// Needed after an install even though InitEnv may already have loaded an app.json: Install copies
// the new file without loading it.
Engine::Task Prepare::LoadLocalAppConfig() {
    if (auto error = Attempt([] { AppConfig::Load(FileSystem::ResolveDiskPath("/local/assets/app.json")); }))
        co_await FatalError(Format("加载app.json文件失败. error={0}", *error), "更新游戏失败.");
    co_await NextFrame{};
}

// The parameters are taken by value so that they live in the coroutine frame across the frames
// spent waiting. The stream stays open on success, and closing it is left to the caller.
Engine::Task Prepare::Fetch(std::string url, std::shared_ptr<Runtime::Stream> stream,
                            ProgressCallback onProgress,
                            std::function<std::string(const std::string& error)> logLine) {
    std::shared_ptr<HttpRequest::HttpDownload> download;
    if (auto error = Attempt([&] {
            download = HttpRequest::Download(
                url, stream, {},
                [onProgress](HttpRequest::HttpDownload&, float p) {
                    if (onProgress)
                        onProgress(p);
                },
                HTTP_TIMEOUT, 0, -1);
        }))
        co_await FatalError(logLine(*error), Format("下载文件失败. 路径:{0}", url));
    // Polls once per frame so the window keeps running. `download` is set here, since a failed
    // start has already ended in FatalError.
    while (!download->IsLoaded())
        co_await NextFrame{};
    if (download->HasError())
        co_await FatalError(logLine(MessageOf(download->ErrorException())),
                            Format("下载文件失败. 路径:{0}", url));
    download->Dispose();
}

// Collects the whole body in memory before handing it over, so it suits small documents.
Engine::Task Prepare::RemoteReadBytes(std::string url, BytesCallback onLoaded, ProgressCallback onProgress) {
    auto stream = std::make_shared<Runtime::MemoryStream>();
    auto logLine = [url](const std::string& error) {
        return Format("下载文件失败. url={0}, error:{1}", url, error);
    };
    co_await Fetch(url, stream, onProgress, logLine);
    // The consumer runs inside Attempt too: a body that arrives intact but is rejected, for
    // example by LoadRecord because it is not a JSON object, ends in the same download failure box
    // as a network error.
    if (auto error = Attempt([&] {
            if (onLoaded)
                onLoaded(stream->ToArray());
        }))
        co_await FatalError(logLine(*error), Format("下载文件失败. 路径:{0}", url));
    stream->Close();
}

// Needs AppConfig loaded, which supplies the address. The dereference is valid because LoadRecord
// throws rather than returning null.
Engine::Task Prepare::DownloadServerConfigFile() {
    co_await RemoteReadBytes(AppConfig::ServerConfigUrl().value_or(""),
                             [](std::vector<uint8_t> bytes) { ServerConfig::Load(*LoadRecord(bytes)); });
}

// Needs ServerConfig loaded. The record is assigned only after parsing succeeded.
Engine::Task Prepare::DownloadVersionFile() {
    co_await RemoteReadBytes(Format("{0}/version.json", ServerConfig::ResServerUrl().value_or("")),
                             [this](std::vector<uint8_t> bytes) { versionDb_ = LoadRecord(bytes); });
}

Engine::Task Prepare::DownloadNotice() {
    co_await RemoteReadBytes(ServerConfig::NoticeUrl().value_or(""),
                             [this](std::vector<uint8_t> bytes) { noticeDb_ = LoadRecord(bytes); });
}

Engine::Task Prepare::CheckAndCreateDirectory(std::string path, bool overWrite) {
    // Declared outside the lambda so that the failure messages can name the resolved path; it is
    // still empty if resolving was what failed.
    std::string disk;
    if (auto error = Attempt([&] {
            disk = FileSystem::ResolveDiskPath(path);
            PathUtil::CheckAndCreateDirectory(disk, overWrite);
        }))
        co_await FatalError(Format("CheckAndCreateDirectory失败. path={0}, overWrite={1}, error={2}", disk,
                                   overWrite, *error),
                            Format("创建目录失败. path={0}", disk));
    co_await NextFrame{};
}

Engine::Task Prepare::DeleteFile(std::string path) {
    std::string disk;
    if (auto error = Attempt([&] {
            disk = FileSystem::ResolveDiskPath(path);
            std::error_code ec;
            // std::filesystem::remove would also delete an empty directory, so directories are
            // refused first.
            if (std::filesystem::is_directory(disk))
                throw Runtime::Exception(Format("Access to the path '{0}' is denied.", disk),
                                         Runtime::ExceptionKind::IO);
            // A file that does not exist is no failure: remove then returns false with `ec` clear.
            // Only false together with an error code throws.
            if (!std::filesystem::remove(disk, ec) && ec)
                throw Runtime::Exception(Format("{0}. path={1}", ec.message(), disk),
                                         Runtime::ExceptionKind::IO);
        }))
        co_await FatalError(Format("DeleteFile失败. path={0}, error={1}", disk, *error),
                            Format("删除文件失败. path={0}", disk));
    co_await NextFrame{};
}

Engine::Task Prepare::DeleteDirectory(std::string path) {
    std::string disk;
    if (auto error = Attempt([&] {
            disk = FileSystem::ResolveDiskPath(path);
            PathUtil::DeleteDirectory(disk);
        }))
        co_await FatalError(Format("DeleteDirectory失败. path={0}, error={1}", disk, *error),
                            Format("删除目录失败. path={0}", disk));
    co_await NextFrame{};
}

// Copies one file in a single go and yields a frame only afterwards. Because nothing suspends
// while BUFFER is in use, tasks on the main thread can share it.
Engine::Task Prepare::CopyFile(std::string sourceFile, std::string destFile) {
    if (auto error = Attempt([&] {
            std::string parent = PathUtil::GetParentPath(destFile, 1);
            if (!parent.empty() && !FileSystem::DirectoryExist(parent))
                FileSystem::CreateDirectory(parent);
            // Written beside the destination and renamed over it, so a full disk leaves the old file or
            // none, never a torn one.
            ReplacingFile out(FileSystem::ResolveDiskPath(destFile));
            std::string sourceDisk = FileSystem::ResolveDiskPath(sourceFile);
            if (std::filesystem::is_regular_file(sourceDisk)) {
                out.CopyFrom(sourceDisk, BUFFER.data(), BUFFER.size());
            } else {
                // A file inside an archive bundle has no disk file of its own.
                auto in = FileSystem::OpenRead(sourceFile);
                if (!in)
                    throw Runtime::Exception(Format("Could not find file '{0}'.", sourceFile),
                                             Runtime::ExceptionKind::FileNotFound);
                // Read returns 0 at the end. If each read fills the buffer, a file of 2621440
                // bytes takes two rounds of 1048576 and one of 524288.
                for (size_t n; (n = in->Read(BUFFER.data(), BUFFER.size())) > 0;)
                    out.Write(BUFFER.data(), n);
                in->Close();
            }
            // Must come after the last write. If anything above throws, `out` is destroyed
            // uncommitted and removes its temporary file, leaving the destination as it was.
            out.Commit();
        }))
        co_await FatalError(
            Format("CopyFile失败. sourceFile={0}, destFile={1}, error={2}", sourceFile, destFile, *error),
            Format("拷贝文件失败. sourceFile={0}, destFile={1}", sourceFile, destFile));
    co_await NextFrame{};
}

Engine::Task Prepare::FlushToDevice(std::string path) {
    std::string disk = FileSystem::ResolveDiskPath(path);
    if (auto error = Attempt([&] { ReplacingFile::Flush(disk); }))
        co_await FatalError(Format("FlushToDevice失败. path={0}, error={1}", disk, *error), "更新游戏失败.");
}

Engine::Task Prepare::CopyFiles(std::string sourceDir, std::string destDir,
                                PathUtil::OnIncludeEntry onIncludeEntry, ProgressCallback onProgress) {
    // Paths relative to the source directory let the same entry be joined to both roots, which
    // keeps the subdirectories; CopyFile creates missing parents. An empty list skips the loop and
    // with it the division by its size.
    std::vector<std::string> files =
        FileSystem::GetFiles(sourceDir, onIncludeEntry, true, PathMode::Relative);
    for (size_t i = 0; i < files.size(); ++i) {
        co_await CopyFile(PathUtil::Combine(sourceDir, files[i]), PathUtil::Combine(destDir, files[i]));
        if (onProgress)
            onProgress(static_cast<float>(i) / static_cast<float>(files.size()));
    }
    co_await NextFrame{};
}

// Logs before touching the window, so the cause is recorded even if Window() throws. The endless
// loop is what callers depend on: returning would let them carry on with a failed step, such as
// Fetch using a null download.
Engine::Task Prepare::FatalError(std::string logMessage, std::string message) {
    Diagnostics::LogError(std::string_view(logMessage));
    Window().ShowMessageBox(message, &Prepare::Quit);
    for (;;)
        co_await NextFrame{};
}

Engine::Task Prepare::ShowMessageBox(std::string message, Callback callback) {
    // Shared between this coroutine and the button handler, so the flag stays valid whichever of
    // the two is destroyed first.
    auto confirmed = std::make_shared<bool>(false);
    Window().ShowMessageBox(message, [callback, confirmed] {
        if (callback)
            callback();
        *confirmed = true;
    });
    while (!*confirmed)
        co_await NextFrame{};
    co_await NextFrame{};
}

// Waits like ShowMessageBox, but finishes in the frame that sees the flag, without a further one.
// The callback runs inside the button handler, before the flag is set; in Run it is what closes
// the window.
Engine::Task Prepare::ShowNotice(std::string content, Callback callback) {
    auto confirmed = std::make_shared<bool>(false);
    Window().ShowNotice(content, [callback, confirmed] {
        if (callback)
            callback();
        *confirmed = true;
    });
    while (!*confirmed)
        co_await NextFrame{};
}

} // namespace Orrin
