/*
 * Runs one fade on an instantiated character and steps the shared tween set from Update, so tweens
 * started elsewhere advance here too.
 */
#include "Tween/TestTween.h"

#include "Foundation/Diagnostics.h"
#include "Manager/Resource/ResourceManager.h"
#include "Tween/Tween.h"

#include "Engine/Loop/Time.h"

ORRIN_DEFINE_OBJECT_TYPE(Orrin::TestTween, "TestTween", Engine::MonoBehaviour)

namespace Orrin {

void TestTween::Awake() {
    Tween::Init();
}

void TestTween::Start() {
    auto request = ResourceManager::Load<Engine::GameObject>(CHARACTER_PATH);
    character_ = request->Instantiate<Engine::GameObject>();
    request->Dispose();
    // Without a character the fade is skipped, since FadeFrom raises a null reference on a null
    // target.
    if (!character_) {
        Diagnostics::LogError("TestTween: no character template at {0}", CHARACTER_PATH);
        return;
    }
    Tween::FadeFrom(character_, 0, 1, Tween::OnCompletedFunc::Create([](bool success) {
                        Diagnostics::Log("FadeFrom success={0}", success);
                    }));
}

void TestTween::Update() {
    Tween::Update(Engine::Time::get_deltaTime());
}

void TestTween::OnDestroy() {
    // Tweens stop before the character is destroyed, so an unfinished fade reports false while its
    // target still exists.
    Tween::Shutdown();
    // What the sample made goes with it.
    if (Engine::Object::IsAlive(character_))
        Engine::Object::Destroy(character_);
    character_.reset();
}

} // namespace Orrin
