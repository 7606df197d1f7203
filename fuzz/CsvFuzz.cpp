// The CSV reader over raw bytes (a byte-order mark selects the encoding), then the writer over its table.
#include "FuzzInput.h"

#include "Foundation/External/Csv/Csv.h"

using namespace Orrin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrrinFuzz::Refusable([&] {
        auto document = Csv::LoadFrom(OrrinFuzz::Bytes(data, size));
        Csv::SaveTo(document);
    });
    return 0;
}
