#pragma once

namespace Engine {

// One key of an animation curve: its time and value and the slopes on either side. An infinite
// outTangent (or the next key's infinite inTangent) holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

} // namespace Engine
