/*
 * Defines the one-finger argument object's runtime type, with Runtime::Object as its base.
 */
#include "Foundation/External/TouchGesture/TouchGestureEventArgs.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TouchGestureEventArgs, "TouchGestureEventArgs", Runtime::Object)

} // namespace Orrin
