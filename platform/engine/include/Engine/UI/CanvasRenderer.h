#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UIVertex.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class Texture;

// Draws one UI element of a canvas: its geometry (a mesh), the materials it is drawn with and the pop
// materials that undo a mask after it, the texture that replaces the materials' main texture, a colour
// whose alpha fades the element, and an optional clipping rectangle.
class CanvasRenderer : public Component {
    ORRIN_OBJECT_TYPE(CanvasRenderer)

public:
    CanvasRenderer() = default;
    // A copy has not been through a canvas update yet.
    CanvasRenderer(const CanvasRenderer& other);

    // The vertex streams of UI geometry. A triangle list of vertices splits into one stream per attribute
    // and one index per vertex (the streams are replaced); adding appends the vertices' attributes to the
    // streams and leaves the indices to the caller; creating replaces the vertex list with one vertex per
    // index. The forms without uv2S and uv3S leave those coordinates out.
    static void SplitUIVertexStreams(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                     std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                     std::vector<Vector4>& uv1S, std::vector<Vector4>& uv2S,
                                     std::vector<Vector4>& uv3S, std::vector<Vector3>& normals,
                                     std::vector<Vector4>& tangents, std::vector<int>& indices);
    static void SplitUIVertexStreams(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                     std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                     std::vector<Vector4>& uv1S, std::vector<Vector3>& normals,
                                     std::vector<Vector4>& tangents, std::vector<int>& indices);
    static void AddUIVertexStream(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                  std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                  std::vector<Vector4>& uv1S, std::vector<Vector4>& uv2S,
                                  std::vector<Vector4>& uv3S, std::vector<Vector3>& normals,
                                  std::vector<Vector4>& tangents);
    static void AddUIVertexStream(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                  std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                  std::vector<Vector4>& uv1S, std::vector<Vector3>& normals,
                                  std::vector<Vector4>& tangents);
    // Every attribute stream holds one entry per position, or none (the default vertex's value); every
    // index names a position. Anything else raises an argument failure and leaves `verts` as it was.
    static void CreateUIVertexStream(std::vector<UIVertex>& verts, const std::vector<Vector3>& positions,
                                     const std::vector<Color32>& colors, const std::vector<Vector4>& uv0S,
                                     const std::vector<Vector4>& uv1S, const std::vector<Vector4>& uv2S,
                                     const std::vector<Vector4>& uv3S, const std::vector<Vector3>& normals,
                                     const std::vector<Vector4>& tangents, const std::vector<int>& indices);
    static void CreateUIVertexStream(std::vector<UIVertex>& verts, const std::vector<Vector3>& positions,
                                     const std::vector<Color32>& colors, const std::vector<Vector4>& uv0S,
                                     const std::vector<Vector4>& uv1S, const std::vector<Vector3>& normals,
                                     const std::vector<Vector4>& tangents, const std::vector<int>& indices);

    bool get_hasPopInstruction() const { return hasPopInstruction_; }
    void set_hasPopInstruction(bool value) { hasPopInstruction_ = value; }
    bool get_cullTransparentMesh() const { return cullTransparentMesh_; }
    void set_cullTransparentMesh(bool value) { cullTransparentMesh_ = value; }
    // Culled geometry is not drawn.
    bool get_cull() const { return cull_; }
    void set_cull(bool value) { cull_ = value; }

    // The material slots: a smaller count drops the materials beyond it; a negative count raises an
    // argument-out-of-range failure.
    int get_materialCount() const { return materialCount_; }
    void set_materialCount(int count);
    int get_popMaterialCount() const { return popMaterialCount_; }
    void set_popMaterialCount(int count);
    // Setting a slot at or beyond the count grows the count to hold it; a slot beyond the count reads as
    // null. A negative index raises an argument-out-of-range failure.
    void SetMaterial(std::shared_ptr<Material> material, int index);
    // The material of slot 0 drawn with `texture` in place of its main texture.
    void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture);
    std::shared_ptr<Material> GetMaterial() const { return GetMaterial(0); }
    std::shared_ptr<Material> GetMaterial(int index) const;
    void SetPopMaterial(std::shared_ptr<Material> material, int index);
    std::shared_ptr<Material> GetPopMaterial(int index) const;

    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetAlphaTexture(std::shared_ptr<Texture> texture) { alphaTexture_ = std::move(texture); }
    const std::shared_ptr<Texture>& GetAlphaTexture() const { return alphaTexture_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    // Drops the geometry.
    void Clear() { mesh_.reset(); }

    void SetColor(const Color& color) { color_ = color; }
    const Color& GetColor() const { return color_; }
    // The alpha is the colour's.
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The product of the alphas of the enabled canvas groups above (and on) the element, up to and with the
    // first that ignores its parent groups; 1 outside any group.
    float GetInheritedAlpha() const;

    void EnableRectClipping(const Rect& rect);
    void DisableRectClipping() { hasRectClipping_ = false; }
    bool get_hasRectClipping() const { return hasRectClipping_; }
    // The clipping rectangle last enabled.
    const Rect& GetClipRect() const { return clipRect_; }
    const Vector2& get_clippingSoftness() const { return clippingSoftness_; }
    void set_clippingSoftness(const Vector2& softness) { clippingSoftness_ = softness; }

    // The element's place in the drawing order of its root canvas (nested canvases included) and of its
    // nearest canvas (nested canvases left to themselves); -1 outside a canvas or on an inactive object.
    int get_absoluteDepth() const;
    int get_relativeDepth() const;
    // Whether the element was moved, resized or never seen since the last canvas update.
    bool get_hasMoved() const;
    // A canvas update has taken the element's current placement.
    void OnCanvasUpdated();

private:
    struct Placement {
        Matrix4x4 localToWorld;
        Rect rect;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> CurrentPlacement() const;
    static void CheckIndex(int index);

    Color color_ = Color::get_white();
    bool hasPopInstruction_ = false;
    bool cullTransparentMesh_ = false;
    bool cull_ = false;
    int materialCount_ = 0;
    int popMaterialCount_ = 0;
    // Only the slots that were set; the counts may be larger.
    std::map<int, std::shared_ptr<Material>> materials_;
    std::map<int, std::shared_ptr<Material>> popMaterials_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> alphaTexture_;
    std::shared_ptr<Mesh> mesh_;
    bool hasRectClipping_ = false;
    Rect clipRect_;
    Vector2 clippingSoftness_;
    std::optional<Placement> updatedAt_;
};

} // namespace Engine
