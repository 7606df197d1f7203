/*
 * Checks that a known native entry point can be called with no framework running, and that an
 * unknown one throws at the call, with its name in the message.
 */
#include "Corlib/CorlibAPIs.h"

#include <gtest/gtest.h>

namespace {

struct Entries : Core::CorlibAPIs {
    static bool IsInit() { return nvkFrameworkIsInit() != 0; }
};

TEST(CorlibAPIsTest, EntryPointsResolveByNameInTheLibrary) {
    EXPECT_STREQ(Core::CorlibAPIs::CORELIB, "corlib");
    EXPECT_FALSE(Entries::IsInit());
}

TEST(CorlibAPIsTest, MissingEntryPointFailsTheCallWithItsName) {
    // Initialised at compile time, so the name cannot be looked up here.
    static constinit Core::CorlibEntry<int32_t(void)> missing{"nvkNoSuchEntryPoint"};
    try {
        missing();
        FAIL() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("nvkNoSuchEntryPoint"), std::string::npos);
    }
}

} // namespace
