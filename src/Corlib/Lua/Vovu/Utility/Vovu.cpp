#include "Corlib/Lua/Vovu/Utility/Vovu.h"

#include "Corlib/Lua/Vovu/Core/O_Array.h"
#include "Corlib/Lua/Vovu/Core/O_Delegate.h"
#include "Corlib/Lua/Vovu/Core/O_Dictionary.h"
#include "Corlib/Lua/Vovu/Core/O_List.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Corlib/Lua/Vovu/Core/S_DictionaryEnumerator.h"
#include "Corlib/Lua/Vovu/Core/S_ListEnumerator.h"

#include <array>

namespace Core {

namespace {

#define ENTRY(C)                                                                                             \
    Vovu::Entry {                                                                                            \
#C, &C::Bind                                                                                         \
    }

// One entry per binding class, in the order the scripts' classes, modules and enumerations are made.
// A class may come before its base: the VM links it to the base by name once the base exists. Entries
// in comments are the classes still to come, kept in their places.
constexpr auto ENTRIES = std::to_array<Vovu::Entry>({
    // The containers: every other class descends from "Object", and bindings pass arrays, lists and callbacks
    // as these classes.
    ENTRY(O_Object), ENTRY(O_Delegate), ENTRY(O_Array), ENTRY(O_List), ENTRY(O_Dictionary),
    ENTRY(S_ListEnumerator), ENTRY(S_DictionaryEnumerator),
    // Engine core: its modules, then its classes and structs.
    // ENTRY(G_Application),
    // ENTRY(G_Physics),
    // ENTRY(G_Physics2D),
    // ENTRY(G_Time),
    // ENTRY(O_Animator),
    // ENTRY(O_Behaviour),
    // ENTRY(O_BoxCollider),
    // ENTRY(O_Camera),
    // ENTRY(O_Canvas),
    // ENTRY(O_CanvasGroup),
    // ENTRY(O_CanvasRenderer),
    // ENTRY(O_CapsuleCollider),
    // ENTRY(O_Collider),
    // ENTRY(O_Component),
    // ENTRY(O_Event),
    // ENTRY(O_OrrinEvent),
    // ENTRY(O_OrrinEventBase),
    // ENTRY(O_Font),
    // ENTRY(O_GameObject),
    // ENTRY(O_GeometryUtility),
    // ENTRY(O_Input),
    // ENTRY(S_LayerMask),
    // ENTRY(O_Light),
    // ENTRY(O_LightmapSettings),
    // ENTRY(O_LightmapData),
    // ENTRY(O_LightProbes),
    // ENTRY(O_LineRenderer),
    // ENTRY(O_Mesh),
    // ENTRY(O_MeshCollider),
    // ENTRY(O_MeshFilter),
    // ENTRY(O_MeshRenderer),
    // ENTRY(O_MonoBehaviour),
    // ENTRY(O_UObject),
    // ENTRY(O_Projector),
    // ENTRY(S_RaycastHit),
    // ENTRY(O_RectOffset),
    // ENTRY(O_RectTransform),
    // ENTRY(O_RectTransformUtility),
    // ENTRY(O_Renderer),
    // ENTRY(O_RenderSettings),
    // ENTRY(O_RenderTexture),
    // ENTRY(O_SkinnedMeshRenderer),
    // ENTRY(O_Screen),
    // ENTRY(S_Resolution),
    // ENTRY(O_Shader),
    // ENTRY(O_SphereCollider),
    // ENTRY(O_Sprite),
    // ENTRY(O_SpriteRenderer),
    // ENTRY(O_SystemInfo),
    // ENTRY(O_PlayerPrefs),
    // ENTRY(O_Material),
    // ENTRY(O_Texture2D),
    // ENTRY(O_Texture),
    // ENTRY(S_Touch),
    // ENTRY(O_Transform),
    // ENTRY(O_TrailRenderer),
    // Navigation.
    // ENTRY(G_NavMesh),
    // ENTRY(O_NavMeshPath),
    // ENTRY(S_NavMeshHit),
    // ENTRY(O_NavMeshAgent),
    // ENTRY(O_NavMeshObstacle),
    // Event system.
    // ENTRY(O_BaseEventData),
    // ENTRY(O_BaseRaycaster),
    // ENTRY(O_EventSystem),
    // ENTRY(O_EventTrigger),
    // ENTRY(O_PointerEventData),
    // ENTRY(S_RaycastResult),
    // ENTRY(O_EventSystems_UIBehaviour),
    // UI.
    // ENTRY(O_Button),
    // ENTRY(O_Button_ButtonClickedEvent),
    // ENTRY(O_CanvasScaler),
    // ENTRY(O_ContentSizeFitter),
    // ENTRY(O_Dropdown),
    // ENTRY(O_Dropdown_DropdownEvent),
    // ENTRY(O_Dropdown_OptionData),
    // ENTRY(O_Dropdown_OptionDataList),
    // ENTRY(O_Graphic),
    // ENTRY(O_GridLayoutGroup),
    // ENTRY(O_HorizontalLayoutGroup),
    // ENTRY(O_HorizontalOrVerticalLayoutGroup),
    // ENTRY(O_Image),
    // ENTRY(O_InputField),
    // ENTRY(O_InputField_OnChangeEvent),
    // ENTRY(O_InputField_SubmitEvent),
    // ENTRY(O_LayoutElement),
    // ENTRY(O_LayoutGroup),
    // ENTRY(O_LayoutRebuilder),
    // ENTRY(O_Mask),
    // ENTRY(O_MaskableGraphic),
    // ENTRY(O_RawImage),
    // ENTRY(O_RectMask2D),
    // ENTRY(O_ScrollRect),
    // ENTRY(O_ScrollRect_ScrollRectEvent),
    // ENTRY(O_Slider),
    // ENTRY(O_Slider_SliderEvent),
    // ENTRY(O_Selectable),
    // ENTRY(O_Text),
    // ENTRY(O_Toggle),
    // ENTRY(O_Toggle_ToggleEvent),
    // ENTRY(O_ToggleGroup),
    // ENTRY(O_VerticalLayoutGroup),
    // Video.
    // ENTRY(O_VideoPlayer),
    // Rich text.
    // ENTRY(O_Quill_InputField),
    // ENTRY(O_Quill_Text),
    // ENTRY(O_ScribaVell),
    // Application modules.
    // ENTRY(G_LayerName),
    // ENTRY(G_LayerID),
    // ENTRY(G_SceneLayer),
    // ENTRY(G_OrrinObject),
    // ENTRY(G_ResourceManager),
    // ENTRY(G_TouchGesture),
    // ENTRY(G_AppConfig),
    // ENTRY(G_AssetConfig),
    // ENTRY(G_ServerConfig),
    // ENTRY(G_Tween),
    // Application classes.
    // ENTRY(O_SdkManager),
    // ENTRY(O_QuorvelSdkManager),
    // ENTRY(O_FallbackSdkManager),
    // ENTRY(O_Date),
    // ENTRY(O_Disposable),
    // ENTRY(O_ResourceRequest),
    // ENTRY(O_ActorBehaviour),
    // ENTRY(O_PrefabBehaviour),
    // ENTRY(O_UIBehaviour),
    // ENTRY(O_EffectBehaviour),
    // ENTRY(O_Sandbox),
    // ENTRY(O_TouchGestureEventArgs),
    // ENTRY(O_TouchGestureTap2EventArgs),
    // ENTRY(O_State),
    // ENTRY(O_TweenAgent),
    // ENTRY(O_TweenAgentColor),
    // ENTRY(O_CollisionTrigger),
    // ENTRY(O_USliderEvent),
    // Enumerations, last.
    // ENTRY(E_BatteryStatus),
    // ENTRY(E_DepthTextureMode),
    // ENTRY(E_DeviceType),
    // ENTRY(E_LightRenderMode),
    // ENTRY(E_LightShadows),
    // ENTRY(E_LightType),
    // ENTRY(E_LineAlignment),
    // ENTRY(E_LineTextureMode),
    // ENTRY(E_OperatingSystemFamily),
    // ENTRY(E_TextAnchor),
    // ENTRY(E_TouchPhase),
    // ENTRY(E_TouchType),
    // ENTRY(E_CopyTextureSupport),
    // ENTRY(E_GraphicsDeviceType),
    // ENTRY(E_LightShadowResolution),
    // ENTRY(E_ShadowCastingMode),
    // ENTRY(E_SpriteDrawMode),
    // ENTRY(E_SpriteMaskInteraction),
    // ENTRY(E_SpriteTileMode),
    // ENTRY(E_NavMeshObstacleShape),
    // ENTRY(E_ObstacleAvoidanceType),
    // ENTRY(E_NavMeshPathStatus),
    // ENTRY(E_EventHandle),
    // ENTRY(E_EventTriggerType),
    // ENTRY(E_MoveDirection),
    // ENTRY(E_PointerEventData_FramePressState),
    // ENTRY(E_PointerEventData_InputButton),
    // ENTRY(E_CanvasScaler_ScaleMode),
    // ENTRY(E_CanvasScaler_ScreenMatchMode),
    // ENTRY(E_CanvasScaler_Unit),
    // ENTRY(E_CanvasUpdate),
    // ENTRY(E_ContentSizeFitter_FitMode),
    // ENTRY(E_GridLayoutGroup_Axis),
    // ENTRY(E_GridLayoutGroup_Constraint),
    // ENTRY(E_GridLayoutGroup_Corner),
    // ENTRY(E_Image_FillMethod),
    // ENTRY(E_Image_Origin180),
    // ENTRY(E_Image_Origin360),
    // ENTRY(E_Image_Origin90),
    // ENTRY(E_Image_OriginHorizontal),
    // ENTRY(E_Image_OriginVertical),
    // ENTRY(E_Image_Type),
    // ENTRY(E_InputField_CharacterValidation),
    // ENTRY(E_InputField_ContentType),
    // ENTRY(E_InputField_InputType),
    // ENTRY(E_nputField_LineType),
    // ENTRY(E_Scrollbar_Direction),
    // ENTRY(E_ScrollRect_MovementType),
    // ENTRY(E_ScrollRect_ScrollbarVisibility),
    // ENTRY(E_Selectable_Transition),
    // ENTRY(E_Slider_Direction),
    // ENTRY(E_Toggle_ToggleTransition),
});

#undef ENTRY

} // namespace

void Vovu::Init() {
    for (const Entry& entry : ENTRIES)
        entry.bind();
}

std::span<const Vovu::Entry> Vovu::Entries() {
    return ENTRIES;
}

} // namespace Core
