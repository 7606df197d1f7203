#pragma once

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"

#include <memory>

namespace Orrin {

// A sample scene component that drives the tween facade on its own: at its first frame it makes a
// character from the template at CHARACTER_PATH and fades it in from alpha 0 over a second, logging
// "FadeFrom success={0}" when the fade ends. The host's own start-up never creates it; a template may.
class TestTween final : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(TestTween)
public:
    static constexpr const char* CHARACTER_PATH = "Prefab/Character.prefab.json";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::GameObject> character_;
};

} // namespace Orrin
