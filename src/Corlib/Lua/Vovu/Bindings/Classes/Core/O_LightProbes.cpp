/*
 * Lets Lua read the scene's baked light probes, replace their coefficients and ask for
 * interpolated lighting at given positions. The interpolation has an array form and a list form,
 * and both follow the same path: check the script's containers, copy the positions into a vector,
 * let the engine fill local result vectors, then write these back. Bind registers both forms under
 * one name and gives the class no factory, so no way to construct probes is registered here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LightProbes.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/SphericalHarmonicsL2.h"
#include "Runtime/Array.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <string>
#include <vector>

namespace Core {
namespace {

using Engine::LightProbes;
using Engine::SphericalHarmonicsL2;
using Engine::Vector3;
using Engine::Vector4;
using CC = CoreContainers;

// The array form: the script's arrays receive one result per position from their start, so each must be
// long enough; every container is checked before the engine runs.
void InterpolateIntoArrays(const Runtime::ArrayPtr& positions, const Runtime::ArrayPtr& lightProbes,
                           const Runtime::ArrayPtr& occlusionProbes) {
    std::vector<Vector3> points = CC::Items<Vector3>(positions);
    Runtime::Array& light = CC::ArrayOf(lightProbes, Runtime::TypeOf<SphericalHarmonicsL2>());
    Runtime::Array& occlusion = CC::ArrayOf(occlusionProbes, Runtime::TypeOf<Vector4>());
    // Script arrays are measured and indexed with int32_t, so the vector's size is brought to that
    // type once for the checks and the loop.
    const auto count = static_cast<int32_t>(points.size());
    // With 3 positions, a light array of 5 and an occlusion array of 2, the second test (2 < 3) is
    // true and the message asks for at least 3 elements.
    if (light.Length() < count || occlusion.Length() < count)
        throw Runtime::Exception("The light and occlusion probe arrays must hold at least " +
                                     std::to_string(count) + " elements, one per position",
                                 Runtime::ExceptionKind::Argument);
    // Results gather in local vectors, so an engine call that throws leaves the script's arrays
    // untouched.
    std::vector<SphericalHarmonicsL2> lightResults;
    std::vector<Vector4> occlusionResults;
    LightProbes::CalculateInterpolatedLightAndOcclusionProbes(points, lightResults, occlusionResults);
    // Only the first count elements are written: 3 positions and arrays of 5 leave indices 3 and 4
    // with their old values.
    for (int32_t i = 0; i < count; ++i) {
        light.Set(i, Runtime::Value::From(lightResults[static_cast<size_t>(i)]));
        occlusion.Set(i, Runtime::Value::From(occlusionResults[static_cast<size_t>(i)]));
    }
}

// The list form: the script's lists receive the results in place of what they held.
void InterpolateIntoLists(const Runtime::ListPtr& positions, const Runtime::ListPtr& lightProbes,
                          const Runtime::ListPtr& occlusionProbes) {
    // All three lists are checked for their element type before any is read or changed.
    const Runtime::List& places = CC::ListOf(positions, Runtime::TypeOf<Vector3>());
    Runtime::List& light = CC::ListOf(lightProbes, Runtime::TypeOf<SphericalHarmonicsL2>());
    Runtime::List& occlusion = CC::ListOf(occlusionProbes, Runtime::TypeOf<Vector4>());
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(places.Count()));
    for (int32_t i = 0; i < places.Count(); ++i)
        points.push_back(places.Get(i).As<Vector3>());
    std::vector<SphericalHarmonicsL2> lightResults;
    std::vector<Vector4> occlusionResults;
    LightProbes::CalculateInterpolatedLightAndOcclusionProbes(points, lightResults, occlusionResults);
    // Clearing waits until the engine has succeeded, so a failed call keeps the old contents.
    // Since the lists grow to fit, this form needs no length check.
    light.Clear();
    for (const SphericalHarmonicsL2& probe : lightResults)
        light.Add(Runtime::Value::From(probe));
    occlusion.Clear();
    for (const Vector4& probe : occlusionResults)
        occlusion.Add(Runtime::Value::From(probe));
}

} // namespace

int32_t O_LightProbes::ID = -1;

void O_LightProbes::Bind() {
    using namespace Binder;

    ObjectClass<LightProbes>(NAME, O_UObject::NAME, ID)
        .StaticFunction("Tetrahedralize", Fn<&LightProbes::Tetrahedralize>{})
        .StaticFunction("TetrahedralizeAsync", Fn<&LightProbes::TetrahedralizeAsync>{})
        // Three arrays (nil passes as an array) or three lists; nothing else matches.
        .StaticFunction("CalculateInterpolatedLightAndOcclusionProbes", Fn<&InterpolateIntoArrays>{},
                        Fn<&InterpolateIntoLists>{})
        .Property("positions", [](const LightProbes& self) { return CC::Values(self.get_positions()); })
        .Property(
            "bakedProbes", [](const LightProbes& self) { return CC::Values(self.get_bakedProbes()); },
            // No array is no probes, which only probes without positions accept.
            [](LightProbes& self, Runtime::ArrayPtr probes) {
                // Both branches give the same vector type, and Items is called only when there is
                // an array to read.
                self.set_bakedProbes(probes ? CC::Items<SphericalHarmonicsL2>(probes)
                                            : std::vector<SphericalHarmonicsL2>());
            })
        .Property("count", Fn<&LightProbes::get_count>{})
        .Property("cellCount", Fn<&LightProbes::get_cellCount>{})
        .End();
}

} // namespace Core
