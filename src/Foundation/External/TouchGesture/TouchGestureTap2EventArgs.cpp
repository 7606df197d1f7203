/*
 * Defines the two-finger argument object's runtime type, with Runtime::Object as its base.
 */
#include "Foundation/External/TouchGesture/TouchGestureTap2EventArgs.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TouchGestureTap2EventArgs, "TouchGestureTap2EventArgs", Runtime::Object)

} // namespace Orrin
