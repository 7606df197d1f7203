#include "Engine/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::set_alpha(float value) {
    alpha_ = std::clamp(value, 0.0f, 1.0f);
}

} // namespace Engine
