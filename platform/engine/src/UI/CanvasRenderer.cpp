/*
 * Holds what one UI element draws with, converts between UI vertices and separate attribute
 * streams, and works out inherited alpha and drawing depth from the hierarchy. Depth is not
 * stored: each query walks the canvas's tree and counts the renderers that come before this one.
 * The canvas calls OnCanvasUpdated to record the current placement, and get_hasMoved compares
 * against that record. Materials and pop materials live in sparse maps with separate counts.
 */
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {

// The attribute stream `stream` of CreateUIVertexStream: empty, or one entry per position.
template <class T> void CheckStream(const std::vector<T>& stream, size_t positions, const char* name) {
    // An empty stream passes because At then supplies a default value for it.
    if (!stream.empty() && stream.size() != positions)
        throw Runtime::Exception(Runtime::Format("The vertex stream {0} holds {1} entries for {2} positions",
                                                 name, stream.size(), positions),
                                 Runtime::ExceptionKind::Argument);
}

// Does no range check of its own; CreateUIVertexStream has checked stream sizes and indices before
// it calls this.
template <class T> T At(const std::vector<T>& stream, size_t index, const T& fallback) {
    return stream.empty() ? fallback : stream[index];
}

// Numbers the canvas renderers below `node` in drawing order (a depth-first walk, parents before children)
// until `target` is found; a nested canvas's subtree is skipped unless `intoNested`.
bool Number(const Transform& node, const Canvas* canvas, bool intoNested, const CanvasRenderer* target,
            int& count) {
    const GameObject* go = node.GetOwner();
    // False only means that the target is not in this branch, so the caller goes on to the next
    // sibling. An inactive branch adds nothing to the count.
    if (!go->get_activeInHierarchy())
        return false;
    const auto& components = go->GetAllComponents();
    if (!intoNested) {
        for (const auto& component : components) {
            // The starting canvas is let through, as the walk begins on its own object; any other
            // canvas ends the branch.
            if (component.get() != canvas && component->GetType().IsAssignableTo(Canvas::StaticType()))
                return false;
        }
    }
    for (const auto& component : components) {
        if (!component->GetType().IsAssignableTo(CanvasRenderer::StaticType()))
            continue;
        // Tested before counting, so the count at this point is the number of renderers drawn
        // earlier, and the first renderer has depth 0.
        if (component.get() == target)
            return true;
        ++count;
    }
    for (const auto& child : node.GetChildren()) {
        if (Number(*child->get_transform(), canvas, intoNested, target, count))
            return true;
    }
    return false;
}

// Returns -1 when there is no canvas, when either side lacks an owner, when the target is inactive
// or when the walk does not reach it. For a renderer A with child B, followed by a sibling C, the
// depths are 0, 1 and 2.
int DepthIn(const std::shared_ptr<Canvas>& canvas, bool intoNested, const CanvasRenderer& target) {
    const GameObject* owner = target.GetOwner();
    if (!canvas || !canvas->GetOwner() || !owner || !owner->get_activeInHierarchy())
        return -1;
    int count = 0;
    return Number(*canvas->get_transform(), canvas.get(), intoNested, &target, count) ? count : -1;
}

} // namespace

// The recorded placement is not copied, so a copy reports that it has moved until its first canvas
// update. Materials are held by shared pointer, so both renderers use the same ones. A new field
// has to be added to this list by hand to be copied.
CanvasRenderer::CanvasRenderer(const CanvasRenderer& other)
    : Component(other), color_(other.color_), hasPopInstruction_(other.hasPopInstruction_),
      cullTransparentMesh_(other.cullTransparentMesh_), cull_(other.cull_),
      materialCount_(other.materialCount_), popMaterialCount_(other.popMaterialCount_),
      materials_(other.materials_), popMaterials_(other.popMaterials_), texture_(other.texture_),
      alphaTexture_(other.alphaTexture_), mesh_(other.mesh_), hasRectClipping_(other.hasRectClipping_),
      clipRect_(other.clipRect_), clippingSoftness_(other.clippingSoftness_) {}

// Replaces the contents of all output vectors and writes one index per vertex, 0, 1, 2 and so on.
// Equal vertices are not merged, so three vertices give three positions even if they match.
void CanvasRenderer::SplitUIVertexStreams(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                          std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                          std::vector<Vector4>& uv1S, std::vector<Vector4>& uv2S,
                                          std::vector<Vector4>& uv3S, std::vector<Vector3>& normals,
                                          std::vector<Vector4>& tangents, std::vector<int>& indices) {
    // AddUIVertexStream appends, so whatever the vectors held must go first or the indices would
    // point at old entries.
    positions.clear();
    colors.clear();
    uv0S.clear();
    uv1S.clear();
    uv2S.clear();
    uv3S.clear();
    normals.clear();
    tangents.clear();
    AddUIVertexStream(verts, positions, colors, uv0S, uv1S, uv2S, uv3S, normals, tangents);
    indices.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i)
        indices[i] = static_cast<int>(i);
}

