/*
 * Clamps positions to the screen size, read anew on each call; on a 1920 by 1080 screen (-5, 2000)
 * becomes (0, 1080).
 */
#include "Foundation/External/TouchGesture/TouchInput.h"

#include "Engine/Services/Screen.h"

#include <algorithm>

namespace Orrin {

Engine::Vector2 TouchInput::CorrectPosition(const Engine::Vector2& position) {
    const float width = static_cast<float>(Engine::Screen::get_width());
    const float height = static_cast<float>(Engine::Screen::get_height());
    return {std::clamp(position.x, 0.0f, width), std::clamp(position.y, 0.0f, height)};
}

} // namespace Orrin
