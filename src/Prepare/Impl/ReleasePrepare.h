#pragma once

#include "Prepare/Prepare.h"

namespace Orrin {

// The process of a released game: install, configuration, server files and the patch chain.
class ReleasePrepare final : public Prepare {
    ORRIN_OBJECT_TYPE(ReleasePrepare)
public:
    using Prepare::Run;
    Engine::Task Run() override;
};

} // namespace Orrin
