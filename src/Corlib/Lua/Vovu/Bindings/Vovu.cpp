/*
 * Builds the table of binding classes from BindingClasses.def and runs it at start-up. The list is
 * expanded twice: first into compile-time checks that a row agrees with its class, then into
 * ENTRIES, the constant array that Init and Entries share. Register is the way in: it goes through
 * Init, which calls the rows' Bind functions in list order, and then gives the callback creators
 * to DelegateFactory. A new class therefore needs its header included here and its row in the
 * list, while a new callback type needs a line in AddCallbackCreators.
 */
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"

#include "Corlib/Lua/Vovu/Bindings/Classes/AI/G_NavMesh.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/O_NavMeshAgent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/O_NavMeshObstacle.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/O_NavMeshPath.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/S_NavMeshHit.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Application.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics2D.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Time.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Animator.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_BoxCollider.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Camera.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Canvas.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_CanvasGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_CanvasRenderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_CapsuleCollider.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Collider.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Event.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Font.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_GameObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_GeometryUtility.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Input.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Light.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LightProbes.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LightmapData.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LightmapSettings.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LineRenderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Material.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Mesh.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MeshCollider.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MeshFilter.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MeshRenderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_PlayerPrefs.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Projector.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectOffset.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectTransform.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectTransformUtility.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RenderSettings.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RenderTexture.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Renderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Screen.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Shader.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SkinnedMeshRenderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SphereCollider.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Sprite.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SpriteRenderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SystemInfo.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Texture.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Texture2D.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_TrailRenderer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Transform.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_LayerMask.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_RaycastHit.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_Resolution.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_Touch.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_BaseEventData.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_BaseRaycaster.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_EventSystem.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_EventSystems_UIBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_EventTrigger.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_PointerEventData.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/S_RaycastResult.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_AppConfig.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_AssetConfig.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_LayerID.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_LayerName.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_OrrinObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_ResourceManager.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_SceneLayer.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_ServerConfig.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_TouchGesture.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/G_Tween.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_ActorBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_CollisionTrigger.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Date.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Disposable.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_EffectBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_FallbackSdkManager.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_PrefabBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_QuorvelSdkManager.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_ResourceRequest.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Sandbox.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_SdkManager.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_State.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TouchGestureEventArgs.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TouchGestureTap2EventArgs.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TweenAgent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TweenAgentColor.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_UIBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_USliderEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_Quill_InputField.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_Quill_Text.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_ScribaVell.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Button.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Button_ButtonClickedEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_CanvasScaler.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ContentSizeFitter.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown_DropdownEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown_OptionData.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown_OptionDataList.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Graphic.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_GridLayoutGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_HorizontalLayoutGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_HorizontalOrVerticalLayoutGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Image.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_InputField.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_InputField_OnChangeEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_InputField_SubmitEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutElement.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutRebuilder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Mask.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_MaskableGraphic.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_RawImage.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_RectMask2D.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ScrollRect.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ScrollRect_ScrollRectEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Selectable.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Slider.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Slider_SliderEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Text.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Toggle.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ToggleGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Toggle_ToggleEvent.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_VerticalLayoutGroup.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Video/O_VideoPlayer.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/AI/E_NavMeshObstacleShape.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/AI/E_NavMeshPathStatus.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/AI/E_ObstacleAvoidanceType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_BatteryStatus.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_CopyTextureSupport.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_DeviceType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_GraphicsDeviceType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_OperatingSystemFamily.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TextAnchor.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TouchPhase.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TouchType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_EventHandle.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_EventTriggerType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_MoveDirection.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_PointerEventData_FramePressState.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_PointerEventData_InputButton.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_DepthTextureMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightRenderMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightShadowResolution.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightShadows.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LineAlignment.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LineTextureMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_ShadowCastingMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_SpriteDrawMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_SpriteMaskInteraction.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_SpriteTileMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasScaler_ScaleMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasScaler_ScreenMatchMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasScaler_Unit.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasUpdate.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_ContentSizeFitter_FitMode.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_GridLayoutGroup_Axis.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_GridLayoutGroup_Constraint.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_GridLayoutGroup_Corner.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_FillMethod.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Origin180.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Origin360.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Origin90.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_OriginHorizontal.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_OriginVertical.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Type.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_InputField_CharacterValidation.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_InputField_ContentType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_InputField_InputType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_ScrollRect_MovementType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_ScrollRect_ScrollbarVisibility.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Scrollbar_Direction.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Selectable_Transition.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Slider_Direction.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Toggle_ToggleTransition.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_nputField_LineType.h"
#include "Corlib/Lua/Vovu/Core/O_Array.h"
#include "Corlib/Lua/Vovu/Core/O_Delegate.h"
#include "Corlib/Lua/Vovu/Core/O_Dictionary.h"
#include "Corlib/Lua/Vovu/Core/O_List.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Corlib/Lua/Vovu/Core/S_DictionaryEnumerator.h"
#include "Corlib/Lua/Vovu/Core/S_ListEnumerator.h"

