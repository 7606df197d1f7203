#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector4.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>

namespace Engine {

class Camera;
class RectTransform;

// The rectangular clip mask: the maskable graphics beneath it are clipped to its rectangle, narrowed by
// the padding, with soft edges of the softness.
class RectMask2D : public UIBehaviour {
    ORRIN_OBJECT_TYPE(RectMask2D)

public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    static std::vector<const Runtime::Type*> RequiredComponents();

    // Left, bottom, right and top insets of the clip rectangle.
    const Vector4& get_padding() const { return padding_; }
    void set_padding(const Vector4& padding);
    const Vector2Int& get_softness() const { return softness_; }
    void set_softness(const Vector2Int& softness);
    std::shared_ptr<RectTransform> get_rectTransform() const;
    // The rectangle, less the padding, in the space of its canvas (its own space without a canvas).
    Rect get_canvasRect() const;
    // A disabled mask lets every point through; an enabled one only those inside the padded rectangle.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera) const;
    // Hands the clip rectangle to every maskable graphic beneath it (the whole of it while disabled).
    void PerformClipping();
    // Hands the softness to every maskable graphic beneath it.
    void UpdateClipSoftness();

protected:
    void OnComponentDisable() override;

private:
    Vector4 padding_;
    Vector2Int softness_;
};

} // namespace Engine
