#pragma once

#include "Foundation/Dbase.h"
#include "Foundation/External/Json/JsonReader.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orrin {

// Loads records, maps, arrays and plain values from JSON text, bytes or files, and saves any of them as
// text with the system's writer settings (see JsonWriter; minify false means pretty).
class Json {
public:
    Json() = delete;

    // T is Dbase (a top-level object as a record; null for "null"), Runtime::Dictionary, Runtime::Array,
    // Runtime::Value, or a plain kind read exactly. The text must start with its value: a byte-order
    // mark is an error.
    template <class T> static auto LoadFrom(std::string_view content);
    template <class T> static auto LoadFrom(std::span<const uint8_t> bytes) {
        return LoadFrom<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // The whole file at a disk path; a byte-order mark selects its encoding (UTF-8, UTF-16 or UTF-32) and
    // is dropped, otherwise the file is UTF-8.
    template <class T> static auto LoadFromFile(const std::string& path) {
        return LoadFrom<T>(ReadText(path));
    }

    static std::string SaveTo(const Runtime::Value& value, bool minify);
    // Writes UTF-8 without a byte-order mark to a temporary file beside the target, flushes it to the
    // device and renames it over the target, so a crash leaves the old file or the new one, never a torn one.
    static void SaveTo(const Runtime::Value& value, const std::string& path, bool minify);
    static std::vector<uint8_t> SaveToBytes(const Runtime::Value& value, bool minify);

    // The text of a file as UTF-8, its byte-order mark dropped.
    static std::string ReadText(const std::string& path);

private:
    [[noreturn]] static void ThrowWrongKind(const Runtime::Value& value, const char* target);
};

template <class T> auto Json::LoadFrom(std::string_view content) {
    if constexpr (std::is_same_v<T, Dbase>) {
        auto value = JsonReader::Read(content, JsonReader::TopLevel::Record);
        if (!value.IsNull() && !value.Is<DbasePtr>())
            ThrowWrongKind(value, "Dbase");
        return value.As<DbasePtr>();
    } else if constexpr (std::is_same_v<T, Runtime::Dictionary>) {
        auto value = JsonReader::Read(content, JsonReader::TopLevel::Any);
        if (!value.IsNull() && !value.Is<Runtime::DictionaryPtr>())
            ThrowWrongKind(value, "Dictionary<string,object>");
        return value.As<Runtime::DictionaryPtr>();
    } else if constexpr (std::is_same_v<T, Runtime::Array>) {
        auto value = JsonReader::Read(content, JsonReader::TopLevel::Any);
        if (!value.IsNull() && !value.Is<Runtime::ArrayPtr>())
            ThrowWrongKind(value, "object[]");
        return value.As<Runtime::ArrayPtr>();
    } else if constexpr (std::is_same_v<T, Runtime::Value>) {
        return JsonReader::Read(content, JsonReader::TopLevel::Any);
    } else {
        return JsonReader::Read(content, JsonReader::TopLevel::Any).template As<T>();
    }
}

} // namespace Orrin
