/*
 * Runs the start-up steps strictly in order, each awaited to its end before the next one begins.
 */
#include "Prepare/Impl/ReleasePrepare.h"

ORRIN_DEFINE_OBJECT_TYPE(Orrin::ReleasePrepare, "ReleasePrepare", Orrin::Prepare)

namespace Orrin {

Engine::Task ReleasePrepare::Run() {
    co_await InitEnv();
    co_await LoadLocalAssetConfig();
    co_await LoadLocalAppConfig();
    co_await DownloadServerConfigFile();
    co_await DownloadVersionFile();
    co_await UpdatePatch();
}

} // namespace Orrin
