#include "Corlib/Lua/Vovu/Utility/Vovu.h"
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Foundation/GameThreadQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace Core;

// Every binding class in its registration order; the list in Vovu holds those that exist, in this
// order.
constexpr std::array<std::string_view, 192> ORDER{
    "O_Object",
    "O_Delegate",
    "O_Array",
    "O_List",
    "O_Dictionary",
    "S_ListEnumerator",
    "S_DictionaryEnumerator",
    "G_Application",
    "G_Physics",
    "G_Physics2D",
    "G_Time",
    "O_Animator",
    "O_Behaviour",
    "O_BoxCollider",
    "O_Camera",
    "O_Canvas",
    "O_CanvasGroup",
    "O_CanvasRenderer",
    "O_CapsuleCollider",
    "O_Collider",
    "O_Component",
    "O_Event",
    "O_OrrinEvent",
    "O_OrrinEventBase",
    "O_Font",
    "O_GameObject",
    "O_GeometryUtility",
    "O_Input",
    "S_LayerMask",
    "O_Light",
    "O_LightmapSettings",
    "O_LightmapData",
    "O_LightProbes",
    "O_LineRenderer",
    "O_Mesh",
    "O_MeshCollider",
    "O_MeshFilter",
    "O_MeshRenderer",
    "O_MonoBehaviour",
    "O_UObject",
    "O_Projector",
    "S_RaycastHit",
    "O_RectOffset",
    "O_RectTransform",
    "O_RectTransformUtility",
    "O_Renderer",
    "O_RenderSettings",
    "O_RenderTexture",
    "O_SkinnedMeshRenderer",
    "O_Screen",
    "S_Resolution",
    "O_Shader",
    "O_SphereCollider",
    "O_Sprite",
    "O_SpriteRenderer",
    "O_SystemInfo",
    "O_PlayerPrefs",
    "O_Material",
    "O_Texture2D",
    "O_Texture",
    "S_Touch",
    "O_Transform",
    "O_TrailRenderer",
    "G_NavMesh",
    "O_NavMeshPath",
    "S_NavMeshHit",
    "O_NavMeshAgent",
    "O_NavMeshObstacle",
    "O_BaseEventData",
    "O_BaseRaycaster",
    "O_EventSystem",
    "O_EventTrigger",
    "O_PointerEventData",
    "S_RaycastResult",
    "O_EventSystems_UIBehaviour",
    "O_Button",
    "O_Button_ButtonClickedEvent",
    "O_CanvasScaler",
    "O_ContentSizeFitter",
    "O_Dropdown",
    "O_Dropdown_DropdownEvent",
    "O_Dropdown_OptionData",
    "O_Dropdown_OptionDataList",
    "O_Graphic",
    "O_GridLayoutGroup",
    "O_HorizontalLayoutGroup",
    "O_HorizontalOrVerticalLayoutGroup",
    "O_Image",
    "O_InputField",
    "O_InputField_OnChangeEvent",
    "O_InputField_SubmitEvent",
    "O_LayoutElement",
    "O_LayoutGroup",
    "O_LayoutRebuilder",
    "O_Mask",
    "O_MaskableGraphic",
    "O_RawImage",
    "O_RectMask2D",
    "O_ScrollRect",
    "O_ScrollRect_ScrollRectEvent",
    "O_Slider",
    "O_Slider_SliderEvent",
    "O_Selectable",
    "O_Text",
    "O_Toggle",
    "O_Toggle_ToggleEvent",
    "O_ToggleGroup",
    "O_VerticalLayoutGroup",
    "O_VideoPlayer",
    "O_Quill_InputField",
    "O_Quill_Text",
    "O_ScribaVell",
    "G_LayerName",
    "G_LayerID",
    "G_SceneLayer",
    "G_OrrinObject",
    "G_ResourceManager",
    "G_TouchGesture",
    "G_AppConfig",
    "G_AssetConfig",
    "G_ServerConfig",
    "G_Tween",
    "O_SdkManager",
    "O_QuorvelSdkManager",
    "O_FallbackSdkManager",
    "O_Date",
    "O_Disposable",
    "O_ResourceRequest",
    "O_ActorBehaviour",
    "O_PrefabBehaviour",
    "O_UIBehaviour",
    "O_EffectBehaviour",
    "O_Sandbox",
    "O_TouchGestureEventArgs",
    "O_TouchGestureTap2EventArgs",
    "O_State",
    "O_TweenAgent",
    "O_TweenAgentColor",
    "O_CollisionTrigger",
    "O_USliderEvent",
    "E_BatteryStatus",
    "E_DepthTextureMode",
    "E_DeviceType",
    "E_LightRenderMode",
    "E_LightShadows",
    "E_LightType",
    "E_LineAlignment",
    "E_LineTextureMode",
    "E_OperatingSystemFamily",
    "E_TextAnchor",
    "E_TouchPhase",
    "E_TouchType",
    "E_CopyTextureSupport",
    "E_GraphicsDeviceType",
    "E_LightShadowResolution",
    "E_ShadowCastingMode",
    "E_SpriteDrawMode",
    "E_SpriteMaskInteraction",
    "E_SpriteTileMode",
    "E_NavMeshObstacleShape",
    "E_ObstacleAvoidanceType",
    "E_NavMeshPathStatus",
    "E_EventHandle",
    "E_EventTriggerType",
    "E_MoveDirection",
    "E_PointerEventData_FramePressState",
    "E_PointerEventData_InputButton",
    "E_CanvasScaler_ScaleMode",
    "E_CanvasScaler_ScreenMatchMode",
    "E_CanvasScaler_Unit",
    "E_CanvasUpdate",
    "E_ContentSizeFitter_FitMode",
    "E_GridLayoutGroup_Axis",
    "E_GridLayoutGroup_Constraint",
    "E_GridLayoutGroup_Corner",
    "E_Image_FillMethod",
    "E_Image_Origin180",
    "E_Image_Origin360",
    "E_Image_Origin90",
    "E_Image_OriginHorizontal",
    "E_Image_OriginVertical",
    "E_Image_Type",
    "E_InputField_CharacterValidation",
    "E_InputField_ContentType",
    "E_InputField_InputType",
    "E_nputField_LineType",
    "E_Scrollbar_Direction",
    "E_ScrollRect_MovementType",
    "E_ScrollRect_ScrollbarVisibility",
    "E_Selectable_Transition",
    "E_Slider_Direction",
    "E_Toggle_ToggleTransition",
};

