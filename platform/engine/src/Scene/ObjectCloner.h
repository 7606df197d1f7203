#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"

#include <memory>

namespace Engine {

class GameObject;
class ObjectRemap;
class Transform;

// Instantiate's work: copies a scene-object tree with its components, points the copies' references into
// the copy, places it, and only then lets it join the frame, so every Awake sees a complete clone.
class ObjectCloner {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    static std::shared_ptr<Object> Clone(const std::shared_ptr<Object>& original, Transform* parent,
                                         const Pose* pose, bool instantiateInWorldSpace);

private:
    static std::shared_ptr<GameObject> CloneTree(const GameObject& source, ObjectRemap& remap,
                                                 std::vector<std::shared_ptr<Object>>& copies);
};

} // namespace Engine
