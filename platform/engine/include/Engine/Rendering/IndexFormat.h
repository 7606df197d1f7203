#pragma once

namespace Engine {

// The width of a mesh's indices: 16-bit meshes address at most 65,536 vertices.
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

// How a sub-mesh's indices join into primitives.
enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

} // namespace Engine
