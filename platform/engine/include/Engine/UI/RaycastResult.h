#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <memory>
#include <string>

namespace Engine {

class BaseRaycaster;
class GameObject;

// One object a UI raycast found under a screen point, with what orders it among the others.
struct RaycastResult {
    std::shared_ptr<GameObject> gameObject;
    std::shared_ptr<BaseRaycaster> module;
    float distance = 0;
    float index = 0;
    int depth = 0;
    int sortingGroupID = 0;
    int sortingGroupOrder = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool get_isValid() const;
    void Clear() { *this = RaycastResult(); }
    std::string ToString() const;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::RaycastResult);
