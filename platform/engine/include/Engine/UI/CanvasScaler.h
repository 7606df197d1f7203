#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class Canvas;

// Sets the scale of the canvas on its object: a constant pixel size, a size that follows the screen's
// against a reference resolution, or a constant physical size from the screen's density. It works on a
// root canvas only, when it is enabled and then every frame; a world-space canvas takes the dynamic
// pixels per unit as its scale. Disabled, it leaves the canvas at scale 1 and 100 pixels per unit.
class CanvasScaler : public UIBehaviour {
    ORRIN_OBJECT_TYPE(CanvasScaler)

public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    static std::vector<const Runtime::Type*> RequiredComponents();

    // A mode outside the enumeration is kept and scales nothing.
    ScaleMode get_uiScaleMode() const { return uiScaleMode_; }
    void set_uiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float get_referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    // Never below 0.01: a canvas of scale 0 would map every point to one.
    float get_scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float value);
    const Vector2& get_referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(const Vector2& value) { referenceResolution_ = value; }
    ScreenMatchMode get_screenMatchMode() const { return screenMatchMode_; }
    void set_screenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 matches the width, 1 the height, and between them a blend of the two in log space.
    float get_matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void set_matchWidthOrHeight(float value) { matchWidthOrHeight_ = value; }
    Unit get_physicalUnit() const { return physicalUnit_; }
    void set_physicalUnit(Unit unit) { physicalUnit_ = unit; }
    // The density assumed when the screen reports none.
    float get_fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void set_fallbackScreenDPI(float value) { fallbackScreenDPI_ = value; }
    float get_defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void set_defaultSpriteDPI(float value) { defaultSpriteDPI_ = value; }
    float get_dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
    void set_dynamicPixelsPerUnit(float value) { dynamicPixelsPerUnit_ = value; }

    // Sets the canvas's scale and pixels per unit from the settings now.
    void Handle();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<Canvas> RootCanvasHere() const;
    void Apply(Canvas& canvas, float scale, float pixelsPerUnit) const;

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit_ = 100;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96;
    float defaultSpriteDPI_ = 96;
    float dynamicPixelsPerUnit_ = 1;
};

} // namespace Engine
