/*
 * Exposes the engine's frustum, bounds and polygon calculations to Lua as static functions of one
 * script class. Bind registers the class under NAME with O_Object as its base, and each call then
 * goes from the script's arguments through a small lambda to the engine. CoreContainers turns
 * script arrays into typed vectors on the way in. Frustum planes go back either in a returned
 * container or in an array that the script supplies.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_GeometryUtility.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/GeometryUtility.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Array.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

int32_t O_GeometryUtility::ID = -1;

void O_GeometryUtility::Bind() {
    using namespace Binder;
    using Engine::GeometryUtility;
    using Engine::Matrix4x4;
    using Engine::Plane;
    using Engine::Vector3;
    using CC = CoreContainers;

    ObjectClass<GeometryUtility>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<GeometryUtility>(); })
        .StaticFunction(
            "CalculateFrustumPlanes",
            [](Engine::Camera* camera) {
                auto planes = GeometryUtility::CalculateFrustumPlanes(camera);
                // The planes are copied into a vector because that is the form in which results
                // are handed to Values here.
                return CC::Values(std::vector<Plane>(planes.begin(), planes.end()));
            },
            [](Matrix4x4 worldToProjectionMatrix) {
                auto planes = GeometryUtility::CalculateFrustumPlanes(worldToProjectionMatrix);
                return CC::Values(std::vector<Plane>(planes.begin(), planes.end()));
            },
            [](Engine::Camera* camera, Runtime::ArrayPtr planes) {
                // An array whose elements are not planes fails here, before anything is computed.
                Runtime::Array& target = CC::ArrayOf(planes, Runtime::TypeOf<Plane>());
                // The scratch vector takes the script array's length, not a fixed six, so the
                // engine receives the size the caller chose.
                std::vector<Plane> computed(static_cast<size_t>(target.Length()));
                GeometryUtility::CalculateFrustumPlanes(camera, computed);
                // Indices 0 to 5 are the six frustum planes. Writing them only after the engine
                // call leaves the script's array as it was if that call throws.
                for (int32_t i = 0; i < 6; ++i)
                    target.Set(i, Runtime::Value::From(computed[static_cast<size_t>(i)]));
            },
            [](Matrix4x4 worldToProjectionMatrix, Runtime::ArrayPtr planes) {
                Runtime::Array& target = CC::ArrayOf(planes, Runtime::TypeOf<Plane>());
                std::vector<Plane> computed(static_cast<size_t>(target.Length()));
                GeometryUtility::CalculateFrustumPlanes(worldToProjectionMatrix, computed);
                for (int32_t i = 0; i < 6; ++i)
                    target.Set(i, Runtime::Value::From(computed[static_cast<size_t>(i)]));
            })
        .StaticFunction("CalculateBounds",
                        [](Runtime::ArrayPtr positions, Matrix4x4 transform) {
                            return GeometryUtility::CalculateBounds(CC::Items<Vector3>(positions), transform);
                        })
        .StaticFunction("TryCreatePlaneFromPolygon",
                        [](Runtime::ArrayPtr vertices, Out<Plane>& plane) {
                            // The engine writes the plane into the Out slot, while the function's
                            // own result travels back as the return value.
                            return GeometryUtility::TryCreatePlaneFromPolygon(CC::Items<Vector3>(vertices),
                                                                              plane.Value);
                        })
        .StaticFunction("TestPlanesAABB",
                        [](Runtime::ArrayPtr planes, Engine::Bounds bounds) {
                            // An array filled by CalculateFrustumPlanes has the element type that
                            // is read here, so it can be passed straight on.
                            return GeometryUtility::TestPlanesAABB(CC::Items<Plane>(planes), bounds);
                        })
        .End();
}

} // namespace Core
