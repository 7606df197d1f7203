#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

// A graphic that masks can clip.
class MaskableGraphic : public Graphic {
    ORRIN_OBJECT_TYPE(MaskableGraphic)

public:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic&) = default;

    bool get_maskable() const { return maskable_; }
    void set_maskable(bool value) { maskable_ = value; }
    bool get_isMaskingGraphic() const { return isMaskingGraphic_; }
    void set_isMaskingGraphic(bool value) { isMaskingGraphic_ = value; }
    std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) const {
        return baseMaterial;
    }
    void Cull(const Rect&, bool) {}
    void SetClipRect(const Rect& clipRect, bool validRect) {
        clipRect_ = clipRect;
        hasClipRect_ = validRect;
    }
    void SetClipSoftness(const Vector2& clipSoftness) { clipSoftness_ = clipSoftness; }
    // The clip a rectangular mask last handed over: its rectangle in canvas space, whether it clips, and
    // the width of its soft edges.
    const Rect& GetClipRect() const { return clipRect_; }
    bool HasClipRect() const { return hasClipRect_; }
    const Vector2& GetClipSoftness() const { return clipSoftness_; }
    void RecalculateClipping() {}
    void RecalculateMasking() {}

private:
    Rect clipRect_;
    bool hasClipRect_ = false;
    Vector2 clipSoftness_;
    bool maskable_ = true;
    bool isMaskingGraphic_ = false;
};

} // namespace Engine
