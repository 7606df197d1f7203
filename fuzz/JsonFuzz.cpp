// The JSON reader into Dbase records, then typed reads of every member as the configuration loaders make
// them, and the writer over what was read.
#include "FuzzInput.h"

#include "Foundation/Dbase.h"
#include "Foundation/External/Json/Json.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"

#include <string>
#include <vector>

using namespace Orrin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto text = OrrinFuzz::Text(data, size);
    OrrinFuzz::Refusable([&] {
        auto record = Json::LoadFrom<Dbase>(text);
        if (!record)
            return;
        for (const auto& key : record->Keys()) {
            OrrinFuzz::Refusable([&] { record->Get<std::string>(key); });
            OrrinFuzz::Refusable([&] { record->Get<int32_t>(key); });
            OrrinFuzz::Refusable([&] { record->Get<float>(key); });
            OrrinFuzz::Refusable([&] { record->Get<bool>(key); });
            OrrinFuzz::Refusable([&] { record->Get<std::vector<std::string>>(key); });
            OrrinFuzz::Refusable([&] { record->Get<Runtime::DictionaryPtr>(key); });
        }
        Json::SaveTo(Runtime::Value::From(record), false);
    });
    OrrinFuzz::Refusable([&] { Json::LoadFrom<Runtime::Value>(text); });
    return 0;
}
