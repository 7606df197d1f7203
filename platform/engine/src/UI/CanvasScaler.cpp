/*
 * Computes a scale factor and a reference pixels-per-unit value for the root canvas on the same
 * object and writes both to it. Enabling and each update run Handle, which looks at the canvas
 * render mode first and the scale mode second, then hands its result to Apply. No result is
 * cached, so a changed setting or screen size takes effect at the next Handle. Disabling writes 1
 * and 100 over the computed values.
 */
#include "Engine/UI/CanvasScaler.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// Dots per inch of each unit: what a density is divided by to give pixels per unit.
std::optional<float> DotsPerUnit(CanvasScaler::Unit unit) {
    switch (unit) {
    case CanvasScaler::Unit::Centimeters:
        return 2.54f;
    case CanvasScaler::Unit::Millimeters:
        return 25.4f;
    case CanvasScaler::Unit::Inches:
        return 1.0f;
    case CanvasScaler::Unit::Points:
        return 72.0f;
    case CanvasScaler::Unit::Picas:
        return 6.0f;
    }
    return std::nullopt;
}

} // namespace

std::vector<const Runtime::Type*> CanvasScaler::RequiredComponents() {
    return {&Canvas::StaticType()};
}

void CanvasScaler::set_scaleFactor(float value) {
    // The floor keeps the factor positive: 0 and -3 both become 0.01. NaN becomes 0.01 too,
    // because std::max returns its first argument when the comparison is false.
    scaleFactor_ = std::max(0.01f, value);
}

std::shared_ptr<Canvas> CanvasScaler::RootCanvasHere() const {
    if (!GetOwner())
        return nullptr;
    auto canvas = GetComponent<Canvas>();
    // A nested canvas counts as no canvas here, so Handle leaves it untouched.
    return canvas && canvas->get_isRootCanvas() ? canvas : nullptr;
}

void CanvasScaler::Apply(Canvas& canvas, float scale, float pixelsPerUnit) const {
    canvas.set_scaleFactor(scale);
    canvas.set_referencePixelsPerUnit(pixelsPerUnit);
}

void CanvasScaler::Handle() {
    auto canvas = RootCanvasHere();
    if (!canvas)
        return;
    // In world space the screen size and the scale mode play no part.
    if (canvas->get_renderMode() == RenderMode::WorldSpace) {
        Apply(*canvas, dynamicPixelsPerUnit_, referencePixelsPerUnit_);
        return;
    }
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
        Apply(*canvas, scaleFactor_, referencePixelsPerUnit_);
        return;
    case ScaleMode::ScaleWithScreenSize: {
        // A degenerate screen or reference has no ratio; the canvas keeps its scale.
        const float width = static_cast<float>(Screen::get_width());
        const float height = static_cast<float>(Screen::get_height());
        if (width <= 0 || height <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0)
            return;
        const float byWidth = width / referenceResolution_.x;
        const float byHeight = height / referenceResolution_.y;
        float scale = 0;
        switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // Blending in log space keeps a half-way match symmetric: twice the width and half the height
            // gives scale 1.
            scale = std::exp2(Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight_));
            break;
        case ScreenMatchMode::Expand:
            // The smaller ratio wins here and the larger one under Shrink. A 1920 by 1080 screen
            // against an 800 by 600 reference gives ratios 2.4 and 1.8, so Expand scales by 1.8
            // and Shrink by 2.4.
            scale = std::min(byWidth, byHeight);
            break;
        case ScreenMatchMode::Shrink:
            scale = std::max(byWidth, byHeight);
            break;
        default:
            return;
        }
        Apply(*canvas, scale, referencePixelsPerUnit_);
        return;
    }
    case ScaleMode::ConstantPhysicalSize: {
        auto perUnit = DotsPerUnit(physicalUnit_);
        float dpi = Screen::get_dpi();
        if (dpi <= 0)
            dpi = fallbackScreenDPI_;
        if (!perUnit || dpi <= 0 || defaultSpriteDPI_ <= 0)
            return;
        // With points at 96 dpi the scale is 96 / 72, about 1.33. A reference of 100 and a sprite
        // density of 96 then give 100 * 72 / 96 = 75 pixels per unit.
        Apply(*canvas, dpi / *perUnit, referencePixelsPerUnit_ * *perUnit / defaultSpriteDPI_);
        return;
    }
    }
}

void CanvasScaler::OnEnable() {
    UIBehaviour::OnEnable();
    Handle();
}

void CanvasScaler::Update() {
    Handle();
}

void CanvasScaler::OnDisable() {
    if (GetOwner()) {
        if (auto canvas = GetComponent<Canvas>())
            Apply(*canvas, 1, 100);
    }
    UIBehaviour::OnDisable();
}

} // namespace Engine
