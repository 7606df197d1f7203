#pragma once

#include "Runtime/Type.h"

namespace Engine {

// The channels a mesh's vertices can carry, in their order within a vertex.
enum class VertexAttribute {
    Position = 0,
    Normal = 1,
    Tangent = 2,
    Color = 3,
    TexCoord0 = 4,
    TexCoord1 = 5,
    TexCoord2 = 6,
    TexCoord3 = 7,
    TexCoord4 = 8,
    TexCoord5 = 9,
    TexCoord6 = 10,
    TexCoord7 = 11,
    BlendWeight = 12,
    BlendIndices = 13,
};

// How one component of an attribute is stored.
enum class VertexAttributeFormat {
    Float32 = 0,
    Float16 = 1,
    UNorm8 = 2,
    SNorm8 = 3,
    UNorm16 = 4,
    SNorm16 = 5,
    UInt8 = 6,
    SInt8 = 7,
    UInt16 = 8,
    SInt16 = 9,
    UInt32 = 10,
    SInt32 = 11,
};

// One channel of a mesh's vertex layout: what it is, how it is stored, how many components it has and
// which vertex buffer (stream) holds it.
struct VertexAttributeDescriptor {
    VertexAttribute attribute = VertexAttribute::Position;
    VertexAttributeFormat format = VertexAttributeFormat::Float32;
    int dimension = 3;
    int stream = 0;

    bool operator==(const VertexAttributeDescriptor&) const = default;

    // The bytes one vertex spends on this attribute.
    int Size() const;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::VertexAttributeDescriptor);
