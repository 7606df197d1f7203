#pragma once

#include "Engine/Math/Vector3.h"

#include <memory>

namespace Engine {

class Camera;
class QuillText;

// Hit tests on rich-text labels.
class QuillTextUtilities {
public:
    // The index of the label's link under the screen position, seen by the camera (null for an overlay
    // canvas), or -1. A null label raises a null-reference failure.
    static int FindIntersectingLink(const std::shared_ptr<QuillText>& text, const Vector3& position,
                                    const std::shared_ptr<Camera>& camera);
};

} // namespace Engine
