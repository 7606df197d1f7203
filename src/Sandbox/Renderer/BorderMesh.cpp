/*
 * Turns the unlocked blocks of a map into flat quads along their tile lines. Build goes over the
 * blocks twice: first to count the unlocked ones and size both buffers, then to emit the quads
 * through AddQuad. The overload that returns a mesh fills a new one the same way.
 */
#include "Sandbox/Renderer/BorderMesh.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Sandbox/Sandbox.h"

#include <limits>

namespace Orrin {

void BorderMesh::Build(const Sandbox& sandbox, BorderMesh& mesh) {
    mesh.Vertices.clear();
    mesh.Indices.clear();
    const std::vector<SandboxBlock>* blocks = sandbox.Blocks();
    if (blocks == nullptr)
        return;

    // A row of n tiles has n + 1 boundaries, so a block of 10 by 10 tiles takes 11 + 11 = 22
    // quads, which is 88 vertices and 132 indices.
    const Engine::Vector2Int lines = sandbox.TileNumsInBlock() + Engine::Vector2Int(1, 1);
    int64_t unlocked = 0;
    for (const SandboxBlock& block : *blocks)
        unlocked += block.IsLocked() ? 0 : 1;
    const int64_t quads = unlocked * (static_cast<int64_t>(lines.x) + lines.y);
    // Checked in int64 before reserving, because AddQuad narrows vertex positions to int32. The
    // mesh is already cleared here, so a raise leaves it empty.
    if (quads * 4 > std::numeric_limits<int32_t>::max())
        throw Runtime::Exception(
            Runtime::Format("The border of {0} unlocked blocks has too many vertices", unlocked),
            Runtime::ExceptionKind::Overflow);
    mesh.Vertices.reserve(static_cast<size_t>(quads * 4));
    mesh.Indices.reserve(static_cast<size_t>(quads * 6));

    const float w = BORDER_WIDTH;
    const Engine::Vector2 tileSize = sandbox.TileSize();
    for (const SandboxBlock& block : *blocks) {
        if (block.IsLocked())
            continue;
        const Engine::Rect r = block.Rect();
        const float right = r.x + r.width;
        const float top = r.y + r.height;
        for (int i = 0; i < lines.y; ++i) {
            const float y = r.y + tileSize.y * static_cast<float>(i);
            mesh.AddQuad(r.x - w, y - w, right + w, y + w);
        }
        for (int i = 0; i < lines.x; ++i) {
            const float x = r.x + tileSize.x * static_cast<float>(i);
            mesh.AddQuad(x - w, r.y - w, x + w, top + w);
        }
    }
}

BorderMesh BorderMesh::Build(const Sandbox& sandbox) {
    BorderMesh mesh;
    Build(sandbox, mesh);
    return mesh;
}

void BorderMesh::AddQuad(float left, float bottom, float right, float top) {
    // Taken before the corners are appended: with 4 vertices present b is 4, and the indices
    // become 6, 5, 4 and 7, 6, 4.
    const auto b = static_cast<int32_t>(Vertices.size());
    Vertices.emplace_back(left, bottom, 0.0f);
    Vertices.emplace_back(right, bottom, 0.0f);
    Vertices.emplace_back(right, top, 0.0f);
    Vertices.emplace_back(left, top, 0.0f);
    Indices.insert(Indices.end(), {b + 2, b + 1, b, b + 3, b + 2, b});
}

} // namespace Orrin
