#include "LineMaterialBundle.h"

#include <gtest/gtest.h>

#include <memory>

namespace Orrin {
namespace {

// Every test here runs with the border's line material loadable, as after the host's start-up.
class LineMaterialEnvironment : public testing::Environment {
public:
    void SetUp() override { bundle_ = std::make_unique<LineMaterialBundle>(); }
    void TearDown() override { bundle_.reset(); }

private:
    std::unique_ptr<LineMaterialBundle> bundle_;
};

// The framework owns registered environments.
[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(std::make_unique<LineMaterialEnvironment>().release());

} // namespace
} // namespace Orrin
