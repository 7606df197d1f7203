/*
 * Tests the script bindings of the ScribaVell label, partly through script files and partly
 * through engine objects that scripts find by name. Each test starts with the glyph measures
 * registered, so a script can compare the label's layout with them. The C++ checks cover what
 * needs the engine's side: which mesh the renderer holds, a linked label of an unbound kind, and
 * copying.
 */
#include "BindingFixture.h"
#include "GlyphsForScripts.h"

#include "Engine/UI/CanvasRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/QuillText.h"
#include "Engine/UI/ScribaVell.h"

#include <gtest/gtest.h>

#include <memory>

using BindingTest::BindingFixture;

namespace {

// A label variant that no script class binds, as the scene-space label is.
class StrayLabel : public Engine::QuillText {
    ORRIN_OBJECT_TYPE(StrayLabel)
};

class RichTextBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        BindingTest::RegisterGlyphs();
    }
};

} // namespace

// The name given here is the one that ends the error message expected for a linked label of this
// kind.
ORRIN_DEFINE_OBJECT_TYPE(StrayLabel, "StrayLabel", Engine::QuillText)

TEST_F(RichTextBindingsTest, SetTextChoosesItsFormByCountAndKind) {
    ScriptFile("richtext_label_text");
}

TEST_F(RichTextBindingsTest, LabelMeasuresAndLimitsItsText) {
    ScriptFile("richtext_label_measure");
}

TEST_F(RichTextBindingsTest, SpacingKerningDirectionAndAutoSizingShapeTheLayout) {
    ScriptFile("richtext_label_spacing");
}

TEST_F(RichTextBindingsTest, LabelRebuildsItsMeshAndKeepsItsOwnForms) {
    auto go = Engine::GameObject::Create("label", {&Engine::CanvasRenderer::StaticType(),
                                                   &Engine::ScribaVell::StaticType()});
    auto renderer = go->GetComponent<Engine::CanvasRenderer>();
    auto label = go->GetComponent<Engine::ScribaVell>();
    // Builds the mesh and hands it to the renderer at once, so no frame is needed before the
    // comparison.
    label->ForceMeshUpdate();
    EXPECT_EQ(renderer->GetMesh(), label->get_mesh());
    ScriptFile("richtext_label_mesh");
    // The script handed over a mesh of its own, then rebuilt the label, which hands its own back.
    EXPECT_EQ(renderer->GetMesh(), label->get_mesh());
}

TEST_F(RichTextBindingsTest, LabelVariablesMaterialsAndLinkedLabel) {
    ScriptFile("richtext_label_members");
}

TEST_F(RichTextBindingsTest, ALinkedLabelOfAnUnboundKindCannotCross) {
    auto go = Engine::GameObject::Create("label", {&Engine::ScribaVell::StaticType()});
    // Linking works from C++ for any label kind; the failure comes only when a script reads the
    // link back.
    go->GetComponent<Engine::ScribaVell>()->set_linkedTextComponent(std::make_shared<StrayLabel>());
    Script(R"lua(
local label = GameObject.Find("label"):GetComponent(ScribaVell.__id)
fails("Unkown type. type=StrayLabel", function() return label.linkedTextComponent end)
)lua");
}

TEST_F(RichTextBindingsTest, ACopiedLabelBuildsItsOwnMesh) {
    auto label = std::make_shared<Engine::ScribaVell>();
    label->set_text("ab");
    auto mesh = label->get_mesh();
    // A copy that shared the mesh pointer would have both labels writing their geometry into one
    // mesh.
    auto copy = std::make_shared<Engine::ScribaVell>(*label);
    EXPECT_NE(copy->get_mesh(), mesh);
    EXPECT_EQ(copy->get_text(), "ab");
}
