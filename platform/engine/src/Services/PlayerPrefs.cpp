/*
 * Stores small settings by key in memory and keeps them in a JSON file under the persistent data
 * path. The file is read on the first access; writes and deletions change only the map and mark it
 * dirty until Save writes everything out. Save goes through a temporary file and a rename, so a
 * failed write leaves the previous settings in place.
 */
#include "Engine/Services/PlayerPrefs.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <variant>

namespace Engine {

// An instance holds nothing; scripts make one only to have an object of the type.
ORRIN_DEFINE_OBJECT_TYPE(PlayerPrefs, "PlayerPrefs", Runtime::Object)

namespace {

using Stored = std::variant<int, float, std::string>;

struct PrefsState {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Stored, std::less<>> values;
    bool loaded = false;
    bool dirty = false;
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

// Owns one descriptor and closes it on scope exit, also when an exception passes through. Copying
// is disabled because two owners would close it twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    bool Close() {
        // Forgets the descriptor before closing, so the destructor does not close it again even if
        // this close fails.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads errno, so call it directly after the failing call.
[[noreturn]] void ThrowIO(const std::string& what) {
    throw Runtime::Exception("PlayerPrefs: " + what + ": " + std::strerror(errno),
                             Runtime::ExceptionKind::IO);
}

void Load() {
    auto& s = S();
    if (s.loaded)
        return;
    // Set before reading, so a missing or unreadable file is not tried again on every access; only
    // Reload allows another read.
    s.loaded = true;
    s.values.clear();
    if (Application::get_persistentDataPath().empty())
        return;
    std::ifstream in(PlayerPrefs::FilePath(), std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(text.str());
        // The tag tells the stored type, so {"int": 3} comes back as an int. An entry with none of
        // the three tags is skipped.
        for (auto& [key, entry] : doc.at("values").items()) {
            if (entry.contains("int"))
                s.values[key] = entry["int"].get<int>();
            else if (entry.contains("float"))
                s.values[key] = entry["float"].get<float>();
            else if (entry.contains("string"))
                s.values[key] = entry["string"].get<std::string>();
        }
    } catch (const std::exception& e) {
        // Drops entries read before the error, so a damaged file gives no settings instead of some
        // of them.
        s.values.clear();
        Debug::LogWarning(std::string("PlayerPrefs: the settings file is unreadable and was ignored: ") +
                          e.what());
    }
}

// A missing key and a value of another type both give nothing. There is no conversion: GetInt on a
// key stored with SetFloat returns the default.
template <class T> std::optional<T> Read(std::string_view key) {
    Load();
    auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second))
        return *v;
    return std::nullopt;
}

void Write(std::string_view key, Stored value) {
    // Loading has to come first, because a later first Load would clear the map and lose this
    // value.
    Load();
    // Replaces the type along with the value, so SetString on an int key makes it a string.
    S().values.insert_or_assign(std::string(key), std::move(value));
    S().dirty = true;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key).value_or(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key).value_or(std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Load();
    return S().values.find(key) != S().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Load();
    auto& values = S().values;
    auto it = values.find(key);
    // Deleting a missing key does not mark the store dirty, which spares a needless save.
    if (it != values.end()) {
        values.erase(it);
        S().dirty = true;
    }
}

void PlayerPrefs::DeleteAll() {
    // Marks the store as loaded, so a later access does not bring the old file's values back.
    Load();
    S().values.clear();
    S().dirty = true;
}

std::string PlayerPrefs::FilePath() {
    return Application::get_persistentDataPath() + "/playerprefs.json";
}

void PlayerPrefs::Save() {
    Load();
    if (Application::get_persistentDataPath().empty()) {
        throw Runtime::Exception("PlayerPrefs cannot be saved: the persistent data path is not set.",
                                 Runtime::ExceptionKind::InvalidOperation);
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The map is sorted, so the same settings give the same text whatever order they were set in.
    for (const auto& [key, value] : S().values) {
        nlohmann::ordered_json entry;
        if (auto* i = std::get_if<int>(&value))
            entry["int"] = *i;
        else if (auto* f = std::get_if<float>(&value))
            entry["float"] = *f;
        else
            entry["string"] = std::get<std::string>(value);
        values[key] = std::move(entry);
    }
    nlohmann::ordered_json doc;
    doc["values"] = std::move(values);
    std::string text = doc.dump(2);

    std::string path = FilePath();
    std::string temporary = path + ".tmp";
    {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0)
            ThrowIO("cannot create " + temporary);
        size_t written = 0;
        // One write may take only part of the text: if 60 of 100 bytes go out, the next call
        // starts at 60 with 40 left. A call interrupted by a signal is repeated.
        while (written < text.size()) {
            ssize_t n = ::write(fd.get(), text.data() + written, text.size() - written);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                ThrowIO("cannot write " + temporary);
            }
            written += static_cast<size_t>(n);
        }
        // Flushes the content before the rename, so that after a crash the real name does not
        // point to unwritten data.
        if (::fsync(fd.get()) != 0)
            ThrowIO("cannot flush " + temporary);
        if (!fd.Close())
            ThrowIO("cannot close " + temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may change errno, so the rename's error is kept for the message.
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowIO("cannot replace " + path);
    }
    // Reached only on success; after a failure the store stays dirty and SaveIfPossible tries
    // again.
    S().dirty = false;
}

// Does nothing without changes or a data path, but errors from Save still reach the caller.
void PlayerPrefs::SaveIfPossible() {
    if (S().dirty && !Application::get_persistentDataPath().empty())
        Save();
}

// Discards unsaved changes; the next access reads the file again.
void PlayerPrefs::Reload() {
    S() = PrefsState();
}

} // namespace Engine
