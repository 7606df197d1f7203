#pragma once

#include "Engine/UI/RaycastResult.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class PointerEventData;

// Something the event system asks what lies under a pointer. Enabled raycasters on active objects take
// part, in the order they were enabled.
class BaseRaycaster : public UIBehaviour {
    ORRIN_OBJECT_TYPE(BaseRaycaster)

public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;

    // Appends what lies under the event's position.
    virtual void Raycast(const std::shared_ptr<PointerEventData>& eventData,
                         std::vector<RaycastResult>& resultAppendList) = 0;
    virtual std::shared_ptr<Camera> get_eventCamera() const = 0;
    virtual int get_sortOrderPriority() const { return INT32_MIN; }
    virtual int get_renderOrderPriority() const { return INT32_MIN; }
    virtual std::shared_ptr<BaseRaycaster> get_rootRaycaster() const;
    std::string ToString() const override;

    static const std::vector<BaseRaycaster*>& GetRaycasters();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

} // namespace Engine
