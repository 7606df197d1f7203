/*
 * Carries Lua-text between strings and disk: saving builds the whole text before the file is
 * touched, and loading decodes the raw bytes to text first.
 */
#include "Foundation/External/LuaFile/LuaFile.h"

#include "Foundation/TextFile.h"

#include <span>

namespace Orrin {

void LuaFile::SaveToFile(const std::string& path, const Runtime::Value& value) {
    WriteText(path, SaveTo(value));
}

std::string LuaFile::ReadText(const std::string& path) {
    return TextFile::Decode(std::span<const uint8_t>(TextFile::ReadAllBytes(path)));
}

void LuaFile::WriteText(const std::string& path, const std::string& text) {
    TextFile::WriteAtomically(path, std::string_view(text));
}

} // namespace Orrin