TEST(VovuTest, TheRegistrationListFollowsTheFixedOrder) {
    auto entries = Vovu::Entries();
    ASSERT_GE(entries.size(), 7u);
    auto next = ORDER.begin();
    for (const Vovu::Entry& entry : entries) {
        auto found = std::find(next, ORDER.end(), std::string_view(entry.className));
        ASSERT_NE(found, ORDER.end()) << entry.className << " is out of order or unknown";
        next = std::next(found);
    }
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(entries[i].className, ORDER[i]) << "the containers come first";
}

class VovuInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orrin::GameThreadQueue::Init();
        Corlib::Init();
    }
    void TearDown() override {
        if (Corlib::IsInitialized())
            Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }
};

TEST_F(VovuInitTest, ClassesRegisterInListOrderWithObjectFirst) {
    EXPECT_EQ(LuaSymbol::SystemObjectId, O_Object::ID);
    EXPECT_EQ(O_Object::ID, LuaClassId::Count) << "the first class the VM registers";
    // Each class's id is one more than the class before it, since modules and enumerations take none.
    int32_t previous = -1;
    for (const Vovu::Entry& entry : Vovu::Entries()) {
        std::string_view name(entry.className);
        if (name.starts_with("G_") || name.starts_with("E_"))
            continue;
        std::string scriptName(name.substr(2));
        int32_t id = Lua::ClassNameToId(scriptName);
        EXPECT_GT(id, previous) << scriptName;
        previous = id;
    }
    ASSERT_TRUE(Lua::ExecuteTextInternal(
        "assert(Object.__type == 'Object' and DictionaryEnumerator.__type == 'DictionaryEnumerator')", "t"));
}

} // namespace
