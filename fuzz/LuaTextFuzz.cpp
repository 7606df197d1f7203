// The Lua-text reader, untyped and typed: a record with nested containers and an enumeration, lists of
// records, and run-time directed reads of containers.
#include "FuzzInput.h"
#include "LuaTestTypes.h"

#include "Foundation/External/LuaFile/LuaFile.h"
#include "Foundation/External/LuaFile/LuaTextReader.h"
#include "Runtime/Type.h"

#include <map>
#include <string>
#include <vector>

using namespace Orrin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LuaTextReader::RegisterEnum<LuaTest::Fruit>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(OrrinFuzz::Text(data, size));
    OrrinFuzz::Refusable([&] { LuaFile::LoadFrom(text); });
    OrrinFuzz::Refusable([&] { LuaFile::LoadFrom<LuaTest::Item>(text); });
    OrrinFuzz::Refusable([&] { LuaFile::LoadFrom<std::vector<LuaTest::Item>>(text); });
    OrrinFuzz::Refusable([&] { LuaFile::LoadFrom<std::map<std::string, std::vector<int32_t>>>(text); });
    OrrinFuzz::Refusable([&] {
        LuaFile::LoadFrom(
            text, Runtime::Type::DictionaryOf(Runtime::TypeOf<int64_t>(),
                                              Runtime::Type::ListOf(Runtime::TypeOf<LuaTest::Fruit>())));
    });
    return 0;
}
