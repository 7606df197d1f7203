#pragma once

#include "Runtime/Type.h"

namespace Engine {

// The skinning of one vertex: up to four bones and how much each moves it.
struct BoneWeight {
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;

    bool operator==(const BoneWeight&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::BoneWeight);
