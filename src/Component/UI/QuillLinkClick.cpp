/*
 * Finds the link under the pointer when the label is clicked and opens its ID as a URL.
 */
#include "Component/UI/QuillLinkClick.h"

#include "Engine/Core/Application.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/QuillLinkInfo.h"
#include "Engine/UI/QuillTextUtilities.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(QuillLinkClick, "QuillLinkClick", Engine::MonoBehaviour)

void QuillLinkClick::Awake() {
    text = GetComponent<Engine::QuillText>();
}

void QuillLinkClick::OnPointerClick(const Engine::PointerEventDataPtr& eventData) {
    // The label can be destroyed while this component still holds its pointer.
    if (!eventData || !Engine::Object::IsAlive(text))
        return;
    const Engine::Vector3 point(eventData->position.x, eventData->position.y, 0.0f);
    const int index = Engine::QuillTextUtilities::FindIntersectingLink(text, point, nullptr);
    // A negative index means that no link lies under the point.
    if (index < 0)
        return;
    const auto info = text->get_textInfo();
    // The index comes from a separate call, so it is checked against this text info before use.
    if (static_cast<size_t>(index) < info.linkInfo.size())
        Engine::Application::OpenURL(info.linkInfo[static_cast<size_t>(index)].GetLinkID());
}

void QuillLinkClick::RemapReferences(const Engine::ObjectRemap& remap) {
    MonoBehaviour::RemapReferences(remap);
    // Without this, a copied component could keep pointing at the source's label.
    remap.Remap(text);
}

} // namespace Orrin
