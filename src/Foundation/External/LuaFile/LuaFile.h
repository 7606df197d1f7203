#pragma once

#include "Foundation/External/LuaFile/LuaTextReader.h"
#include "Foundation/External/LuaFile/LuaTextWriter.h"
#include "Runtime/Value.h"

#include <string>

namespace Orrin {

// Lua-text to and from strings and files; paths are disk paths.
class LuaFile {
public:
    static std::string SaveTo(const Runtime::Value& value) { return LuaTextWriter().Write(value); }
    template <class T> static std::string SaveTo(const T& value) { return LuaTextWriter().Write(value); }

    // Replaces the file's whole content (UTF-8, no byte-order mark) through a temporary file beside it, so a
    // refused value or a crash leaves the old file in place.
    static void SaveToFile(const std::string& path, const Runtime::Value& value);
    template <class T> static void SaveToFile(const std::string& path, const T& value) {
        WriteText(path, SaveTo(value));
    }

    static Runtime::Value LoadFrom(std::string content) { return LuaTextReader(std::move(content)).Read(); }
    template <class T> static T LoadFrom(std::string content) {
        return LuaTextReader(std::move(content)).Read<T>();
    }
    static Runtime::Value LoadFrom(std::string content, const Runtime::Type& type) {
        return LuaTextReader(std::move(content)).Read(type);
    }

    // UTF-8 unless the file starts with a byte-order mark.
    static Runtime::Value LoadFromFile(const std::string& path) { return LoadFrom(ReadText(path)); }
    template <class T> static T LoadFromFile(const std::string& path) { return LoadFrom<T>(ReadText(path)); }

private:
    static std::string ReadText(const std::string& path);
    static void WriteText(const std::string& path, const std::string& text);
};

} // namespace Orrin
