/*
 * Bridges the slider's own event to a separate list of listeners. The constructor hooks one
 * internal listener into the base event, and OnEvent passes its value on to the list.
 */
#include "Component/UI/USliderEvent.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(USliderEvent, "USliderEvent", Engine::Slider::SliderEvent)

// The listener lives inside the event itself, so it may refer to it without keeping it alive.
USliderEvent::USliderEvent() {
    // The qualified name is needed because the AddListener of this class hides the base one.
    SliderEvent::AddListener([this](float value) { OnEvent(value); });
}

// Delegating to the default constructor hooks up a listener bound to the new object; only the list
// is copied from the other.
USliderEvent::USliderEvent(const USliderEvent& other) : USliderEvent() {
    listeners_ = other.listeners_;
}

void USliderEvent::AddListener(Listener::Ptr listener) {
    if (listener)
        listeners_.push_back(std::move(listener));
}

void USliderEvent::RemoveListener(const Listener::Ptr& listener) {
    if (!listener)
        return;
    // The reverse search makes the latest equal registration the one removed.
    auto it = std::find_if(listeners_.rbegin(), listeners_.rend(),
                           [&](const Listener::Ptr& l) { return l->Equals(listener.get()); });
    if (it != listeners_.rend())
        listeners_.erase(std::next(it).base());
}

void USliderEvent::OnEvent(float value) {
    if (listeners_.empty())
        return;
    // Listeners may add or remove others during the loop, which would invalidate iteration over
    // the member.
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot)
        listener->Invoke(value);
}

} // namespace Orrin
