/*
 * Packs a folder into a zip archive that AssetStore can open as a bundle. Pack lists the folder's
 * files, takes its bundle.json or generates a manifest from the file names, and writes everything
 * through a small owner of the libzip handle. File contents stay in memory until the archive is
 * closed. The result is written under a temporary name and renamed last, so a failure while
 * writing leaves an existing bundle as it was.
 */
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Assets/AssetStore.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Engine {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Runtime::Exception("Cannot read " + path.string(), Runtime::ExceptionKind::IO);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Owns the libzip handle until Close succeeds. Any earlier exit, such as an exception from Add,
// makes the destructor discard the pending changes instead of writing a partial archive.
class ZipWriter {
public:
    explicit ZipWriter(const std::string& path) : path_(path) {
        int error = 0;
        archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive_)
            throw Runtime::Exception("Cannot create " + path, Runtime::ExceptionKind::IO);
    }
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ~ZipWriter() {
        if (archive_)
            zip_discard(archive_);
    }

    // The data must outlive Close, when libzip reads it.
    void Add(const std::string& name, const std::string& data) {
        zip_source_t* source = zip_source_buffer(archive_, data.data(), data.size(), 0);
        if (!source ||
            zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes over the source only when it succeeds, so after a failure it must
            // be freed here.
            if (source)
                zip_source_free(source);
            throw Runtime::Exception("Cannot add " + name + " to " + path_ + ": " + zip_strerror(archive_),
                                     Runtime::ExceptionKind::IO);
        }
    }

    void Close() {
        if (zip_close(archive_) != 0)
            throw Runtime::Exception("Cannot write " + path_ + ": " + zip_strerror(archive_),
                                     Runtime::ExceptionKind::IO);
        // zip_close frees the handle on success, so it is cleared to keep the destructor off it.
        // After a failed close the handle is still valid, both for the error text and for the
        // discard.
        archive_ = nullptr;
    }

private:
    zip_t* archive_;
    std::string path_;
};

} // namespace

void AssetBundleBuilder::Pack(const std::string& folder, const std::string& bundlePath,
                              const std::string& name) {
    fs::path root(folder);
    if (!fs::is_directory(root))
        throw Runtime::Exception("Not a folder: " + folder, Runtime::ExceptionKind::DirectoryNotFound);

    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file())
            continue;
        // Paths are stored relative to the folder with forward slashes, the form the store
        // accepts: "art/ui/a.txt" packed from "art" becomes "ui/a.txt".
        std::string relative = fs::relative(item.path(), root).generic_string();
        AssetStore::CheckRelativePath(relative);
        files.push_back(relative);
    }
    // Directory iteration has no defined order; sorting gives the same files the same order in
    // every run.
    std::sort(files.begin(), files.end());

    nlohmann::ordered_json manifest;
    // Only a bundle.json directly in the folder counts as the manifest. One in a subfolder has a
    // longer relative path and is packed like other files.
    bool hasManifest = std::find(files.begin(), files.end(), "bundle.json") != files.end();
    if (hasManifest) {
        try {
            manifest = nlohmann::ordered_json::parse(ReadAll(root / "bundle.json"));
        } catch (const nlohmann::json::exception& e) {
            throw Runtime::Exception("Bad bundle.json in " + folder + ": " + e.what(),
                                     Runtime::ExceptionKind::Argument);
        }
        if (!name.empty())
            manifest["name"] = name;
    } else {
        manifest["name"] = name.empty() ? root.filename().string() : name;
        nlohmann::ordered_json assets = nlohmann::ordered_json::object();
        // Each file becomes an asset keyed by its own path: "ui/menu.prefab.json" is typed
        // GameObject and "notes.txt" TextAsset. Other kinds need a bundle.json in the folder.
        for (const auto& file : files)
            assets[file] = {{"type", EndsWith(file, ".prefab.json") ? "GameObject" : "TextAsset"},
                            {"file", file}};
        manifest["assets"] = std::move(assets);
    }

    // A deque leaves existing elements in place as it grows, whereas a vector could move the
    // strings that libzip still points to.
    std::deque<std::string> contents;
    std::string temporary = bundlePath + ".tmp";
    {
        ZipWriter writer(temporary);
        contents.push_back(manifest.dump(2));
        writer.Add("bundle.json", contents.back());
        for (const auto& file : files) {
            if (file == "bundle.json")
                continue;
            contents.push_back(ReadAll(root / file));
            writer.Add(file, contents.back());
        }
        writer.Close();
    }
    std::error_code ec;
    fs::rename(temporary, bundlePath, ec);
    if (ec) {
        fs::remove(temporary);
        throw Runtime::Exception("Cannot replace " + bundlePath + ": " + ec.message(),
                                 Runtime::ExceptionKind::IO);
    }
}

} // namespace Engine
