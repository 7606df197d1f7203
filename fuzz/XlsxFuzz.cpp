// The xlsx reader over raw bytes: the zip container and everything in it as found.
#include "FuzzInput.h"

#include "Foundation/External/Excel/Excel.h"

using namespace Orrin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrrinFuzz::Refusable([&] { Excel::LoadFrom(OrrinFuzz::Bytes(data, size)); });
    return 0;
}
