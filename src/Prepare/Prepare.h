#pragma once

#include "Foundation/Dbase.h"
#include "Foundation/PathUtil.h"

#include "Engine/Loop/Task.h"
#include "Runtime/Object.h"
#include "Runtime/Stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orrin {

class PrepareWindow;

// The start-up process that makes the installed tree ready: it opens the start-up window, installs from
// the package when the installed tree is missing or of another release, loads the installed
// configuration, downloads the server configuration and the version file, brings the tree to the latest
// version by the patch chain, shows the notice and, once the user confirms it, closes the window and
// calls the completion callback. A step that fails logs, shows a box whose button quits, and waits for
// good. Every operation returning a Task does its work only when the engine runs the task; the object
// must outlive its tasks. Main thread only.
class Prepare : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Prepare)
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float progress)>;
    using BytesCallback = std::function<void(std::vector<uint8_t> bytes)>;

    enum class CheckUpdateResult : int32_t { Latest = 0, UpdatePatch = 1, DownloadRelease = 2 };

    static constexpr int HTTP_TIMEOUT = 15000;
    static constexpr int64_t MAX_PATCH_NUM = 10000;
    static constexpr int64_t MAX_TOTAL_SIZE = 4294967296;
    static constexpr size_t BUFFER_SIZE = 1048576;
    // A decoded patch archive may not grow past this, so a few hostile bytes cannot fill the disk.
    static constexpr uint64_t MAX_UNCOMPRESSED_SIZE = 4294967296;

    Prepare();

    static std::shared_ptr<Prepare> CreateInstance();

    // The whole process; `callback` (may be none) runs when the user confirms the notice.
    Engine::Task Run(Callback callback);
    // The variant's step list.
    virtual Engine::Task Run() = 0;

    Engine::Task InitEnv();
    Engine::Task Install();
    Engine::Task LoadLocalAssetConfig();
    Engine::Task LoadLocalAppConfig();
    Engine::Task DownloadServerConfigFile();
    Engine::Task DownloadVersionFile();
    Engine::Task DownloadNotice();
    Engine::Task RemoteReadBytes(std::string url, BytesCallback onLoaded, ProgressCallback onProgress = {});
    Engine::Task CheckAndCreateDirectory(std::string path, bool overWrite = false);
    Engine::Task DeleteFile(std::string path);
    Engine::Task DeleteDirectory(std::string path);
    Engine::Task CopyFile(std::string sourceFile, std::string destFile);
    Engine::Task CopyFiles(std::string sourceDir, std::string destDir,
                           PathUtil::OnIncludeEntry onIncludeEntry = {}, ProgressCallback onProgress = {});
    // Never ends.
    Engine::Task FatalError(std::string logMessage, std::string message);
    Engine::Task ShowMessageBox(std::string message, Callback callback);
    Engine::Task ShowNotice(std::string content, Callback callback);
    static void Quit();

    // The version check and the patch chain.
    Engine::Task UpdatePatch();
    CheckUpdateResult CheckUpdate(int64_t& totalSize, int64_t& patchNum) const;
    static std::string GetDiskSpaceDesc(int64_t size);
    Engine::Task RemoteReadFile(std::string url, std::string outputPath, std::string md5 = {},
                                ProgressCallback onProgress = {});
    Engine::Task Uncompress(std::string sourcePath, std::string destPath);
    Engine::Task Unzip(std::string sourcePath, std::string destPath, ProgressCallback onProgress = {});
    static void MergeAssetConfig(const std::string& sourcePath, const std::string& destPath);

    const std::shared_ptr<Dbase>& VersionDb() const noexcept { return versionDb_; }
    const std::shared_ptr<Dbase>& NoticeDb() const noexcept { return noticeDb_; }

private:
    // Runs `work`; the message of what it threw, or none when it succeeded.
    static std::optional<std::string> Attempt(const std::function<void()>& work);
    // The open start-up window; failing with a null reference when it is not open.
    static PrepareWindow& Window();
    // The text under `key`; empty without a record.
    static std::string Text(const std::shared_ptr<Dbase>& db, const std::string& key);

    // Downloads `url` into `stream` and waits for the whole body; failing to start or to receive ends in
    // FatalError with the log line made from the error's message.
    Engine::Task Fetch(std::string url, std::shared_ptr<Runtime::Stream> stream, ProgressCallback onProgress,
                       std::function<std::string(const std::string& error)> logLine);

    // Flushes what the process wrote to the file system of `path` to the device; a failure ends in
    // FatalError.
    Engine::Task FlushToDevice(std::string path);

protected:
    // The copy buffer of every copy of the process.
    std::vector<uint8_t> BUFFER;
    std::shared_ptr<Dbase> versionDb_;
    std::shared_ptr<Dbase> noticeDb_;
};

} // namespace Orrin