#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"

#include "Behaviour/CollisionTrigger.h"
#include "Component/UI/USliderEvent.h"
#include "Engine/Camera/Camera.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UnityEvent.h"
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"
#include "Manager/Resource/ResourceRequest.h"
#include "Tween/TweenAgent.h"

#include <array>
#include <concepts>
#include <string_view>

namespace Core {

namespace {

// A row's kind is its class's prefix, and objects and structs (only they) keep the class id they register
// under.
template <class C> constexpr bool HAS_ID = requires {
    { C::ID } -> std::same_as<int32_t&>;
};

// Decides whether a row's kind suits its class, from the class name's two-letter prefix and from
// whether the class has an id. It is constexpr so that the static_assert below can run it while
// compiling; a wrong row then stops the build instead of registering oddly at start-up. The id
// test asks for exactly int32_t&, so a static ID that is const, constexpr or of another integer
// type counts as no id at all.
constexpr bool KindMatches(std::string_view className, Vovu::Kind kind, bool hasId) {
    // The switch has no default on purpose of the check: a kind added to Vovu::Kind needs its own
    // case here before a row can use it.
    switch (kind) {
    case Vovu::Kind::Object:
        // O_Array under Object passes: the name starts with "O_" and its ID is a plain static
        // int32_t. The same class listed as Struct would fail on the prefix, and without its ID it
        // would fail here too, so no kind would accept it.
        return className.starts_with("O_") && hasId;
    case Vovu::Kind::Struct:
        // Structs carry an id just as objects do, so the prefix alone tells the two apart:
        // S_ListEnumerator fits this case and not the one above.
        return className.starts_with("S_") && hasId;
    case Vovu::Kind::Module:
        // The id test is turned round for modules: a G_ class must not have one. Giving such a
        // class a static int32_t ID makes this false, and its row no longer compiles.
        return className.starts_with("G_") && !hasId;
    case Vovu::Kind::Enumeration:
        // E_Slider_Direction declares just NAME and Bind, so hasId is false and the result is true
        // && !false, which is true. Listed as Module, it would stop at the "G_" test and give
        // false.
        return className.starts_with("E_") && !hasId;
    }
    // Reached only with a kind that has no case above. Returning false makes the static_assert of
    // such a row fail, so a forgotten case shows up in the build.
    return false;
}

// First expansion: a row becomes two static_asserts and leaves no data behind. The script name is
// written both in the row and in the class's NAME, and string_view compares them by content, so
// changing one without the other breaks the build. For example, E_nputField_LineType must be
// listed as "nputField_LineType"; a row that said "InputField_LineType" would not compile. The
// position and the base name are not compared with anything here. The macro is undefined after the
// include because the next expansion gives it another body.
#define VOVU_CLASS(position, kind, cls, scriptName, baseName)                                                \
    static_assert(std::string_view(cls::NAME) == scriptName, #cls " registers under another script name");   \
    static_assert(KindMatches(#cls, Vovu::Kind::kind, HAS_ID<cls>), #cls " is not of the kind of its row");
#include "Corlib/Lua/Vovu/Bindings/BindingClasses.def"
#undef VOVU_CLASS

// Second expansion of the same list, now one Entry per row. to_array takes the length from the
// rows, so no count has to be kept in step. The list must stay free of an include guard, or this
// second include would bring in nothing. The array's order is the order of the rows; position is
// stored as written and does not sort them. Since #cls and &cls::Bind are compile-time constants,
// the table is ready before any start-up code runs.
constexpr auto ENTRIES = std::to_array<Vovu::Entry>({
#define VOVU_CLASS(position, kind, cls, scriptName, baseName)                                                \
    {position, Vovu::Kind::kind, #cls, scriptName, baseName, &cls::Bind},
#include "Corlib/Lua/Vovu/Bindings/BindingClasses.def"
#undef VOVU_CLASS
});

// The creators of the ten callback types, in their table order; each callback type joins with the code
// that declares it, as Add<ItsType, &LuaFunction::ItsAdapter>().
void AddCallbackCreators() {
    // The same ten types, in the same order, have named creators in O_Delegate::Bind. Those serve
    // a script that names the callback type itself; the entries here serve
    // DelegateFactory::Create, which "+" on a callback calls with nothing but that callback's
    // run-time type. A new callback type belongs in both places to work both ways.
    DelegateFactory::Add<Engine::UnityAction, &LuaFunction::OrrinAction>();
    DelegateFactory::Add<Engine::InputField::OnValidateInput, &LuaFunction::InputField_OnValidateInput>();
    DelegateFactory::Add<Engine::CameraCallback, &LuaFunction::Camera_CameraCallback>();
    // From here on the callback types are declared by the game's own classes in Orrin, while the
    // three above come from the engine; both sorts are added in the same way.
    DelegateFactory::Add<Orrin::TweenAgent::OnCompletedFunc, &LuaFunction::OnTweenCompletedFunc>();
    DelegateFactory::Add<Orrin::ResourceRequest::OnResourceLoadedCallback,
                         &LuaFunction::OnResourceRequestLoadedCallback>();
    DelegateFactory::Add<Orrin::QuorvelSdkManager::OnLoginCallback, &LuaFunction::OnSdkLoginCallback>();
    // Enter, stay and exit are three separate callback types of CollisionTrigger, each paired with
    // its own adapter. Keep type and adapter matched when editing, since the pair given here is
    // what ties a callback type to the LuaFunction member that serves it.
    DelegateFactory::Add<Orrin::CollisionTrigger::OnEnterCallback, &LuaFunction::OnTriggerEnterCallback>();
    DelegateFactory::Add<Orrin::CollisionTrigger::OnStayCallback, &LuaFunction::OnTriggerStayCallback>();
    DelegateFactory::Add<Orrin::CollisionTrigger::OnExitCallback, &LuaFunction::OnTriggerExitCallback>();
    DelegateFactory::Add<Orrin::USliderEvent::Listener, &LuaFunction::OnUSliderEventListener>();
}

} // namespace

// Keeps no record of having run, so a second call would go through every Bind and every Add again;
// it belongs to the start of the VM, once.
void Vovu::Register() {
    // Comes first, and nothing here catches what a Bind raises: an exception leaves Register at
    // this point and the callback creators are not added.
    Init();
    AddCallbackCreators();
}

// Walks the constant table from first row to last. Classes bound before a failing one are not
// undone, so after an exception the registration is partial: if the third Bind raises, the first
// two have run and the fourth is never called.
void Vovu::Init() {
    // The order comes from the array alone. Moving a row in the list changes when its class is
    // bound, even if its position number stays the same.
    for (const Entry& entry : ENTRIES)
        entry.bind();
}

// The span looks straight into the constant table and copies nothing. It stays valid for the whole
// run of the program, and it can be read before Register, because the rows do not depend on any
// Bind having been called.
std::span<const Vovu::Entry> Vovu::Entries() {
    return ENTRIES;
}

} // namespace Core
