#include "Tween/Tween.h"

namespace Orrin {

void Tween::Init() {}
void Tween::Update(float) {}
void Tween::Shutdown() {}

} // namespace Orrin
