#pragma once

#include "Engine/UI/BaseRaycaster.h"

#include <memory>
#include <vector>

namespace Engine {

class Canvas;

// Finds the raycast-target graphics of its canvas under a screen point, topmost first. Graphics of a
// nested canvas belong to that canvas and its own raycaster.
class GraphicRaycaster : public BaseRaycaster {
    ORRIN_OBJECT_TYPE(GraphicRaycaster)

public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    static std::vector<const Runtime::Type*> RequiredComponents();

    bool get_ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void set_ignoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }
    int get_blockingMask() const { return blockingMask_; }
    void set_blockingMask(int mask) { blockingMask_ = mask; }

    void Raycast(const std::shared_ptr<PointerEventData>& eventData,
                 std::vector<RaycastResult>& resultAppendList) override;
    // The canvas's world camera for camera and world canvases; null for an overlay canvas.
    std::shared_ptr<Camera> get_eventCamera() const override;
    // The canvas's sorting order for an overlay canvas.
    int get_sortOrderPriority() const override;
    int get_renderOrderPriority() const override;

private:
    std::shared_ptr<Canvas> CanvasOf() const;

    bool ignoreReversedGraphics_ = true;
    int blockingMask_ = -1;
};

} // namespace Engine
