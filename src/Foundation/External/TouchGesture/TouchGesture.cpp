#include "Foundation/External/TouchGesture/TouchGesture.h"

namespace Orrin {

void TouchGesture::Init() {}
void TouchGesture::Update() {}
void TouchGesture::Shutdown() {}

} // namespace Orrin
