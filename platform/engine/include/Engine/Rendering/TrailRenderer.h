#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/RenderingEnums.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Mesh;

// A ribbon along the world positions its object has left behind. The headless engine records nothing by
// itself: the positions are the ones set, added and cleared through the members below, and they stay
// until cleared. Modes are kept as given, also values outside their enumerations.
class TrailRenderer : public Renderer {
    ORRIN_OBJECT_TYPE(TrailRenderer)

public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    float get_time() const { return time_; }
    void set_time(float time) { time_ = time; }
    float get_startWidth() const { return startWidth_; }
    void set_startWidth(float width) { startWidth_ = width; }
    float get_endWidth() const { return endWidth_; }
    void set_endWidth(float width) { endWidth_ = width; }
    float get_widthMultiplier() const { return widthMultiplier_; }
    void set_widthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    bool get_autodestruct() const { return autodestruct_; }
    void set_autodestruct(bool value) { autodestruct_ = value; }
    bool get_emitting() const { return emitting_; }
    void set_emitting(bool value) { emitting_ = value; }
    int get_numCornerVertices() const { return numCornerVertices_; }
    void set_numCornerVertices(int count) { numCornerVertices_ = count; }
    int get_numCapVertices() const { return numCapVertices_; }
    void set_numCapVertices(int count) { numCapVertices_ = count; }
    float get_minVertexDistance() const { return minVertexDistance_; }
    void set_minVertexDistance(float distance) { minVertexDistance_ = distance; }
    const Color& get_startColor() const { return startColor_; }
    void set_startColor(const Color& color) { startColor_ = color; }
    const Color& get_endColor() const { return endColor_; }
    void set_endColor(const Color& color) { endColor_ = color; }
    int get_positionCount() const { return static_cast<int>(positions_.size()); }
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

    // An index outside the recorded positions is refused with an index failure, changing nothing.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void Clear() { positions_.clear(); }
    // Replaces the recorded positions.
    void SetPositions(std::span<const Vector3> positions) {
        positions_.assign(positions.begin(), positions.end());
    }
    void AddPosition(const Vector3& position) { positions_.push_back(position); }
    void AddPositions(std::span<const Vector3> positions) {
        positions_.insert(positions_.end(), positions.begin(), positions.end());
    }

    // Replaces the mesh's geometry with the ribbon: two vertices per position, across the trail and
    // facing the camera (or the trail's own Z axis when aligned to it, or +Z with no camera), widths and
    // colours running from start to end. With useTransform the vertices are in the trail object's own
    // space, else in world space. A null mesh is refused with an argument failure.
    void BakeMesh(const std::shared_ptr<Mesh>& mesh, bool useTransform = false) const;
    void BakeMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Camera>& camera,
                  bool useTransform = false) const;

private:
    void Bake(Mesh& mesh, const Vector3& facing, bool useTransform) const;
    void CheckIndex(int index) const;

    std::vector<Vector3> positions_;
    float time_ = 5.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    bool autodestruct_ = false;
    bool emitting_ = true;
    int numCornerVertices_ = 0;
    int numCapVertices_ = 0;
    float minVertexDistance_ = 0.1f;
    Color startColor_ = Color::get_white();
    Color endColor_ = Color::get_white();
    Vector2 textureScale_{1.0f, 1.0f};
    float shadowBias_ = 0.5f;
    bool generateLightingData_ = false;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    LineAlignment alignment_ = LineAlignment::View;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

} // namespace Engine
