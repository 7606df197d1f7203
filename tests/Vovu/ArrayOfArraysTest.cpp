/*
 * Runs a Lua script that builds an array of arrays and checks how its elements are stored, found
 * and refused. SetUp starts the game thread queue before Corlib, and TearDown stops the two in the
 * opposite order. The asserts in the script do the checking, and Script turns a raised error into
 * a failure of the test.
 */
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include <gtest/gtest.h>

#include <string>

using namespace Core;

namespace {

class ArrayOfArraysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orrin::GameThreadQueue::Init();
        Corlib::Init(&Core::Vovu::Register);
    }
    void TearDown() override {
        if (Corlib::IsInitialized())
            Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }

    // Runs a script whose asserts carry their own messages; a failed one fails the test with its text.
    static void Script(const std::string& source) {
        std::string failure;
        auto id =
            Orrin::Diagnostics::AddLogMessageListener([&](Orrin::LogLevel level, const std::string& text) {
                if (level == Orrin::LogLevel::Error)
                    failure += text;
            });
        bool ok = Lua::ExecuteTextInternal(source, "test");
        // The listener refers to the local string failure, so it has to be gone before this
        // function returns.
        Orrin::Diagnostics::RemoveLogMessageListener(id);
        EXPECT_TRUE(ok) << failure;
    }
};

} // namespace

// An array whose element type is the array base is itself an "Array", and so are the arrays it holds.
TEST_F(ArrayOfArraysTest, AnArrayOfArraysIsCreatedFilledAndReadBackFromScripts) {
    // With Array.__id as the element type, grid takes arrays of different element types: row holds
    // integers and grid[1] holds strings. The write grid[1][0] = "x" goes through an element that
    // was just read, and the later read sees it, so reading an element does not copy the array.
    Script(R"(
        local grid = Array.New(Array.__id, 2)
        assert(grid.__type == "Array", "the array of arrays is an Array")
        assert(grid.Length == 2 and grid[0] == nil and grid[1] == nil, "its elements start as nil")

        local row = Array.New(6, 3)
        row[1] = 7
        grid[0] = row
        grid[1] = Array.New(14, 1)
        grid[1][0] = "x"

        assert(grid[0].__type == "Array" and grid[0] == row, "an element reads back as the same Array")
        assert(grid[0].Length == 3 and grid[0][1] == 7)
        assert(grid[1][0] == "x")
        assert(grid:IndexOf(row) == 0 and grid:IndexOf(Array.New(6, 3)) == -1)

        local ok = pcall(function() grid[0] = Object.New() end)
        assert(not ok, "an element that is no array is refused")
        assert(grid[0] == row, "a refused element leaves the array unchanged")

        local nested = Array.New(Array.__id, 1)
        nested[0] = grid
        assert(nested[0][0][1] == 7, "arrays of arrays nest")
    )");
}
