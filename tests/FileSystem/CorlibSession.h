#pragma once

#include "Corlib/Corlib.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"

namespace OrrinTest {

// The native framework running for the length of a test: mounts and the LZMA codec live in it.
class CorlibSession {
public:
    CorlibSession() { Core::Corlib::Init(&Core::Vovu::Register); }
    ~CorlibSession() { Core::Corlib::Shutdown(); }
    CorlibSession(const CorlibSession&) = delete;
    CorlibSession& operator=(const CorlibSession&) = delete;
};

} // namespace OrrinTest
