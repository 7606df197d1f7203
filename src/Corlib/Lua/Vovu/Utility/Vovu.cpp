#include "Corlib/Lua/Vovu/Utility/Vovu.h"

namespace Core {

// The binding classes join this list, in their registration order, as they are built.
void Vovu::Init() {}

} // namespace Core
