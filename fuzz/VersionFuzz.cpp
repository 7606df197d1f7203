// The version file's check: the downloaded bytes read as the start-up process reads "version.json", and the
// chain from an installed version walked to "latest_version". The input's first line is the installed
// version, the rest the version file.
#include "FuzzInput.h"

#include "Config/AppConfig.h"
#include "Foundation/Dbase.h"
#include "Foundation/External/Json/Json.h"
#include "Prepare/Prepare.h"

#include <string>

using namespace Orrin;

namespace {

// The check needs a version record and nothing of a variant's step list.
class CheckOnly final : public Prepare {
public:
    explicit CheckOnly(std::shared_ptr<Dbase> versionDb) { versionDb_ = std::move(versionDb); }
    Engine::Task Run() override { co_return; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto parts = OrrinFuzz::Parts(OrrinFuzz::Text(data, size), "\n", 2);
    AppConfig::SetVersion(std::string(parts[0]));
    std::string_view file = parts.size() > 1 ? parts[1] : std::string_view();
    OrrinFuzz::Refusable([&] {
        auto record = Json::LoadFrom<Dbase>(file);
        if (!record)
            return;
        int64_t totalSize = 0;
        int64_t patchNum = 0;
        CheckOnly(record).CheckUpdate(totalSize, patchNum);
        Prepare::GetDiskSpaceDesc(totalSize);
    });
    return 0;
}
