#pragma once

namespace Orrin {

// One address's asset, loaded or loading.
class ResourceRequest {
public:
};

} // namespace Orrin
