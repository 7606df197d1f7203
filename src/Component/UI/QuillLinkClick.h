#pragma once

#include "Engine/EventSystemHandlers.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/ObjectRemap.h"
#include "Engine/QuillText.h"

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
