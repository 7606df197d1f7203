/*
 * Takes the engine's touches and changes nothing but their positions, which are clamped to the
 * screen.
 */
#include "Foundation/External/TouchGesture/MobileTouchInput.h"

#include "Engine/Services/Input.h"

namespace Orrin {

std::vector<Engine::Touch> MobileTouchInput::GetTouches() {
    std::vector<Engine::Touch> touches = Engine::Input::get_touches();
    for (auto& touch : touches)
        touch.position = CorrectPosition(touch.position);
    return touches;
}

} // namespace Orrin
