#pragma once

namespace Engine {

// Where a layer's current or next state stands.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Loops count in the integer part.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
};

} // namespace Engine
