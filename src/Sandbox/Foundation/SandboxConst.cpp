/*
 * Turns layer indices into render depths. The border passes the layer count as its index: with
 * three layers they take 0 to 2, the border 3.
 */
#include "Sandbox/Foundation/SandboxConst.h"

#include "Foundation/LayerID.h"
#include "Foundation/SceneLayer.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

int32_t SandboxConst::Layer() {
    return LayerID::Terrain();
}

float SandboxConst::GetTerrainRendererDepth(const Sandbox&, int index) {
    return SceneLayer::GetDepth(Layer(), index);
}

float SandboxConst::GetBorderRendererDepth(const Sandbox& sandbox) {
    return SceneLayer::GetDepth(Layer(), sandbox.LayerNum());
}

} // namespace Orrin
