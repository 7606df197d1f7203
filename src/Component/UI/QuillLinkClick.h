#pragma once

#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/QuillText.h"

#include <memory>
#include <vector>

namespace Orrin {

// Opens the link under a click in the rich-text label of its object.
class QuillLinkClick final : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
    ORRIN_OBJECT_TYPE(QuillLinkClick)
public:
    static std::vector<const Runtime::Type*> RequiredComponents() {
        return {&Engine::QuillText::StaticType()};
    }

    void Awake() override;
    void OnPointerClick(const Engine::PointerEventDataPtr& eventData) override;
    void RemapReferences(const Engine::ObjectRemap& remap) override;

    std::shared_ptr<Engine::QuillText> text;
};

} // namespace Orrin
