#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/RenderingEnums.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Mesh;

// A polyline drawn as a strip: its positions (in world space, or in its object's space), a width and a
// colour that run from the start to the end along the line, and how the strip faces and is textured.
class LineRenderer : public Renderer {
    ORRIN_OBJECT_TYPE(LineRenderer)

public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    float get_startWidth() const { return startWidth_; }
    void set_startWidth(float width) { startWidth_ = width; }
    float get_endWidth() const { return endWidth_; }
    void set_endWidth(float width) { endWidth_ = width; }
    float get_widthMultiplier() const { return widthMultiplier_; }
    void set_widthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    // Extra vertices that round each corner and each end cap; below 0 counts as 0.
    int get_numCornerVertices() const { return numCornerVertices_; }
    void set_numCornerVertices(int count) { numCornerVertices_ = count < 0 ? 0 : count; }
    int get_numCapVertices() const { return numCapVertices_; }
    void set_numCapVertices(int count) { numCapVertices_ = count < 0 ? 0 : count; }
    bool get_useWorldSpace() const { return useWorldSpace_; }
    void set_useWorldSpace(bool value) { useWorldSpace_ = value; }
    // Whether the last position joins the first.
    bool get_loop() const { return loop_; }
    void set_loop(bool value) { loop_ = value; }
    const Color& get_startColor() const { return startColor_; }
    void set_startColor(const Color& color) { startColor_ = color; }
    const Color& get_endColor() const { return endColor_; }
    void set_endColor(const Color& color) { endColor_ = color; }

    int get_positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds positions at the origin, shrinking drops the last ones; below 0 is refused.
    void set_positionCount(int count);
    // An index outside the positions is refused.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces the positions from the first, as many as both the line and the given ones hold; the count
    // is set on its own, before, and stays.
    void SetPositions(std::span<const Vector3> positions) {
        std::copy_n(positions.begin(), std::min(positions.size(), positions_.size()), positions_.begin());
    }
    const std::vector<Vector3>& Positions() const noexcept { return positions_; }
    // Drops the positions that lie within `tolerance` of the line through their neighbours that are kept
    // (Ramer-Douglas-Peucker); the first and last stay.
    void Simplify(float tolerance);

    const Vector2& get_textureScale() const { return textureScale_; }
    void set_textureScale(const Vector2& scale) { textureScale_ = scale; }
    float get_shadowBias() const { return shadowBias_; }
    void set_shadowBias(float bias) { shadowBias_ = bias; }
    bool get_generateLightingData() const { return generateLightingData_; }
    void set_generateLightingData(bool value) { generateLightingData_ = value; }
    LineTextureMode get_textureMode() const { return textureMode_; }
    void set_textureMode(LineTextureMode mode) { textureMode_ = mode; }
    LineAlignment get_alignment() const { return alignment_; }
    void set_alignment(LineAlignment alignment) { alignment_ = alignment; }
    SpriteMaskInteraction get_maskInteraction() const { return maskInteraction_; }
    void set_maskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    // Writes the strip into `mesh`: two vertices per position (one more pair closing a loop), across the
    // line at its width there, facing the camera's view (the main camera's, else looking along +Z) or
    // lying across the transform's Z axis; coloured and textured along the line. The vertices are in the
    // world when `useTransform` is set, else in the renderer's own space. Corners and caps stay square:
    // their extra vertices are for drawing only. A null mesh is refused.
    void BakeMesh(Mesh* mesh, bool useTransform) const { BakeMesh(mesh, nullptr, useTransform); }
    void BakeMesh(Mesh* mesh, const Camera* camera, bool useTransform) const;

private:
    std::vector<Vector3> positions_{Vector3(0, 0, 0), Vector3(0, 0, 1)};
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    int numCornerVertices_ = 0;
    int numCapVertices_ = 0;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    Color startColor_{1, 1, 1, 1};
    Color endColor_{1, 1, 1, 1};
    Vector2 textureScale_{1, 1};
    float shadowBias_ = 0.0f;
    bool generateLightingData_ = false;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    LineAlignment alignment_ = LineAlignment::View;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

} // namespace Engine
