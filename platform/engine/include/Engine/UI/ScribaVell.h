#pragma once

#include "Engine/Math/Vector4.h"
#include "Engine/UI/QuillText.h"

#include <memory>

namespace Engine {

class CanvasRenderer;
class Material;
class Mesh;

// The rich-text label of canvas UI: it hands its mesh to the canvas renderer on its scene object.
class ScribaVell : public QuillText {
    ORRIN_OBJECT_TYPE(ScribaVell)
public:
    const Vector4& get_maskOffset() const { return maskOffset_; }
    void set_maskOffset(const Vector4& value) { maskOffset_ = value; }
    // The canvas renderer on its scene object; null for a label on none.
    std::shared_ptr<CanvasRenderer> get_canvasRenderer() const;

    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}
    void RecalculateClipping() {}
    void UpdateFontAsset() {}

    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false) override;
    void UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int index) override;
    void ClearMesh(bool uploadGeometry) override;
    using QuillText::ClearMesh;

private:
    Vector4 maskOffset_;
};

} // namespace Engine
