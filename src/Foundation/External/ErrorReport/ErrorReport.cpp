#include "Foundation/External/ErrorReport/ErrorReport.h"

namespace Orrin {

void ErrorReport::Init() {}

} // namespace Orrin
