// The version check and the patch chain of the start-up process: the chain of patches from the installed
// version to the latest one, and the download, decoding and unpacking of each patch over the installed tree.
#include "Prepare/Prepare.h"

#include "Prepare/ReplacingFile.h"
#include "Prepare/UI/PrepareWindow.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Config/ServerConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Foundation/Lzma.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/Json/Json.h"
#include "Foundation/External/ZipFile/ZipFile.h"
#include "Foundation/Hash.h"
#include "Foundation/StringUtil.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/NetworkReachability.h"

#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

namespace Orrin {

using Core::FileSystem;
using Engine::NextFrame;
using Runtime::Format;

namespace {

// A decimal signed 32-bit integer with optional surrounding white space and a leading sign.
int32_t ParseInt32(const std::string& text) {
    std::string_view digits = StringUtil::Trim(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off by hand.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so the end position is compared as
    // well: "12x" parses 12 but is refused. A value beyond the type, such as 2147483648, is
    // reported through ec and raises the same format failure.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw Runtime::Exception(Format("Input string was not in a correct format. value={0}", text),
                                 Runtime::ExceptionKind::Format);
    return value;
}

// The name of a patch on the server and in the download cache: "1.0.3" and "1.0.4" give
// "patch_1_0_3_to_1_0_4".
std::string PatchName(const std::string& version, const std::string& nextVersion) {
    auto underscored = [](std::string v) {
        std::replace(v.begin(), v.end(), '.', '_');
        return v;
    };
    return Format("patch_{0}_to_{1}", underscored(version), underscored(nextVersion));
}

void CreateParentDirectory(const std::string& diskPath) {
    std::string parent = PathUtil::GetParentPath(diskPath, 1);
    // A bare file name has no parent to create, and an existing directory is left as it is.
    if (!parent.empty() && !std::filesystem::is_directory(parent))
        PathUtil::CreateDirectory(parent);
}

// One digit after the point, halves away from zero.
std::string OneDecimal(float value) {
    // Rounded before printing because "%.1f" alone would round the exact half 1.25 to the even
    // digit, giving 1.2; here 12.5 rounds to 13 and prints as 1.3.
    double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    return buffer;
}

} // namespace

// Walks the version table from the installed version towards the latest, adding up the patches on
// the way. Each entry is keyed by a version and reads "next version|md5|size". With 1.0.0 leading
// to 1.0.1 at 3000 bytes and 1.0.1 to the latest 1.0.2 at 2000, the result is UpdatePatch with a
// total of 5000 and two patches. The totals cover the whole chain only for UpdatePatch; for
// DownloadRelease they stop where the walk stopped.
Prepare::CheckUpdateResult Prepare::CheckUpdate(int64_t& totalSize, int64_t& patchNum) const {
    totalSize = 0;
    patchNum = 0;
    std::string latest = Text(versionDb_, "latest_version");
    std::string current = AppConfig::Version().value_or("");
    if (current == latest)
        return CheckUpdateResult::Latest;
    for (;;) {
        if (current == latest)
            return CheckUpdateResult::UpdatePatch;
        // A version without an entry has no patch leading on from it, so only a full release can
        // bring it up to date.
        std::string entry = versionDb_ && versionDb_->ContainsKey(current) ? Text(versionDb_, current) : "";
        if (entry.empty())
            return CheckUpdateResult::DownloadRelease;
        std::vector<std::string> fields = StringUtil::Split(entry, '|');
        if (fields.size() < 3)
            throw Runtime::Exception(
                Format("Index was outside the bounds of the array. version={0}, entry={1}", current, entry),
                Runtime::ExceptionKind::IndexOutOfRange);
        totalSize += ParseInt32(fields[2]);
        patchNum += 1;
        // Tested after adding, so a chain that exactly meets a limit is still patched. The patch
        // limit also ends the walk if the table's versions lead round in a circle.
        if (patchNum > MAX_PATCH_NUM || totalSize > MAX_TOTAL_SIZE)
            return CheckUpdateResult::DownloadRelease;
        current = fields[0];
    }
}

// A size moves to the next unit only above the boundary: 1024 gives "1024B", 1536 gives "1.5KB",
// 1048576 gives "1024.0KB" and 1572864 gives "1.5M".
std::string Prepare::GetDiskSpaceDesc(int64_t size) {
    if (size > 1048576)
        return Format("{0}M", OneDecimal(static_cast<float>(size) * (1.0f / 1048576.0f)));
    if (size > 1024)
        return Format("{0}KB", OneDecimal(static_cast<float>(size) * (1.0f / 1024.0f)));
    return Format("{0}B", size);
}

// Applies the chain one patch at a time: download, decode, unpack, copy over the installed tree,
// merge the asset configuration, then record the new version. Because the version is saved after
// each patch, an interrupted chain resumes at the first patch not yet recorded.
Engine::Task Prepare::UpdatePatch() {
    int64_t totalSize = 0;
    int64_t patchNum = 0;
    CheckUpdateResult result = CheckUpdate(totalSize, patchNum);
    if (result == CheckUpdateResult::Latest)
        co_return;
    if (result == CheckUpdateResult::DownloadRelease) {
        co_await ShowMessageBox("无法更新到最新版本, 请前往应用商店下载最新版本", &Prepare::Quit);
        // Start-up must not go on with an outdated tree, so the task stays here, giving up each
        // frame, and does not return to its caller.
        for (;;)
            co_await NextFrame{};
    }
    Window().SetProgress("更新补丁中", 0);
    Window().ShowProgress();
    // Any reachability other than the local network gets the message, which states the size of the
    // whole chain and not of the next patch alone.
    if (Engine::Application::get_internetReachability() !=
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        co_await ShowMessageBox(Format("当前版本需要更新补丁, 累计需要下载{0}, 确认在非WIFI环境下更新吗?",
                                       GetDiskSpaceDesc(totalSize)),
                                nullptr);

    std::string latestVersion = Text(versionDb_, "latest_version");
    std::string version = AppConfig::Version().value_or("");
    int32_t updatePatchNum = 0;
    const float count = static_cast<float>(patchNum);
    co_await CheckAndCreateDirectory("/cache/download");
    // Follows the same table as CheckUpdate, which has already reached the latest version through
    // it, so the loop ends. Two fields are enough here, since the size was needed only for the
    // total.
    while (version != latestVersion) {
        std::vector<std::string> fields = StringUtil::Split(Text(versionDb_, version), '|');
        if (fields.size() < 2)
            throw Runtime::Exception(
                Format("Index was outside the bounds of the array. version={0}", version),
                Runtime::ExceptionKind::IndexOutOfRange);
        std::string nextVersion = fields[0];
        std::string md5 = fields[1];
        std::string patchName = PatchName(version, nextVersion);
        std::string url = PathUtil::Combine(ServerConfig::ResServerUrl().value_or(""), patchName);
        // One patch has three places in the cache: the downloaded LZMA file under the bare name,
        // the archive decoded from it with ".zip", and the unpacked tree with "_dir".
        std::string patchPath = Format("/cache/download/{0}", patchName);
        std::string patchUncompressPath = Format("/cache/download/{0}.zip", patchName);
        std::string patchDirectory = Format("/cache/download/{0}_dir", patchName);

        co_await RemoteReadFile(url, patchPath, md5, [updatePatchNum, count](float p) {
            Window().SetProgress((static_cast<float>(updatePatchNum) + p) / count * 0.33f);
        });
        co_await Uncompress(patchPath, patchUncompressPath);
        co_await Unzip(patchUncompressPath, patchDirectory, [updatePatchNum, count](float p) {
            Window().SetProgress((static_cast<float>(updatePatchNum) + p) / count * 0.67f + 0.33f);
        });
        // A patch that brings a script directory replaces the installed scripts as a whole;
        // copying over them would leave behind scripts that the new version no longer has.
        if (FileSystem::DirectoryExist(PathUtil::Combine(patchDirectory, "script")))
            FileSystem::DeleteDirectory("/local/assets/script");
        // The two configuration files are kept out of the copy. The installed asset.json has to be
        // merged with the patch's, and app.json is written below once the new version may be
        // recorded.
        co_await CopyFiles(patchDirectory, "/local/assets", [](const std::string& entry) {
            auto endsWith = [&](std::string_view tail) {
                return entry.size() >= tail.size() &&
                       entry.compare(entry.size() - tail.size(), tail.size(), tail) == 0;
            };
            return !endsWith("asset.json") && !endsWith("app.json");
        });
        // Comes after the copy, so the saved configuration does not name bundles whose files have
        // yet to arrive.
        MergeAssetConfig(PathUtil::Combine(patchDirectory, "asset.json"), "/local/assets/asset.json");
        co_await DeleteFile(patchPath);
        co_await DeleteFile(patchUncompressPath);

        // Recorded only now that the patch is wholly applied and on the device: a start after an
        // interruption repeats it.
        co_await FlushToDevice("/local");
        version = nextVersion;
        AppConfig::SetVersion(nextVersion);
        AppConfig::Save(FileSystem::ResolveDiskPath("/local/assets/app.json"));
        updatePatchNum += 1;
        Window().SetProgress(static_cast<float>(updatePatchNum) / count);
    }
    Window().HideProgress();
}

// Downloads a file straight to disk and then checks its hash. The parameters are taken by value
// because the coroutine goes on using them after it has suspended, when a caller's temporaries may
// be gone. Failures are caught by Attempt and handled outside it, as co_await is not allowed
// inside a catch handler.
Engine::Task Prepare::RemoteReadFile(std::string url, std::string outputPath, std::string md5,
                                     ProgressCallback onProgress) {
    std::string disk;
    std::shared_ptr<Runtime::FileStream> file;
    if (auto error = Attempt([&] {
            disk = FileSystem::ResolveDiskPath(outputPath);
            CreateParentDirectory(disk);
            file = std::make_shared<Runtime::FileStream>(disk, Runtime::FileMode::Create,
                                                         Runtime::FileAccess::Write);
        }))
        co_await FatalError(Format("打开文件失败. url={0}, outputPath={1}, error:{2}", url, disk, *error),
                            Format("下载文件失败. 路径:{0}", url));
    // Captures copies, so the text can be built at any point of the download.
    auto logLine = [url, disk](const std::string& error) {
        return Format("下载文件失败. url={0}, outputPath={1}, error:{2}", url, disk, error);
    };
    co_await Fetch(url, file, onProgress, logLine);
    // The archive is hashed from the file once it is whole, never held in memory.
    if (auto error = Attempt([&] {
            // The hash is computed from the path and not from this stream, so buffered bytes have
            // to reach the file first.
            file->Flush();
            file->Close();
            // Letter case does not matter in the comparison, and an empty md5 skips it.
            if (!md5.empty())
                Diagnostics::Assert(StringUtil::EqualsIgnoreCase(Hash::ComputeFileHex(disk), md5),
                                    "下载文件失败. 校验md5失败. url={0}, outputPath={1}, md5={2}", url, disk,
                                    md5);
        }))
        co_await FatalError(logLine(*error), Format("下载文件失败. 路径:{0}", url));
}

// Decodes the downloaded LZMA file into the zip archive that Unzip reads, passing
// MAX_UNCOMPRESSED_SIZE as the limit on the output. The decoding is one call without a suspension;
// the frame is given up only after it.
Engine::Task Prepare::Uncompress(std::string sourcePath, std::string destPath) {
    std::string source;
    std::string dest;
    if (auto error = Attempt([&] {
            source = FileSystem::ResolveDiskPath(sourcePath);
            dest = FileSystem::ResolveDiskPath(destPath);
            CreateParentDirectory(dest);
            Core::Lzma::Decode(source, dest, MAX_UNCOMPRESSED_SIZE);
        }))
        co_await FatalError(
            Format("解压lzma文件失败. sourcePath={0}, destPath={1}, error={2}", source, dest, *error),
            "解压文件失败.");
    co_await NextFrame{};
}

// Unpacks the archive into destPath, creating the listed directories first and then writing one
// file per frame. The progress callback may be empty.
Engine::Task Prepare::Unzip(std::string sourcePath, std::string destPath, ProgressCallback onProgress) {
    std::string source = FileSystem::ResolveDiskPath(sourcePath);
    std::string dest = FileSystem::ResolveDiskPath(destPath);
    // Emptied first, so nothing left by an earlier attempt at this patch is copied in with it.
    co_await CheckAndCreateDirectory(dest, true);

    std::shared_ptr<ZipFile> archive = ZipFile::OpenRead(source);

    std::string error;
    std::string failedFile;
    // Every name is checked before anything is written, so a hostile archive writes nothing at all.
    for (const auto& entry : archive->FileEntries()) {
        if (!ZipFile::IsSafeEntryName(entry->Name())) {
            failedFile = entry->Name();
            error = "the entry's name leaves the target directory";
            break;
        }
    }
    if (!failedFile.empty())
        co_await FatalError(Format("解压zip文件失败. sourcePath={0}, destPath={1}, file={2}, error={3}",
                                   source, dest, failedFile, error),
                            "解压文件失败.");

    if (auto failure = Attempt([&] {
            for (const auto& directory : archive->DirectoryEntries()) {
                std::string target = PathUtil::Combine(dest, directory->Name());
                if (!directory->Name().empty() && !std::filesystem::is_directory(target))
                    PathUtil::CreateDirectory(target);
            }
        }))
        co_await FatalError(Format("解压zip文件失败. 预创建目录失败. sourcePath={0}, destPath={1}, error={2}",
                                   source, dest, *failure),
                            "解压文件失败.");
    co_await NextFrame{};

    // The archive is a local of the coroutine, so it stays open and its entries stay valid across
    // the awaits below.
    const auto& files = archive->FileEntries();
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& entry = files[i];
        if (auto failure = Attempt([&] {
                std::string target = PathUtil::Combine(dest, entry->Name());
                // The archive need not list a directory for every file it holds, so the parent is
                // made here when it is missing.
                CreateParentDirectory(target);
                auto in = archive->GetReadStream(entry);
                ReplacingFile out(target);
                // The entry is copied in pieces of BUFFER's size, so a large file is not held in
                // memory. A read of 0 marks its end.
                for (size_t n; (n = Runtime::CheckNotNull(in).Read(BUFFER.data(), BUFFER.size())) > 0;)
                    out.Write(BUFFER.data(), n);
                // Reached only when every read and write of the entry has succeeded; a failure
                // leaves the block before the commit.
                out.Commit();
                in->Close();
            }))
            co_await FatalError(Format("解压zip文件失败. sourcePath={0}, destPath={1}, file={2}, error={3}",
                                       source, dest, entry->Name(), *failure),
                                "解压文件失败.");
        co_await NextFrame{};
        // An archive without files does not enter the loop, so the division has no zero divisor.
        if (onProgress)
            onProgress(static_cast<float>(i) / static_cast<float>(files.size()));
    }
}

// Merges a patch's asset configuration into the installed one. Bundles are merged by name, with
// the patch's entry winning, while the asset table is replaced whole by the patch's, which must
// therefore list every asset and not just the changed ones. Bundles that no asset needs any more
// are then dropped. With a, b and c installed, a patch that adds d, and assets that use b and d
// where d depends on a, only c is removed.
void Prepare::MergeAssetConfig(const std::string& sourcePath, const std::string& destPath) {
    // When a bundle table exists this pointer shares it, so the changes below act on the loaded
    // configuration itself.
    Runtime::DictionaryPtr bundles =
        AssetConfig::Bundles() ? AssetConfig::Bundles() : AssetConfig::CreateBundles();
    auto patch = Json::LoadFromFile<Dbase>(FileSystem::ResolveDiskPath(sourcePath));
    if (!patch)
        throw Runtime::Exception(
            Runtime::Format("The patch's asset configuration is empty. path={0}", sourcePath),
            Runtime::ExceptionKind::Format);
    Runtime::DictionaryPtr patchBundles;
    Runtime::DictionaryPtr patchAssets;
    AssetConfig::Parse(*patch, patchBundles, patchAssets);

    patchBundles->ForEach([&](const Runtime::Value&, const Runtime::Value& value) {
        auto bundle = value.As<std::shared_ptr<AssetConfig::Bundle>>();
        bundles->Set(Runtime::Value(bundle->Name.value_or("")), value);
    });
    // Starts with every bundle name, old and new; whatever the assets account for is struck out,
    // and the rest is unused.
    std::set<std::string> leftover;
    bundles->ForEach(
        [&](const Runtime::Value& key, const Runtime::Value&) { leftover.insert(key.As<std::string>()); });
    patchAssets->ForEach([&](const Runtime::Value&, const Runtime::Value& bundleName) {
        auto bundle = bundles->Get(bundleName).As<std::shared_ptr<AssetConfig::Bundle>>();
        leftover.erase(bundle->Name.value_or(""));
        // A bundle is also kept when it is listed in the Depends of one that holds an asset. The
        // Depends of those listed bundles are not followed further.
        for (const auto& depend : bundle->Depends)
            leftover.erase(depend.value_or(""));
    });
    // Removal works from the separate set, so the table is not changed while it is being
    // enumerated.
    for (const auto& name : leftover)
        bundles->Remove(Runtime::Value(name));
    AssetConfig::SetBundles(bundles);
    AssetConfig::SetAssets(patchAssets);
    AssetConfig::Save(FileSystem::ResolveDiskPath(destPath));
}

} // namespace Orrin
