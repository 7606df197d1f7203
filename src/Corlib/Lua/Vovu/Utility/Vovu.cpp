/*
 * Holds the fixed list of script bindings and runs them. Each table entry pairs a binding's name
 * with the address of its Bind function; Init walks the table from top to bottom and calls these
 * functions, while Entries shows the same table to other code without running anything. The table
 * is built at compile time and nothing here changes it, so the two methods share no mutable state.
 * To add a binding, include its header and add an entry in the fitting group. The name is typed by
 * hand beside the function, and the compiler does not check that the two agree.
 */
#include "Corlib/Lua/Vovu/Utility/Vovu.h"

#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Application.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics2D.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Time.h"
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

#include <array>

namespace Core {

namespace {

// One entry per binding class, in the order the scripts' classes, modules and enumerations are made.
// A class may come before its base: the VM links it to the base by name once the base exists. Entries
// in comments are the classes still to come, kept in their places.
constexpr auto ENTRIES = std::to_array<Vovu::Entry>({
    // The containers: every other class descends from "Object", and bindings pass arrays, lists and
    // callbacks as these classes.
    {"O_Object", &O_Object::Bind},
    {"O_Delegate", &O_Delegate::Bind},
    {"O_Array", &O_Array::Bind},
    {"O_List", &O_List::Bind},
    {"O_Dictionary", &O_Dictionary::Bind},
    {"S_ListEnumerator", &S_ListEnumerator::Bind},
    {"S_DictionaryEnumerator", &S_DictionaryEnumerator::Bind},
    // Engine core: its modules, then its classes and structs.
    {"G_Application", &G_Application::Bind},
    {"G_Physics", &G_Physics::Bind},
    {"G_Physics2D", &G_Physics2D::Bind},
    {"G_Time", &G_Time::Bind},
    // {"O_Animator", &O_Animator::Bind},
    {"O_Behaviour", &O_Behaviour::Bind},
    {"O_BoxCollider", &O_BoxCollider::Bind},
    {"O_Camera", &O_Camera::Bind},
    {"O_Canvas", &O_Canvas::Bind},
    {"O_CanvasGroup", &O_CanvasGroup::Bind},
    {"O_CanvasRenderer", &O_CanvasRenderer::Bind},
    {"O_CapsuleCollider", &O_CapsuleCollider::Bind},
    {"O_Collider", &O_Collider::Bind},
    {"O_Component", &O_Component::Bind},
    {"O_Event", &O_Event::Bind},
    {"O_OrrinEvent", &O_OrrinEvent::Bind},
    {"O_OrrinEventBase", &O_OrrinEventBase::Bind},
    {"O_Font", &O_Font::Bind},
    {"O_GameObject", &O_GameObject::Bind},
    {"O_GeometryUtility", &O_GeometryUtility::Bind},
    {"O_Input", &O_Input::Bind},
    {"S_LayerMask", &S_LayerMask::Bind},
    {"O_Light", &O_Light::Bind},
    {"O_LightmapSettings", &O_LightmapSettings::Bind},
    {"O_LightmapData", &O_LightmapData::Bind},
    {"O_LightProbes", &O_LightProbes::Bind},
    {"O_LineRenderer", &O_LineRenderer::Bind},
    {"O_Mesh", &O_Mesh::Bind},
    {"O_MeshCollider", &O_MeshCollider::Bind},
    {"O_MeshFilter", &O_MeshFilter::Bind},
    {"O_MeshRenderer", &O_MeshRenderer::Bind},
    {"O_MonoBehaviour", &O_MonoBehaviour::Bind},
    {"O_UObject", &O_UObject::Bind},
    {"O_Projector", &O_Projector::Bind},
    {"S_RaycastHit", &S_RaycastHit::Bind},
    {"O_RectOffset", &O_RectOffset::Bind},
    {"O_RectTransform", &O_RectTransform::Bind},
    {"O_RectTransformUtility", &O_RectTransformUtility::Bind},
    {"O_Renderer", &O_Renderer::Bind},
    {"O_RenderSettings", &O_RenderSettings::Bind},
    {"O_RenderTexture", &O_RenderTexture::Bind},
    {"O_SkinnedMeshRenderer", &O_SkinnedMeshRenderer::Bind},
    {"O_Screen", &O_Screen::Bind},
    {"S_Resolution", &S_Resolution::Bind},
    {"O_Shader", &O_Shader::Bind},
    {"O_SphereCollider", &O_SphereCollider::Bind},
    {"O_Sprite", &O_Sprite::Bind},
    {"O_SpriteRenderer", &O_SpriteRenderer::Bind},
    {"O_SystemInfo", &O_SystemInfo::Bind},
    {"O_PlayerPrefs", &O_PlayerPrefs::Bind},
    {"O_Material", &O_Material::Bind},
    {"O_Texture2D", &O_Texture2D::Bind},
    {"O_Texture", &O_Texture::Bind},
    {"S_Touch", &S_Touch::Bind},
    {"O_Transform", &O_Transform::Bind},
    {"O_TrailRenderer", &O_TrailRenderer::Bind},
    // Navigation.
    // {"G_NavMesh", &G_NavMesh::Bind},
    // {"O_NavMeshPath", &O_NavMeshPath::Bind},
    // {"S_NavMeshHit", &S_NavMeshHit::Bind},
    // {"O_NavMeshAgent", &O_NavMeshAgent::Bind},
    // {"O_NavMeshObstacle", &O_NavMeshObstacle::Bind},
    // Event system.
    {"O_BaseEventData", &O_BaseEventData::Bind},
    {"O_BaseRaycaster", &O_BaseRaycaster::Bind},
    {"O_EventSystem", &O_EventSystem::Bind},
    {"O_EventTrigger", &O_EventTrigger::Bind},
    {"O_PointerEventData", &O_PointerEventData::Bind},
    {"S_RaycastResult", &S_RaycastResult::Bind},
    {"O_EventSystems_UIBehaviour", &O_EventSystems_UIBehaviour::Bind},
    // UI.
    {"O_Button", &O_Button::Bind},
    {"O_Button_ButtonClickedEvent", &O_Button_ButtonClickedEvent::Bind},
    {"O_CanvasScaler", &O_CanvasScaler::Bind},
    {"O_ContentSizeFitter", &O_ContentSizeFitter::Bind},
    {"O_Dropdown", &O_Dropdown::Bind},
    {"O_Dropdown_DropdownEvent", &O_Dropdown_DropdownEvent::Bind},
    {"O_Dropdown_OptionData", &O_Dropdown_OptionData::Bind},
    {"O_Dropdown_OptionDataList", &O_Dropdown_OptionDataList::Bind},
    {"O_Graphic", &O_Graphic::Bind},
    {"O_GridLayoutGroup", &O_GridLayoutGroup::Bind},
    {"O_HorizontalLayoutGroup", &O_HorizontalLayoutGroup::Bind},
    {"O_HorizontalOrVerticalLayoutGroup", &O_HorizontalOrVerticalLayoutGroup::Bind},
    {"O_Image", &O_Image::Bind},
    {"O_InputField", &O_InputField::Bind},
    {"O_InputField_OnChangeEvent", &O_InputField_OnChangeEvent::Bind},
    {"O_InputField_SubmitEvent", &O_InputField_SubmitEvent::Bind},
    {"O_LayoutElement", &O_LayoutElement::Bind},
    {"O_LayoutGroup", &O_LayoutGroup::Bind},
    {"O_LayoutRebuilder", &O_LayoutRebuilder::Bind},
    {"O_Mask", &O_Mask::Bind},
    {"O_MaskableGraphic", &O_MaskableGraphic::Bind},
    {"O_RawImage", &O_RawImage::Bind},
    {"O_RectMask2D", &O_RectMask2D::Bind},
    {"O_ScrollRect", &O_ScrollRect::Bind},
    {"O_ScrollRect_ScrollRectEvent", &O_ScrollRect_ScrollRectEvent::Bind},
    {"O_Slider", &O_Slider::Bind},
    {"O_Slider_SliderEvent", &O_Slider_SliderEvent::Bind},
    {"O_Selectable", &O_Selectable::Bind},
    {"O_Text", &O_Text::Bind},
    {"O_Toggle", &O_Toggle::Bind},
    {"O_Toggle_ToggleEvent", &O_Toggle_ToggleEvent::Bind},
    {"O_ToggleGroup", &O_ToggleGroup::Bind},
    {"O_VerticalLayoutGroup", &O_VerticalLayoutGroup::Bind},
    // Video.
    {"O_VideoPlayer", &O_VideoPlayer::Bind},
    // Rich text.
    // {"O_Quill_InputField", &O_Quill_InputField::Bind},
    {"O_Quill_Text", &O_Quill_Text::Bind},
    {"O_ScribaVell", &O_ScribaVell::Bind},
    // Application modules.
    {"G_LayerName", &G_LayerName::Bind},
    {"G_LayerID", &G_LayerID::Bind},
    {"G_SceneLayer", &G_SceneLayer::Bind},
    {"G_OrrinObject", &G_OrrinObject::Bind},
    {"G_ResourceManager", &G_ResourceManager::Bind},
    {"G_TouchGesture", &G_TouchGesture::Bind},
    {"G_AppConfig", &G_AppConfig::Bind},
    {"G_AssetConfig", &G_AssetConfig::Bind},
    {"G_ServerConfig", &G_ServerConfig::Bind},
    {"G_Tween", &G_Tween::Bind},
    // Application classes.
    {"O_SdkManager", &O_SdkManager::Bind},
    {"O_QuorvelSdkManager", &O_QuorvelSdkManager::Bind},
    {"O_FallbackSdkManager", &O_FallbackSdkManager::Bind},
    {"O_Date", &O_Date::Bind},
    {"O_Disposable", &O_Disposable::Bind},
    {"O_ResourceRequest", &O_ResourceRequest::Bind},
    {"O_ActorBehaviour", &O_ActorBehaviour::Bind},
    {"O_PrefabBehaviour", &O_PrefabBehaviour::Bind},
    {"O_UIBehaviour", &O_UIBehaviour::Bind},
    {"O_EffectBehaviour", &O_EffectBehaviour::Bind},
    {"O_Sandbox", &O_Sandbox::Bind},
    {"O_TouchGestureEventArgs", &O_TouchGestureEventArgs::Bind},
    {"O_TouchGestureTap2EventArgs", &O_TouchGestureTap2EventArgs::Bind},
    {"O_State", &O_State::Bind},
    {"O_TweenAgent", &O_TweenAgent::Bind},
    {"O_TweenAgentColor", &O_TweenAgentColor::Bind},
    {"O_CollisionTrigger", &O_CollisionTrigger::Bind},
    {"O_USliderEvent", &O_USliderEvent::Bind},
    // Enumerations, last.
    {"E_BatteryStatus", &E_BatteryStatus::Bind},
    {"E_DepthTextureMode", &E_DepthTextureMode::Bind},
    {"E_DeviceType", &E_DeviceType::Bind},
    {"E_LightRenderMode", &E_LightRenderMode::Bind},
    {"E_LightShadows", &E_LightShadows::Bind},
    {"E_LightType", &E_LightType::Bind},
    {"E_LineAlignment", &E_LineAlignment::Bind},
    {"E_LineTextureMode", &E_LineTextureMode::Bind},
    {"E_OperatingSystemFamily", &E_OperatingSystemFamily::Bind},
    {"E_TextAnchor", &E_TextAnchor::Bind},
    {"E_TouchPhase", &E_TouchPhase::Bind},
    {"E_TouchType", &E_TouchType::Bind},
    {"E_CopyTextureSupport", &E_CopyTextureSupport::Bind},
    {"E_GraphicsDeviceType", &E_GraphicsDeviceType::Bind},
    {"E_LightShadowResolution", &E_LightShadowResolution::Bind},
    {"E_ShadowCastingMode", &E_ShadowCastingMode::Bind},
    {"E_SpriteDrawMode", &E_SpriteDrawMode::Bind},
    {"E_SpriteMaskInteraction", &E_SpriteMaskInteraction::Bind},
    {"E_SpriteTileMode", &E_SpriteTileMode::Bind},
    // {"E_NavMeshObstacleShape", &E_NavMeshObstacleShape::Bind},
    // {"E_ObstacleAvoidanceType", &E_ObstacleAvoidanceType::Bind},
    // {"E_NavMeshPathStatus", &E_NavMeshPathStatus::Bind},
    {"E_EventHandle", &E_EventHandle::Bind},
    {"E_EventTriggerType", &E_EventTriggerType::Bind},
    {"E_MoveDirection", &E_MoveDirection::Bind},
    {"E_PointerEventData_FramePressState", &E_PointerEventData_FramePressState::Bind},
    {"E_PointerEventData_InputButton", &E_PointerEventData_InputButton::Bind},
    {"E_CanvasScaler_ScaleMode", &E_CanvasScaler_ScaleMode::Bind},
    {"E_CanvasScaler_ScreenMatchMode", &E_CanvasScaler_ScreenMatchMode::Bind},
    {"E_CanvasScaler_Unit", &E_CanvasScaler_Unit::Bind},
    {"E_CanvasUpdate", &E_CanvasUpdate::Bind},
    {"E_ContentSizeFitter_FitMode", &E_ContentSizeFitter_FitMode::Bind},
    {"E_GridLayoutGroup_Axis", &E_GridLayoutGroup_Axis::Bind},
    {"E_GridLayoutGroup_Constraint", &E_GridLayoutGroup_Constraint::Bind},
    {"E_GridLayoutGroup_Corner", &E_GridLayoutGroup_Corner::Bind},
    {"E_Image_FillMethod", &E_Image_FillMethod::Bind},
    {"E_Image_Origin180", &E_Image_Origin180::Bind},
    {"E_Image_Origin360", &E_Image_Origin360::Bind},
    {"E_Image_Origin90", &E_Image_Origin90::Bind},
    {"E_Image_OriginHorizontal", &E_Image_OriginHorizontal::Bind},
    {"E_Image_OriginVertical", &E_Image_OriginVertical::Bind},
    {"E_Image_Type", &E_Image_Type::Bind},
    {"E_InputField_CharacterValidation", &E_InputField_CharacterValidation::Bind},
    {"E_InputField_ContentType", &E_InputField_ContentType::Bind},
    {"E_InputField_InputType", &E_InputField_InputType::Bind},
    {"E_nputField_LineType", &E_nputField_LineType::Bind},
    {"E_Scrollbar_Direction", &E_Scrollbar_Direction::Bind},
    {"E_ScrollRect_MovementType", &E_ScrollRect_MovementType::Bind},
    {"E_ScrollRect_ScrollbarVisibility", &E_ScrollRect_ScrollbarVisibility::Bind},
    {"E_Selectable_Transition", &E_Selectable_Transition::Bind},
    {"E_Slider_Direction", &E_Slider_Direction::Bind},
    {"E_Toggle_ToggleTransition", &E_Toggle_ToggleTransition::Bind},
});

} // namespace

// Calls the Bind functions one after another on the calling thread, in table order, so O_Object
// comes first and the enumerations come last. Each call does its own registration, and nothing is
// collected or returned here. No record is kept of an earlier run, so a second call runs the whole
// table again. Callback creators that a Bind adds to DelegateFactory would be lost if
// DelegateFactory::Init, which clears them, ran after this method, so that one belongs before it.
void Vovu::Init() {
    // Nothing is caught in this loop, so an exception from one Bind leaves the method and the
    // entries after it stay unbound. If O_List, the fourth entry, threw, then O_Object, O_Delegate
    // and O_Array would already be bound, while O_Dictionary and the rest would not. Entries that
    // are commented out are not part of the array, so the loop does not see them.
    for (const Entry& entry : ENTRIES)
        entry.bind();
}

// Gives other code a read-only view of the table, which is otherwise out of reach because it sits
// in an unnamed namespace. The order is the one Init binds in: position 0 is O_Object and position
// 3 is O_List. The call neither needs Init to have run nor tells whether it has.
std::span<const Vovu::Entry> Vovu::Entries() {
    // The array converts to a span, which is a pointer and a length, so no entry is copied. The
    // view stays valid after the return because the table has static storage and lasts as long as
    // the program. The length follows from the array, so adding or removing an entry needs no
    // change here.
    return ENTRIES;
}

} // namespace Core
