/*
 * Exposes the engine's canvas renderer to scripts, including the static functions that convert
 * between whole UI vertices and separate attribute lists. Script lists cannot be given to the
 * engine as they are, so the Split, Create and Add helpers wrap each one in a Stream, call the
 * engine on the native copies and then commit the results. Which streams are committed tells the
 * direction: Split and Add write the attribute lists, Create writes the vertices. Wrapping has to
 * come before the engine call and committing after it, so that a failure in either leaves the
 * script's lists as they were.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_CanvasRenderer.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Engine/UI/CanvasRenderer.h"
#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/UIVertex.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Core {
namespace {

using Engine::CanvasRenderer;
using Engine::Color32;
using Engine::UIVertex;
using Engine::Vector3;
using Engine::Vector4;
using Runtime::ListPtr;

// One script list handed to a stream function: its element type is checked when it is taken, so a wrong
// list fails before the engine is asked or any list is changed; the engine works on a copy of its items,
// which goes back into the script's own list afterwards.
template <class T> class Stream {
public:
    // ListOf gives the checked list itself, kept by reference so that Commit can write to the same
    // one later; the loop then takes each item out as a T.
    explicit Stream(const ListPtr& list) : list_(CoreContainers::ListOf(list, Runtime::TypeOf<T>())) {
        // Count is signed and reserve wants a size_t, hence the cast; reserving once avoids
        // growing the vector item by item.
        items.reserve(static_cast<size_t>(list_.Count()));
        for (const Runtime::Value& value : list_.Items())
            items.push_back(value.As<T>());
    }
    // Replaces the list's whole content, so its length may change: a list of 5 items whose vector
    // now holds 3 ends with 3, and an empty vector leaves it empty. If a script passes one list
    // for two output streams, the stream committed last decides what it holds.
    void Commit() {
        list_.Clear();
        for (const T& item : items)
            list_.Add(Runtime::Value::From(item));
    }

    // Public because the helpers pass this vector straight to the engine; nothing done to it shows
    // in the script's list until Commit.
    std::vector<T> items;

private:
    // Not owned: the list must outlive the Stream. The helpers make their Streams as locals, which
    // are destroyed before the ListPtr parameters they were built from.
    Runtime::List& list_;
};

// The streams of the ten-list forms; the eight-list forms have no uv2S and uv3S.
struct Streams {
    // These seven are common to all the helpers; uv2S, uv3S and the indices are separate locals in
    // the forms that take them.
    Stream<UIVertex> verts;
    Stream<Vector3> positions;
    Stream<Color32> colors;
    Stream<Vector4> uv0S;
    Stream<Vector4> uv1S;
    Stream<Vector3> normals;
    Stream<Vector4> tangents;
};

// Takes vertices apart into attribute lists and indices. verts is input only and is not committed,
// so the script's vertex list keeps its content whatever the engine does to the copy.
void Split(ListPtr verts, ListPtr positions, ListPtr colors, ListPtr uv0S, ListPtr uv1S, ListPtr normals,
           ListPtr tangents, ListPtr indices) {
    // Braced initialisers run from left to right, so the lists are checked from verts to tangents
    // and the first wrong one stops the call.
    Streams s{Stream<UIVertex>(verts), Stream<Vector3>(positions), Stream<Color32>(colors),
              Stream<Vector4>(uv0S),   Stream<Vector4>(uv1S),      Stream<Vector3>(normals),
              Stream<Vector4>(tangents)};
    Stream<int32_t> index(indices);
    // No script list has been changed up to here; an engine call that throws skips all the commits
    // below.
    CanvasRenderer::SplitUIVertexStreams(s.verts.items, s.positions.items, s.colors.items, s.uv0S.items,
                                         s.uv1S.items, s.normals.items, s.tangents.items, index.items);
    s.positions.Commit();
    s.colors.Commit();
    s.uv0S.Commit();
    s.uv1S.Commit();
    s.normals.Commit();
    s.tangents.Commit();
    index.Commit();
}

// The same split with two more UV lists, which stand between uv1S and normals in the parameters,
// in the engine call and in the commits.
void Split(ListPtr verts, ListPtr positions, ListPtr colors, ListPtr uv0S, ListPtr uv1S, ListPtr uv2S,
           ListPtr uv3S, ListPtr normals, ListPtr tangents, ListPtr indices) {
    Streams s{Stream<UIVertex>(verts), Stream<Vector3>(positions), Stream<Color32>(colors),
              Stream<Vector4>(uv0S),   Stream<Vector4>(uv1S),      Stream<Vector3>(normals),
              Stream<Vector4>(tangents)};
    // uv2S and uv3S are checked after normals and tangents, although they come earlier in the
    // parameter list: if both uv2S and normals are wrong, it is normals that fails.
    Stream<Vector4> uv2(uv2S);
    Stream<Vector4> uv3(uv3S);
    Stream<int32_t> index(indices);
    CanvasRenderer::SplitUIVertexStreams(s.verts.items, s.positions.items, s.colors.items, s.uv0S.items,
                                         s.uv1S.items, uv2.items, uv3.items, s.normals.items, s.tangents.items,
                                         index.items);
    s.positions.Commit();
    s.colors.Commit();
    s.uv0S.Commit();
    s.uv1S.Commit();
    uv2.Commit();
    uv3.Commit();
    s.normals.Commit();
    s.tangents.Commit();
    index.Commit();
}

// The way back from Split: the attribute lists and indices are the input and verts is the output.
void Create(ListPtr verts, ListPtr positions, ListPtr colors, ListPtr uv0S, ListPtr uv1S, ListPtr normals,
            ListPtr tangents, ListPtr indices) {
    Streams s{Stream<UIVertex>(verts), Stream<Vector3>(positions), Stream<Color32>(colors),
              Stream<Vector4>(uv0S),   Stream<Vector4>(uv1S),      Stream<Vector3>(normals),
              Stream<Vector4>(tangents)};
    Stream<int32_t> index(indices);
    CanvasRenderer::CreateUIVertexStream(s.verts.items, s.positions.items, s.colors.items, s.uv0S.items,
                                         s.uv1S.items, s.normals.items, s.tangents.items, index.items);
    // The one commit here. The vertices replace what the list held, and any change the engine made
    // to the other copies is dropped.
    s.verts.Commit();
}

// The ten-list form of Create; as above, the extra UV streams are read but not written back.
void Create(ListPtr verts, ListPtr positions, ListPtr colors, ListPtr uv0S, ListPtr uv1S, ListPtr uv2S,
            ListPtr uv3S, ListPtr normals, ListPtr tangents, ListPtr indices) {
    Streams s{Stream<UIVertex>(verts), Stream<Vector3>(positions), Stream<Color32>(colors),
              Stream<Vector4>(uv0S),   Stream<Vector4>(uv1S),      Stream<Vector3>(normals),
              Stream<Vector4>(tangents)};
    Stream<Vector4> uv2(uv2S);
    Stream<Vector4> uv3(uv3S);
    Stream<int32_t> index(indices);
    CanvasRenderer::CreateUIVertexStream(s.verts.items, s.positions.items, s.colors.items, s.uv0S.items,
                                         s.uv1S.items, uv2.items, uv3.items, s.normals.items, s.tangents.items,
                                         index.items);
    s.verts.Commit();
}

// Has the direction of Split but takes no index list. The copies start out with the items already
// in the attribute lists, so whether old items survive depends on what the engine leaves in the
// vectors: Commit writes back exactly that.
void Add(ListPtr verts, ListPtr positions, ListPtr colors, ListPtr uv0S, ListPtr uv1S, ListPtr normals,
         ListPtr tangents) {
    Streams s{Stream<UIVertex>(verts), Stream<Vector3>(positions), Stream<Color32>(colors),
              Stream<Vector4>(uv0S),   Stream<Vector4>(uv1S),      Stream<Vector3>(normals),
              Stream<Vector4>(tangents)};
    CanvasRenderer::AddUIVertexStream(s.verts.items, s.positions.items, s.colors.items, s.uv0S.items,
                                      s.uv1S.items, s.normals.items, s.tangents.items);
    s.positions.Commit();
    s.colors.Commit();
    s.uv0S.Commit();
    s.uv1S.Commit();
    s.normals.Commit();
    s.tangents.Commit();
}

// The nine-list form of Add, with uv2S and uv3S committed along with the other attributes.
void Add(ListPtr verts, ListPtr positions, ListPtr colors, ListPtr uv0S, ListPtr uv1S, ListPtr uv2S,
         ListPtr uv3S, ListPtr normals, ListPtr tangents) {
    Streams s{Stream<UIVertex>(verts), Stream<Vector3>(positions), Stream<Color32>(colors),
              Stream<Vector4>(uv0S),   Stream<Vector4>(uv1S),      Stream<Vector3>(normals),
              Stream<Vector4>(tangents)};
    Stream<Vector4> uv2(uv2S);
    Stream<Vector4> uv3(uv3S);
    CanvasRenderer::AddUIVertexStream(s.verts.items, s.positions.items, s.colors.items, s.uv0S.items,
                                      s.uv1S.items, uv2.items, uv3.items, s.normals.items, s.tangents.items);
    s.positions.Commit();
    s.colors.Commit();
    s.uv0S.Commit();
    s.uv1S.Commit();
    uv2.Commit();
    uv3.Commit();
    s.normals.Commit();
    s.tangents.Commit();
}

using Split8 = void (*)(ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr);
using Split10 = void (*)(ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr,
                         ListPtr);
using Add7 = void (*)(ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr);
using Add9 = void (*)(ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr, ListPtr);

} // namespace

// Holds -1 until registration; Bind passes it to ObjectClass.
int32_t O_CanvasRenderer::ID = -1;

void O_CanvasRenderer::Bind() {
    using namespace Binder;
    using Engine::Material;
    using Engine::Texture;
    using MaterialPtr = std::shared_ptr<Material>;

    // Split, Create and Add are overloaded, so their bare address would be ambiguous; the casts to
    // the function pointer aliases pick one form each. Create borrows the Split aliases because
    // its forms also take eight and ten lists. The two depths, hasMoved and hasRectClipping get a
    // getter and no setter, which leaves them read-only for scripts.
    ObjectClass<CanvasRenderer>(NAME, O_Component::NAME, ID)
        .Factory([] { return std::make_shared<CanvasRenderer>(); })
        .StaticFunction("SplitUIVertexStreams", Fn<static_cast<Split8>(&Split)>{},
                        Fn<static_cast<Split10>(&Split)>{})
        .StaticFunction("CreateUIVertexStream", Fn<static_cast<Split8>(&Create)>{},
                        Fn<static_cast<Split10>(&Create)>{})
        .StaticFunction("AddUIVertexStream", Fn<static_cast<Add7>(&Add)>{}, Fn<static_cast<Add9>(&Add)>{})
        .Property("hasPopInstruction", Fn<&CanvasRenderer::get_hasPopInstruction>{},
                  Fn<&CanvasRenderer::set_hasPopInstruction>{})
        .Property("cullTransparentMesh", Fn<&CanvasRenderer::get_cullTransparentMesh>{},
                  Fn<&CanvasRenderer::set_cullTransparentMesh>{})
        .Property("cull", Fn<&CanvasRenderer::get_cull>{}, Fn<&CanvasRenderer::set_cull>{})
        .Property("materialCount", Fn<&CanvasRenderer::get_materialCount>{},
                  Fn<&CanvasRenderer::set_materialCount>{})
        .Property("popMaterialCount", Fn<&CanvasRenderer::get_popMaterialCount>{},
                  Fn<&CanvasRenderer::set_popMaterialCount>{})
        .Property("clippingSoftness", Fn<&CanvasRenderer::get_clippingSoftness>{},
                  Fn<&CanvasRenderer::set_clippingSoftness>{})
        .Property("absoluteDepth", Fn<&CanvasRenderer::get_absoluteDepth>{})
        .Property("relativeDepth", Fn<&CanvasRenderer::get_relativeDepth>{})
        .Property("hasMoved", Fn<&CanvasRenderer::get_hasMoved>{})
        .Property("hasRectClipping", Fn<&CanvasRenderer::get_hasRectClipping>{})
        .Method("SetColor", Fn<&CanvasRenderer::SetColor>{})
        .Method("GetColor", Fn<&CanvasRenderer::GetColor>{})
        .Method("EnableRectClipping", Fn<&CanvasRenderer::EnableRectClipping>{})
        .Method("DisableRectClipping", Fn<&CanvasRenderer::DisableRectClipping>{})
        .Method(
            "SetMaterial",
            [](CanvasRenderer& self, MaterialPtr material, int32_t index) {
                // A number as second argument is a material index, while a texture selects the
                // other form. The pointers are by-value parameters with no further use, so they
                // are moved on instead of copied.
                self.SetMaterial(std::move(material), index);
            },
            [](CanvasRenderer& self, MaterialPtr material, std::shared_ptr<Texture> texture) {
                self.SetMaterial(std::move(material), std::move(texture));
            })
        .Method(
            "GetMaterial", [](const CanvasRenderer& self) { return self.GetMaterial(); },
            [](const CanvasRenderer& self, int32_t index) { return self.GetMaterial(index); })
        .Method("SetPopMaterial", Fn<&CanvasRenderer::SetPopMaterial>{})
        .Method("GetPopMaterial", Fn<&CanvasRenderer::GetPopMaterial>{})
        .Method("SetTexture", Fn<&CanvasRenderer::SetTexture>{})
        .Method("SetAlphaTexture", Fn<&CanvasRenderer::SetAlphaTexture>{})
        .Method("SetMesh", Fn<&CanvasRenderer::SetMesh>{})
        .Method("GetMesh", Fn<&CanvasRenderer::GetMesh>{})
        .Method("Clear", Fn<&CanvasRenderer::Clear>{})
        .Method("GetAlpha", Fn<&CanvasRenderer::GetAlpha>{})
        .Method("SetAlpha", Fn<&CanvasRenderer::SetAlpha>{})
        .Method("GetInheritedAlpha", Fn<&CanvasRenderer::GetInheritedAlpha>{})
        .End();
}

} // namespace Core
