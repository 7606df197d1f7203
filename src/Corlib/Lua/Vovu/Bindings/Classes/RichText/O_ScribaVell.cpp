/*
 * Registers the canvas label as a script class derived from the shared label type, and unlike that
 * base lets scripts create one. Some names the base already binds, such as mesh, ForceMeshUpdate
 * and ClearMesh, are bound again here against ScribaVell itself. The rest covers layout input,
 * dirty marking, clipping and the canvas rebuild, where the binding adds a step of its own.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_ScribaVell.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_Quill_Text.h"

#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/ScribaVell.h"

#include <cstdint>
#include <memory>

namespace Core {

// Separate from the base's ID: each binding class owns its own static, so the two registrations do
// not share a number.
int32_t O_ScribaVell::ID = -1;

void O_ScribaVell::Bind() {
    using namespace Binder;
    using Engine::Rect;
    using Engine::ScribaVell;
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using S = ScribaVell;

    // The parent is given through the constant of its binding class, so renaming the base there
    // carries over to this link.
    ObjectClass<ScribaVell>(NAME, O_Quill_Text::NAME, ID)
        .Factory([] { return std::make_shared<ScribaVell>(); })
        .Property("autoSizeTextContainer", Fn<&S::autoSizeTextContainer>{}, SetField<&S::autoSizeTextContainer>{})
        .Property("maskOffset", Fn<&S::get_maskOffset>{}, Fn<&S::set_maskOffset>{})
        .Property("materialForRendering", Fn<&S::get_materialForRendering>{})
        .Property("mesh", Fn<&S::get_mesh>{})
        .Property("canvasRenderer", Fn<&S::get_canvasRenderer>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&S::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&S::CalculateLayoutInputVertical>{})
        .Method("SetVerticesDirty", Fn<&S::SetVerticesDirty>{})
        .Method("SetLayoutDirty", Fn<&S::SetLayoutDirty>{})
        .Method("SetMaterialDirty", Fn<&S::SetMaterialDirty>{})
        .Method("SetAllDirty", Fn<&S::SetAllDirty>{})
        .Method("Rebuild",
                [](S& self, Engine::CanvasUpdate update) {
                    // The graphic stage rebuilds the mesh; the layout stages have nothing to do for a label.
                    if (update == Engine::CanvasUpdate::PreRender)
                        self.ForceMeshUpdate();
                    // Runs for every stage, after the mesh step when there is one. PreRender
                    // therefore calls ForceMeshUpdate and then Rebuild, while any other stage
                    // calls Rebuild alone. The cast is needed because the engine method takes the
                    // stage as an integer.
                    self.Rebuild(static_cast<int>(update));
                })
        .Method("GetModifiedMaterial",
                [](const S& self, MaterialPtr baseMaterial) { return self.GetModifiedMaterial(std::move(baseMaterial)); })
        .Method("RecalculateClipping", Fn<&S::RecalculateClipping>{})
        .Method("Cull", [](S& self, Rect clipRect, bool validRect) { self.Cull(clipRect, validRect); })
        .Method("UpdateMeshPadding", Fn<&S::UpdateMeshPadding>{})
        .Method("ForceMeshUpdate", [](S& self, bool ignoreActiveState, bool forceTextReparsing) {
            // Takes both flags explicitly, whereas the Rebuild entry above relies on the form
            // without arguments.
            self.ForceMeshUpdate(ignoreActiveState, forceTextReparsing);
        })
        .Method("ClearMesh", [](S& self) { self.ClearMesh(); })
        .Method("UpdateGeometry", [](S& self, std::shared_ptr<Engine::Mesh> mesh,
                                     int32_t index) { self.UpdateGeometry(mesh, index); })
        .Method("UpdateVertexData", [](S& self) { self.UpdateVertexData(); })
        .Method("UpdateFontAsset", Fn<&S::UpdateFontAsset>{})
        .Method("ComputeMarginSize", [](S& self) { self.ComputeMarginSize(); })
        .End();
}

} // namespace Core