void CanvasRenderer::SplitUIVertexStreams(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                          std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                          std::vector<Vector4>& uv1S, std::vector<Vector3>& normals,
                                          std::vector<Vector4>& tangents, std::vector<int>& indices) {
    // The last two UV sets are still split out, into local vectors that are thrown away.
    std::vector<Vector4> uv2S;
    std::vector<Vector4> uv3S;
    SplitUIVertexStreams(verts, positions, colors, uv0S, uv1S, uv2S, uv3S, normals, tangents, indices);
}

// Appends without clearing, so several calls can gather into the same vectors. Each vertex adds
// one entry to each stream, which keeps streams of equal length aligned by index.
void CanvasRenderer::AddUIVertexStream(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                       std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                       std::vector<Vector4>& uv1S, std::vector<Vector4>& uv2S,
                                       std::vector<Vector4>& uv3S, std::vector<Vector3>& normals,
                                       std::vector<Vector4>& tangents) {
    for (const UIVertex& v : verts) {
        positions.push_back(v.position);
        colors.push_back(v.color);
        uv0S.push_back(v.uv0);
        uv1S.push_back(v.uv1);
        uv2S.push_back(v.uv2);
        uv3S.push_back(v.uv3);
        normals.push_back(v.normal);
        tangents.push_back(v.tangent);
    }
}

void CanvasRenderer::AddUIVertexStream(const std::vector<UIVertex>& verts, std::vector<Vector3>& positions,
                                       std::vector<Color32>& colors, std::vector<Vector4>& uv0S,
                                       std::vector<Vector4>& uv1S, std::vector<Vector3>& normals,
                                       std::vector<Vector4>& tangents) {
    std::vector<Vector4> uv2S;
    std::vector<Vector4> uv3S;
    AddUIVertexStream(verts, positions, colors, uv0S, uv1S, uv2S, uv3S, normals, tangents);
}

// Expands indexed streams into one vertex per index, the reverse of SplitUIVertexStreams. Four
// positions with the indices 0, 1, 2, 2, 3, 0 give six vertices, with 0 and 2 repeated. An empty
// index list gives an empty result even when there are positions.
void CanvasRenderer::CreateUIVertexStream(std::vector<UIVertex>& verts, const std::vector<Vector3>& positions,
                                          const std::vector<Color32>& colors,
                                          const std::vector<Vector4>& uv0S, const std::vector<Vector4>& uv1S,
                                          const std::vector<Vector4>& uv2S, const std::vector<Vector4>& uv3S,
                                          const std::vector<Vector3>& normals,
                                          const std::vector<Vector4>& tangents,
                                          const std::vector<int>& indices) {
    // The position count sets the required length: each other stream must match it or be empty.
    const size_t n = positions.size();
    CheckStream(colors, n, "colors");
    CheckStream(uv0S, n, "uv0S");
    CheckStream(uv1S, n, "uv1S");
    CheckStream(uv2S, n, "uv2S");
    CheckStream(uv3S, n, "uv3S");
    CheckStream(normals, n, "normals");
    CheckStream(tangents, n, "tangents");
    for (size_t i = 0; i < indices.size(); ++i) {
        // With four positions, only indices 0 to 3 pass. The sign is tested first, since a
        // negative int turns into a huge value when cast to size_t.
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= n)
            throw Runtime::Exception(
                Runtime::Format("Index {0} at {1} names no position of {2}", indices[i], i, n),
                Runtime::ExceptionKind::ArgumentOutOfRange);
    }
    // A default-built vertex supplies the values for attributes whose stream is empty.
    const UIVertex fallback;
    // Built apart and moved over at the end, so verts keeps its old contents if a check or an
    // allocation throws.
    std::vector<UIVertex> stream;
    stream.reserve(indices.size());
    for (int index : indices) {
        const auto i = static_cast<size_t>(index);
        UIVertex v;
        v.position = positions[i];
        v.color = At(colors, i, fallback.color);
        v.uv0 = At(uv0S, i, fallback.uv0);
        v.uv1 = At(uv1S, i, fallback.uv1);
        v.uv2 = At(uv2S, i, fallback.uv2);
        v.uv3 = At(uv3S, i, fallback.uv3);
        v.normal = At(normals, i, fallback.normal);
        v.tangent = At(tangents, i, fallback.tangent);
        stream.push_back(v);
    }
    verts = std::move(stream);
}

void CanvasRenderer::CreateUIVertexStream(std::vector<UIVertex>& verts, const std::vector<Vector3>& positions,
                                          const std::vector<Color32>& colors,
                                          const std::vector<Vector4>& uv0S, const std::vector<Vector4>& uv1S,
                                          const std::vector<Vector3>& normals,
                                          const std::vector<Vector4>& tangents,
                                          const std::vector<int>& indices) {
    // The two empty lists leave uv2 and uv3 at their default vertex values.
    CreateUIVertexStream(verts, positions, colors, uv0S, uv1S, {}, {}, normals, tangents, indices);
}

