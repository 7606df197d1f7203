/*
 * Routes each frame's touches to the single-touch processors, then lets the double-touch processor
 * look at the result. A beginning touch claims an idle processor unless it lies over the UI; later
 * phases find their processor by finger id. The processors send their events back through
 * SendEvent, which passes them to the observer and the script channel. Init has to run before the
 * first Update, since it creates the processors.
 */
#include "Foundation/External/TouchGesture/TouchGesture.h"

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/RaycastHit2D.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RaycastResult.h"
#include "Foundation/External/TouchGesture/DoubleTouchProcessor.h"
#include "Foundation/External/TouchGesture/MobileTouchInput.h"
#include "Foundation/External/TouchGesture/SingleTouchProcessor.h"
#include "Manager/EventSystem.h"
#include "Runtime/Value.h"

#include <vector>

namespace Orrin {

// Defined here because the header only forward-declares TouchInput, and destroying the unique_ptr
// needs the complete type.
std::unique_ptr<TouchInput> TouchGesture::touchInput_;

namespace {

// Reused by every UI pick.
std::vector<Engine::RaycastResult> raycastResults_;

} // namespace

// Installs the engine's touch source and fresh processors, dropping any source set earlier, so a
// replacement must be set after this call. The main camera is looked up only here.
void TouchGesture::Init() {
    touchInput_ = std::make_unique<MobileTouchInput>();
    camera_ = Engine::Camera::get_main();
    layerMask_.value = Engine::LayerMask::GetMask({"Terrain", "Character"});
    for (auto& processor : singleTouchProcessors_)
        processor = std::make_shared<SingleTouchProcessor>();
    doubleTouchProcessor_ = std::make_shared<DoubleTouchProcessor>();
}

void TouchGesture::Update() {
    if (!touchInput_)
        return;
    const auto touches = touchInput_->GetTouches();
    if (touches.empty())
        return;
    for (const auto& touch : touches) {
        std::shared_ptr<SingleTouchProcessor> processor;
        if (touch.phase == Engine::TouchPhase::Began) {
            // A skipped touch gets no processor, so its later phases find none under that finger
            // id and are dropped as well. The same happens to a third finger, for which
            // GetFreeProcessor returns null.
            if (RaycastUI(touch.position))
                continue;
            processor = GetFreeProcessor();
        } else {
            processor = GetProcessor(touch.fingerId);
        }
        if (processor)
            processor->Update(touch);
    }
    // Runs after the loop so that it sees this frame's positions and any finger that has just
    // begun or ended.
    doubleTouchProcessor_->Update();
}

std::shared_ptr<TouchGesture::SingleTouchProcessor> TouchGesture::GetProcessor(int fingerId) {
    for (const auto& processor : singleTouchProcessors_) {
        if (processor && processor->IsActive() && processor->FingerId() == fingerId)
            return processor;
    }
    return nullptr;
}

// A slot freed by a lifted finger goes to the next one that begins, so slot order need not match
// the order of touching.
std::shared_ptr<TouchGesture::SingleTouchProcessor> TouchGesture::GetFreeProcessor() {
    for (const auto& processor : singleTouchProcessors_) {
        if (processor && !processor->IsActive())
            return processor;
    }
    return nullptr;
}

bool TouchGesture::RaycastUI(const Engine::Vector2& position) {
    // Without a live event system nothing counts as UI, and touches go to the gestures.
    auto system = Engine::EventSystem::get_current();
    if (!Engine::Object::IsAlive(system))
        return false;
    auto eventData = std::make_shared<Engine::PointerEventData>(system);
    eventData->position = position;
    raycastResults_.clear();
    system->RaycastAll(eventData, raycastResults_);
    return !raycastResults_.empty();
}

std::shared_ptr<Engine::GameObject> TouchGesture::RaycastObject(const Engine::Vector2& position) {
    if (!Engine::Object::IsAlive(camera_))
        return nullptr;
    const Engine::Ray ray = camera_->ScreenPointToRay(Engine::Vector3(position.x, position.y, 0.0f));
    Engine::RaycastHit hit;
    // The distance is the largest finite float, so range does not limit the hit. A miss, or a hit
    // without a collider, falls through to the 2D test.
    if (Engine::Physics::Raycast(ray, hit, 3.4028235e38f, layerMask_.value)) {
        if (auto collider = hit.get_collider())
            return collider->get_gameObject();
    }
    const Engine::Vector2 origin(ray.get_origin().x, ray.get_origin().y);
    // The zero direction makes this a test of the single point at the ray origin's x and y.
    if (auto hit2D = Engine::Physics2D::Raycast(origin, Engine::Vector2(0.0f, 0.0f))) {
        if (auto collider = hit2D.get_collider())
            return collider->get_gameObject();
    }
    return nullptr;
}

void TouchGesture::SetTouchInput(std::unique_ptr<TouchInput> input) {
    touchInput_ = std::move(input);
}

void TouchGesture::SendEvent(const char* eventId, const Runtime::ObjectPtr& args) {
    if (observer_)
        observer_(eventId, args);
    EventSystem::Send({Runtime::Value(eventId), Runtime::Value(args)});
}

} // namespace Orrin
