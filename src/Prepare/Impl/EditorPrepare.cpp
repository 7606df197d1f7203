/*
 * Completes its start-up task at once, without awaiting any step.
 */
#include "Prepare/Impl/EditorPrepare.h"

ORRIN_DEFINE_OBJECT_TYPE(Orrin::EditorPrepare, "EditorPrepare", Orrin::Prepare)

namespace Orrin {

Engine::Task EditorPrepare::Run() {
    co_return;
}

} // namespace Orrin