// Only the lower bound is checked. An index beyond the count is legal: the setters grow the count
// and the getters return null.
void CanvasRenderer::CheckIndex(int index) {
    if (index < 0)
        throw Runtime::Exception(Runtime::Format("A material index is 0 or more, not {0}", index),
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
}

// Count 2 keeps the materials at 0 and 1 and drops those from 2 up. Raising the count adds no
// entries; the new slots read as null until they are set.
void CanvasRenderer::set_materialCount(int count) {
    CheckIndex(count);
    materialCount_ = count;
    // The map is ordered by index, so lower_bound finds the first entry to drop even if that exact
    // index has none.
    materials_.erase(materials_.lower_bound(count), materials_.end());
}

void CanvasRenderer::set_popMaterialCount(int count) {
    CheckIndex(count);
    popMaterialCount_ = count;
    popMaterials_.erase(popMaterials_.lower_bound(count), popMaterials_.end());
}

// Grows the count when needed but never lowers it: index 3 on an empty renderer makes the count 4,
// and slots 0 to 2 read as null.
void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, int index) {
    CheckIndex(index);
    materialCount_ = std::max(materialCount_, index + 1);
    materials_[index] = std::move(material);
}

// The material goes to slot 0; materials in other slots stay as they are.
void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture) {
    SetMaterial(std::move(material), 0);
    SetTexture(std::move(texture));
}

std::shared_ptr<Material> CanvasRenderer::GetMaterial(int index) const {
    CheckIndex(index);
    // Looked up with find because operator[] would insert an entry for a missing index, which a
    // const method cannot do.
    auto it = materials_.find(index);
    return it == materials_.end() ? nullptr : it->second;
}

// Works like SetMaterial, but on the pop map and its own count, so the two sets do not affect each
// other.
void CanvasRenderer::SetPopMaterial(std::shared_ptr<Material> material, int index) {
    CheckIndex(index);
    popMaterialCount_ = std::max(popMaterialCount_, index + 1);
    popMaterials_[index] = std::move(material);
}

std::shared_ptr<Material> CanvasRenderer::GetPopMaterial(int index) const {
    CheckIndex(index);
    auto it = popMaterials_.find(index);
    return it == popMaterials_.end() ? nullptr : it->second;
}

// Multiplies the alphas of the enabled groups from this object up to the top. With 0.5 here and
// 0.8 on the parent the result is 0.4, or 0.5 if the group here ignores its parents. Without an
// owner or any group it is 1.
float CanvasRenderer::GetInheritedAlpha() const {
    const GameObject* owner = GetOwner();
    if (!owner)
        return 1.0f;
    float alpha = 1.0f;
    for (const Transform* node = owner->get_transform().get(); node; node = node->GetParentPointer()) {
        bool stop = false;
        for (const auto& component : node->GetOwner()->GetAllComponents()) {
            if (!component->GetType().IsAssignableTo(CanvasGroup::StaticType()))
                continue;
            auto* group = static_cast<const CanvasGroup*>(component.get());
            // A disabled group is passed over entirely, so it neither fades nor stops the walk.
            if (!group->get_enabled())
                continue;
            alpha *= group->get_alpha();
            // Remembered instead of leaving at once, so that other groups on the same object still
            // count.
            stop = stop || group->get_ignoreParentGroups();
        }
        if (stop)
            break;
    }
    return alpha;
}

void CanvasRenderer::EnableRectClipping(const Rect& rect) {
    hasRectClipping_ = true;
    clipRect_ = rect;
}

// Counts from the root canvas and through nested ones. If three renderers come before a nested
// canvas, the first renderer in it has absolute depth 3 but relative depth 0.
int CanvasRenderer::get_absoluteDepth() const {
    if (!GetOwner())
        return -1;
    auto nearest = std::static_pointer_cast<Canvas>(GetComponentInParent(Canvas::StaticType()));
    return DepthIn(nearest ? nearest->get_rootCanvas() : nullptr, true, *this);
}

// Counts from the nearest canvas only and skips the branches of canvases nested below it.
int CanvasRenderer::get_relativeDepth() const {
    if (!GetOwner())
        return -1;
    return DepthIn(std::static_pointer_cast<Canvas>(GetComponentInParent(Canvas::StaticType())), false,
                   *this);
}

// Pairs the world matrix with the rect, so a resize shows up as well as a move. A plain transform
// has no rect and keeps the default one; without an owner there is no placement at all.
std::optional<CanvasRenderer::Placement> CanvasRenderer::CurrentPlacement() const {
    if (!GetOwner())
        return std::nullopt;
    const auto& transform = get_transform();
    Placement placement{transform->get_localToWorldMatrix(), Rect()};
    if (auto* rect = dynamic_cast<const RectTransform*>(transform.get()))
        placement.rect = rect->get_rect();
    return placement;
}

bool CanvasRenderer::get_hasMoved() const {
    auto now = CurrentPlacement();
    // True also when there is no placement now or none was recorded yet. Both must be tested
    // before they are dereferenced for the comparison.
    return !now || !updatedAt_ || !(*now == *updatedAt_);
}

// ForceUpdateCanvases calls this after its hooks, and from then on get_hasMoved is false until the
// placement changes. Without an owner it clears the record, which counts as moved.
void CanvasRenderer::OnCanvasUpdated() {
    updatedAt_ = CurrentPlacement();
}

} // namespace Engine
