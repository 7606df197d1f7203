#pragma once

#include "Foundation/External/TouchGesture/TouchInput.h"

namespace Orrin {

// The engine's touches of the frame.
class MobileTouchInput final : public TouchInput {
public:
    std::vector<Engine::Touch> GetTouches() override;
};

} // namespace Orrin
