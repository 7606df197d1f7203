#pragma once

namespace Engine {

// The stages of a canvas update, in the order they run: the layout passes, then the graphic passes before
// rendering. Components that rebuild themselves are told which stage is running.
enum class CanvasUpdate {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
};

} // namespace Engine
