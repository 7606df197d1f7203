#pragma once

#include "Engine/Scene/MonoBehaviour.h"

#include <memory>

namespace Orrin {

class Sandbox;

// A sample scene component showing a typical use of the world map: when the engine starts it, it builds
// a map of 81 x 81 tiles of size 1 x 1 in blocks of 3 x 3 tiles and sections of 3 x 3 blocks, puts the
// sprite at SPRITE_PATH on every tile of layer 0, unlocks every block, and updates the map each frame.
// The host never creates it; a template may. The map goes when the component does.
class TestGridMap final : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(TestGridMap)
public:
    static constexpr const char* SPRITE_PATH = "Texture/Map/Grass.png";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::shared_ptr<Sandbox>& Map() const noexcept { return sandbox_; }

private:
    std::shared_ptr<Sandbox> sandbox_;
};

} // namespace Orrin
