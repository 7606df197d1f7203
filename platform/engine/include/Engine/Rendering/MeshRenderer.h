#pragma once

#include "Engine/Rendering/Renderer.h"

#include <memory>

namespace Engine {

class Mesh;

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
    ORRIN_OBJECT_TYPE(MeshRenderer)

public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    const std::shared_ptr<Mesh>& get_additionalVertexStreams() const { return additionalVertexStreams_; }
    void set_additionalVertexStreams(std::shared_ptr<Mesh> mesh) {
        additionalVertexStreams_ = std::move(mesh);
    }
    // The mesh whose vertex stream real-time global illumination reads in place of the drawn one.
    const std::shared_ptr<Mesh>& get_enlightenVertexStream() const { return enlightenVertexStream_; }
    void set_enlightenVertexStream(std::shared_ptr<Mesh> mesh) { enlightenVertexStream_ = std::move(mesh); }
    int get_subMeshStartIndex() const { return 0; }

protected:
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Mesh> additionalVertexStreams_;
    std::shared_ptr<Mesh> enlightenVertexStream_;
};

} // namespace Engine
