#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Camera;
class Graphic;
class Material;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI hierarchy. An overlay canvas lays its rectangles out in screen pixels; a camera or
// world canvas is seen through its world camera.
class Canvas : public Behaviour {
    ORRIN_OBJECT_TYPE(Canvas)

public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    static std::vector<const Runtime::Type*> RequiredComponents();
    static std::shared_ptr<Material> GetDefaultCanvasMaterial();
    // The default material for textures whose alpha comes from a separate alpha texture.
    static std::shared_ptr<Material> GetETC1SupportedCanvasMaterial();
    // Runs a canvas update now: the hooks that rebuild layouts and graphics, in the order they were added
    // (one that throws is logged and the others still run), then every enabled canvas takes the placement
    // of the canvas renderers below it.
    static void ForceUpdateCanvases();
    // A hook called at the start of every canvas update; the token removes it.
    static int AddWillRenderCanvases(std::function<void()> hook);
    static void RemoveWillRenderCanvases(int token);

    RenderMode get_renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode mode);
    const std::shared_ptr<Camera>& get_worldCamera() const { return worldCamera_; }
    void set_worldCamera(std::shared_ptr<Camera> camera) { worldCamera_ = std::move(camera); }
    float get_scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float value);
    float get_referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    float get_planeDistance() const { return planeDistance_; }
    void set_planeDistance(float value) { planeDistance_ = value; }
    bool get_pixelPerfect() const { return pixelPerfect_; }
    void set_pixelPerfect(bool value) { pixelPerfect_ = value; }
    bool get_overridePixelPerfect() const { return overridePixelPerfect_; }
    void set_overridePixelPerfect(bool value) { overridePixelPerfect_ = value; }
    bool get_overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool value) { overrideSorting_ = value; }
    // A nested canvas sorts with its root unless it overrides the sorting.
    int get_sortingOrder() const;
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    int get_sortingLayerID() const { return sortingLayerID_; }
    void set_sortingLayerID(int id) { sortingLayerID_ = id; }
    const std::string& get_sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int get_targetDisplay() const { return targetDisplay_; }
    void set_targetDisplay(int display) { targetDisplay_ = display; }
    float get_normalizedSortingGridSize() const { return normalizedSortingGridSize_; }
    void set_normalizedSortingGridSize(float value) { normalizedSortingGridSize_ = value; }
    bool get_vertexColorAlwaysGammaSpace() const { return vertexColorAlwaysGammaSpace_; }
    void set_vertexColorAlwaysGammaSpace(bool value) { vertexColorAlwaysGammaSpace_ = value; }

    // No canvas above it.
    bool get_isRootCanvas() const;
    // The top canvas of its hierarchy (itself when it is the root).
    std::shared_ptr<Canvas> get_rootCanvas() const;
    // Root canvases in the order they were enabled.
    int get_renderOrder() const;
    int get_cachedSortingLayerValue() const { return sortingLayerID_; }
    Rect get_pixelRect() const;
    Vector2 get_renderingDisplaySize() const;

    void RemapReferences(const ObjectRemap& remap) override;

    // A root canvas in screen space covers the screen: its rectangle is the screen's size divided by the
    // scale factor, centred on the screen (in front of its camera at the plane distance for a camera
    // canvas), and scaled so that one unit of its space is the scale factor in pixels. World canvases
    // keep the rectangle they were given.
    void DriveScreenRect();
    // Every enabled root canvas in screen space takes the screen's size; the frame loop calls this once
    // a frame before anything reads the pointer, so a resized screen is covered from the next frame.
    static void DriveScreenRects();
    // The graphic's place in this canvas's drawing order (a depth-first walk, parents before children, a
    // nested canvas left to itself), counting active and enabled graphics only; -1 when this canvas does
    // not draw it.
    int DrawOrderOf(const Graphic& graphic) const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    std::shared_ptr<Camera> worldCamera_;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    float planeDistance_ = 100;
    float normalizedSortingGridSize_ = 0.1f;
    bool pixelPerfect_ = false;
    bool overridePixelPerfect_ = false;
    bool overrideSorting_ = false;
    bool vertexColorAlwaysGammaSpace_ = false;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    std::string sortingLayerName_ = "Default";
    int targetDisplay_ = 0;
    // Every raycast hit asks for its place; the order is numbered once per change of the scene's structure.
    struct DrawOrder {
        DrawOrder() = default;
        // A copy draws other graphics, so it numbers its own.
        DrawOrder(const DrawOrder&) {}
        DrawOrder& operator=(const DrawOrder&) = delete;
        std::unordered_map<const Graphic*, int> numbers;
        std::uint64_t version = 0;
    };
    mutable DrawOrder drawOrder_;
};

} // namespace Engine
