/*
 * Binds the engine's rectangle transform under the transform class. Its layout values are
 * properties served by engine getters and setters, with rect and drivenByObject readable only. The
 * two corner queries work another way: the engine hands back four points, and WriteCorners puts
 * them into an array the script has supplied, so these calls return no value.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectTransform.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Transform.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/RectTransform.h"
#include "Runtime/Array.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <array>
#include <memory>

namespace Core {

int32_t O_RectTransform::ID = -1;

namespace {

// The engine writes the four corners into the script's own array, which must hold Vector3 values and
// have room for all four.
void WriteCorners(const Runtime::ArrayPtr& target, const std::array<Engine::Vector3, 4>& corners) {
    Runtime::Array& array = CoreContainers::ArrayOf(target, Runtime::TypeOf<Engine::Vector3>());
    // The length is tested before the first write, so an array of 3 throws and keeps its contents
    // instead of being filled in part. A longer one is accepted: with 6 elements, indexes 0 to 3
    // are written and 4 and 5 stay as they were.
    if (array.Length() < 4)
        throw Runtime::Exception(
            "Calling GetLocalCorners or GetWorldCorners with an array that has less than 4 "
            "elements.",
            Runtime::ExceptionKind::Argument);
    // Corner i lands at index i, so the engine's corner order is what the script sees.
    for (int32_t i = 0; i < 4; ++i)
        array.Set(i, Runtime::Value::From(corners[static_cast<size_t>(i)]));
}

} // namespace

void O_RectTransform::Bind() {
    using namespace Binder;
    using Engine::RectTransform;

    ObjectClass<RectTransform>(NAME, O_Transform::NAME, ID)
        .Factory([] { return std::make_shared<RectTransform>(); })
        .Property("rect", Fn<&RectTransform::get_rect>{})
        .Property("anchorMin", Fn<&RectTransform::get_anchorMin>{}, Fn<&RectTransform::set_anchorMin>{})
        .Property("anchorMax", Fn<&RectTransform::get_anchorMax>{}, Fn<&RectTransform::set_anchorMax>{})
        .Property("anchoredPosition", Fn<&RectTransform::get_anchoredPosition>{},
                  Fn<&RectTransform::set_anchoredPosition>{})
        .Property("sizeDelta", Fn<&RectTransform::get_sizeDelta>{}, Fn<&RectTransform::set_sizeDelta>{})
        .Property("pivot", Fn<&RectTransform::get_pivot>{}, Fn<&RectTransform::set_pivot>{})
        .Property("anchoredPosition3D", Fn<&RectTransform::get_anchoredPosition3D>{},
                  Fn<&RectTransform::set_anchoredPosition3D>{})
        .Property("offsetMin", Fn<&RectTransform::get_offsetMin>{}, Fn<&RectTransform::set_offsetMin>{})
        .Property("offsetMax", Fn<&RectTransform::get_offsetMax>{}, Fn<&RectTransform::set_offsetMax>{})
        .Property("drivenByObject", Fn<&RectTransform::get_drivenByObject>{})
        .Method("ForceUpdateRectTransforms", Fn<&RectTransform::ForceUpdateRectTransforms>{})
        .Method("GetLocalCorners",
                [](RectTransform& self, Runtime::ArrayPtr corners) {
                    // The corners are an argument, so the engine works them out before
                    // WriteCorners looks at the target; an unsuitable array is reported only after
                    // that.
                    WriteCorners(corners, self.GetLocalCorners());
                })
        .Method("GetWorldCorners",
                [](RectTransform& self, Runtime::ArrayPtr corners) {
                    WriteCorners(corners, self.GetWorldCorners());
                })
        .End();
}

} // namespace Core
