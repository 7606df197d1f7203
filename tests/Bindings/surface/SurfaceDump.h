#pragma once

#include <string>

namespace BindingTest {

// The script surface the live VM holds: every registered class and module with its entries, one per line,
// in the order they registered. Needs the framework started with every binding class registered.
std::string DumpSurface();

// Starts and stops the framework as the host does, over a fresh engine, for a dump outside a test.
void StartFramework();
void StopFramework();

} // namespace BindingTest
