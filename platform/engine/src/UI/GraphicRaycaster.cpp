/*
 * Finds the graphics of one canvas under the pointer and appends them to the results, the last
 * drawn first. Raycast takes candidates from Graphic, keeps those that pass the exact test and
 * belong to this canvas, orders them by draw depth and fills in a result for each. Without a
 * camera, screen and world positions coincide and the distance is 0; with one, both are worked out
 * from the camera. The priorities feed the comparison that EventSystem makes between raycasters.
 */
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"

#include <algorithm>

namespace Engine {

std::vector<const Runtime::Type*> GraphicRaycaster::RequiredComponents() {
    return {&Canvas::StaticType()};
}

std::shared_ptr<Canvas> GraphicRaycaster::CanvasOf() const {
    if (!GetOwner())
        return nullptr;
    return GetComponent<Canvas>();
}

// Null means that screen points serve as world points. This holds for overlay canvases and for a
// screen-space camera canvas with no camera set. A world-space canvas without its own camera takes
// the main one.
std::shared_ptr<Camera> GraphicRaycaster::get_eventCamera() const {
    auto canvas = CanvasOf();
    if (!canvas || canvas->get_renderMode() == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    if (canvas->get_renderMode() == RenderMode::ScreenSpaceCamera && !canvas->get_worldCamera())
        return nullptr;
    return canvas->get_worldCamera() ? canvas->get_worldCamera() : Camera::get_main();
}

// Overlay canvases have no camera depth to compare, so their sorting order becomes the priority;
// other canvases keep the base value.
int GraphicRaycaster::get_sortOrderPriority() const {
    auto canvas = CanvasOf();
    if (canvas && canvas->get_renderMode() == RenderMode::ScreenSpaceOverlay)
        return canvas->get_sortingOrder();
    return BaseRaycaster::get_sortOrderPriority();
}

int GraphicRaycaster::get_renderOrderPriority() const {
    auto canvas = CanvasOf();
    // The render order comes from the root canvas, so canvases nested under the same root tie here
    // and are told apart by later keys.
    if (canvas && canvas->get_renderMode() == RenderMode::ScreenSpaceOverlay)
        return canvas->get_rootCanvas()->get_renderOrder();
    return BaseRaycaster::get_renderOrderPriority();
}

void GraphicRaycaster::Raycast(const std::shared_ptr<PointerEventData>& eventData,
                               std::vector<RaycastResult>& resultAppendList) {
    const auto& data = Runtime::CheckNotNull(eventData);
    auto canvas = CanvasOf();
    if (!canvas || !get_isActiveAndEnabled())
        return;
    auto camera = get_eventCamera();
    const Vector2 point = data.position;

    // On an overlay canvas the graphics' world boxes leave few to test; the canvas a graphic belongs to
    // and its depth only for hits.
    std::vector<Graphic*> near;
    if (!camera)
        Graphic::ActiveGraphicsNear(point, near);
    // Seen through a camera, world boxes do not match screen pixels, so every active graphic gets
    // the exact test.
    const auto& candidates = camera ? Graphic::ActiveGraphics() : near;
    std::vector<std::pair<const Graphic*, int>> hits;
    for (Graphic* graphic : candidates) {
        if (!graphic->get_raycastTarget() || !graphic->Raycast(point, camera))
            continue;
        // A graphic belongs to its nearest canvas; those under a nested canvas are left to a
        // raycaster there. The -1 is a placeholder that Depths overwrites.
        if (graphic->get_canvas() == canvas)
            hits.emplace_back(graphic, -1);
    }
    Graphic::Depths(*canvas, hits);
    // A negative depth means the canvas has no place for the graphic in its draw order.
    std::erase_if(hits, [](const auto& hit) { return hit.second < 0; });
    // What is drawn later lies on top: depths 2, 7, 4 come out as 7, 4, 2.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });

    auto self = std::static_pointer_cast<BaseRaycaster>(shared_from_this());
    for (const auto& hit : hits) {
        const auto& transform = hit.first->get_transform();
        Vector3 forward = transform->get_forward();
        float distance = 0;
        if (camera) {
            Vector3 toGraphic = transform->get_position() - camera->get_transform()->get_position();
            // The distance from the camera along its view direction to the graphic's plane. A
            // camera at z -10 looking along +z at a graphic at z 0 with the same forward gives 10
            // / 1 = 10. A negative value lies behind the camera and is skipped.
            distance = Vector3::Dot(forward, toGraphic) /
                       Vector3::Dot(forward, camera->get_transform()->get_forward());
            if (distance < 0)
                continue;
            // A graphic whose forward does not point the camera's way is seen from behind or
            // edge-on.
            if (ignoreReversedGraphics_ && Vector3::Dot(camera->get_transform()->get_forward(), forward) <= 0)
                continue;
        }
        RaycastResult result;
        result.gameObject = hit.first->get_gameObject();
        result.module = self;
        result.distance = distance;
        result.screenPosition = point;
        result.displayIndex = data.displayIndex;
        // The list is shared by all raycasters, so the index keeps counting across them and
        // settles the last ties in EventSystem.
        result.index = static_cast<float>(resultAppendList.size());
        result.depth = hit.second;
        result.sortingLayer = canvas->get_sortingLayerID();
        result.sortingOrder = canvas->get_sortingOrder();
        // A graphic faces against its forward axis, towards the viewer.
        result.worldNormal = -forward;
        result.worldPosition = camera ? camera->ScreenToWorldPoint({point.x, point.y, distance})
                                      : Vector3(point.x, point.y, transform->get_position().z);
        resultAppendList.push_back(std::move(result));
    }
}

} // namespace Engine
