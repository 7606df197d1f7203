#pragma once

#include "Prepare/Prepare.h"

namespace Orrin {

// The process inside the editor, where the tree is the project's own: no step runs.
class EditorPrepare final : public Prepare {
    ORRIN_OBJECT_TYPE(EditorPrepare)
public:
    using Prepare::Run;
    Engine::Task Run() override;
};

} // namespace Orrin
