/*
 * Keeps a list of options with a selected index, mirrors the selected option in a caption, and
 * opens a pop-up list to choose another. Show clones the template, fills the clone with one toggle
 * per option, fades it in and puts a full-screen blocker behind it. Choosing a toggle sets the
 * value and then hides the list, while a tap on the blocker just hides it. A non-null list_ means
 * the list is open, and items_ holds its toggles in option order, so a position there is an option
 * index.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/Debug.h"
#include "Engine/Loop/Coroutine.h"
#include "Engine/Loop/Time.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <optional>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown, "Dropdown", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown::OptionData, "Dropdown_OptionData", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown::OptionDataList, "Dropdown_OptionDataList", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown::DropdownEvent, "Dropdown_DropdownEvent", Engine::UnityEventBase)

namespace Engine {

namespace {

// A list of options, or the failure that leaves the holder as it was.
const Runtime::ListPtr& CheckOptions(const Runtime::ListPtr& options) {
    // Callers assign the result directly, so a null list or a wrong element type must fail here,
    // before the old list is replaced. The element type has to be exactly OptionData, since the
    // type objects are compared by identity.
    Runtime::List& list = Runtime::CheckNotNull(options);
    if (&list.ElementType() != &Runtime::TypeOf<Dropdown::OptionData>())
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    return options;
}

// The path of names from `root` down to `node` ("" for the root itself); null when `node` is not under it.
std::optional<std::string> PathBelow(const Transform* root, const Transform* node) {
    std::string path;
    for (const Transform* t = node; t; t = t->GetParentPointer()) {
        if (t == root)
            return path;
        // Names are put in front while climbing towards the root: a node C whose parent B sits
        // directly under the root yields first "C", then "B/C".
        path = path.empty() ? t->GetOwner()->get_name() : t->GetOwner()->get_name() + "/" + path;
    }
    return std::nullopt;
}

// The counterpart in `clone` of a component of `original`'s tree: the component of its type on the object
// at the same path.
template <class T>
std::shared_ptr<T> Counterpart(const Transform& original, const std::shared_ptr<Transform>& clone,
                               const std::shared_ptr<T>& part) {
    if (!Object::IsAlive(part))
        return nullptr;
    auto path = PathBelow(&original, part->get_transform().get());
    if (!path)
        return nullptr;
    // An empty path means the part sits on the root itself, whose counterpart is the clone, so no
    // lookup by name is needed.
    auto at = path->empty() ? clone : clone->Find(*path);
    return at ? at->get_gameObject()->template GetComponent<T>() : nullptr;
}

} // namespace

void Dropdown::OptionDataList::set_options(Runtime::ListPtr options) {
    options_ = CheckOptions(options);
}

// The copy fills a list of its own, so adding or clearing options on one dropdown does not change
// the number in the other. The open list, its toggles, the blocker and the change event are not
// carried over.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), template_(other.template_), captionText_(other.captionText_),
      captionImage_(other.captionImage_), itemText_(other.itemText_), itemImage_(other.itemImage_),
      alphaFadeSpeed_(other.alphaFadeSpeed_), value_(other.value_) {
    for (const Runtime::Value& option : other.options_->Items())
        options_->Add(option);
}

void Dropdown::set_captionText(std::shared_ptr<Text> value) {
    captionText_ = std::move(value);
    RefreshShownValue();
}

void Dropdown::set_captionImage(std::shared_ptr<Image> value) {
    captionImage_ = std::move(value);
    RefreshShownValue();
}

void Dropdown::set_options(Runtime::ListPtr options) {
    options_ = CheckOptions(options);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int count = options_->Count();
    // With no options there is no valid index, and std::clamp would get an upper bound of -1.
    // Otherwise the index is pulled into range: with three options, 7 selects index 2, and nothing
    // happens if 2 was already selected.
    if (count == 0)
        return;
    int clamped = std::clamp(value, 0, count - 1);
    if (clamped == value_)
        return;
    value_ = clamped;
    // The caption is updated before the event, so listeners see the text and image of the new
    // choice.
    RefreshShownValue();
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    std::shared_ptr<OptionData> shown;
    // An index outside the list, or a null option at the index, leaves nothing to show, and the
    // caption is emptied instead of keeping stale content.
    if (value_ >= 0 && value_ < options_->Count())
        shown = options_->Get<std::shared_ptr<OptionData>>(value_);
    if (captionText_)
        captionText_->set_text(shown ? shown->get_text() : std::string());
    if (captionImage_) {
        captionImage_->set_sprite(shown ? shown->get_image() : nullptr);
        // The image is off while the option has no live sprite and comes back on once one with a
        // sprite is shown.
        captionImage_->set_enabled(Object::IsAlive(captionImage_->get_sprite()));
    }
}

void Dropdown::AddOptions(const Runtime::ListPtr& options) {
    // Copied first, so a list added to itself doubles once.
    std::vector<Runtime::Value> added = CheckOptions(options)->Items();
    for (Runtime::Value& option : added)
        options_->Add(std::move(option));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_->Clear();
    // The index is reset directly because Set returns early on an empty list. Listeners are not
    // told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEventDataPtr& eventData) {
    Runtime::CheckNotNull(eventData);
    Show();
}

void Dropdown::OnSubmit(const BaseEventDataPtr&) {
    Show();
}

void Dropdown::OnCancel(const BaseEventDataPtr&) {
    Hide();
}

void Dropdown::Show() {
    // An open list makes a second Show do nothing, so repeated clicks do not stack up lists.
    if (!IsActive() || !IsInteractable() || list_)
        return;
    if (!Object::IsAlive(template_)) {
        Debug::LogError(
            "The dropdown template is not assigned. The template needs to be assigned and must have a "
            "child GameObject with a Toggle component serving as the item.");
        return;
    }
    auto templateGo = template_->get_gameObject();
    // The template is active just while it is checked and cloned. Both the failure exit below and
    // the end of the cloning switch it off again.
    templateGo->SetActive(true);
    auto item = std::static_pointer_cast<Toggle>(templateGo->GetComponentInChildren(Toggle::StaticType()));
    // The item has to be a separate object below the template, under a RectTransform, because
    // AddItems clones it into that parent. A toggle on the template itself would make the whole
    // list its own row.
    if (!item || item->get_gameObject() == templateGo ||
        !dynamic_cast<RectTransform*>(item->get_transform()->GetParentPointer())) {
        templateGo->SetActive(false);
        Debug::LogError("The dropdown template is not valid. The template must have a child GameObject with "
                        "a Toggle component serving as the item.");
        return;
    }
    auto canvas = get_gameObject()->GetComponentInParent(Canvas::StaticType());
    auto rootCanvas = canvas ? std::static_pointer_cast<Canvas>(canvas)->get_rootCanvas() : nullptr;

    list_ =
        std::static_pointer_cast<GameObject>(Object::Instantiate(templateGo, template_->get_parent(), false));
    list_->set_name("Dropdown List");
    // Drawn, and hit, above the rest of the screen.
    auto listCanvas =
        list_->GetComponent<Canvas>() ? list_->GetComponent<Canvas>() : list_->AddComponent<Canvas>();
    listCanvas->set_overrideSorting(true);
    listCanvas->set_sortingOrder(30000);
    if (!list_->GetComponent<GraphicRaycaster>())
        list_->AddComponent<GraphicRaycaster>();
    auto group = list_->GetComponent<CanvasGroup>() ? list_->GetComponent<CanvasGroup>()
                                                    : list_->AddComponent<CanvasGroup>();
    AddItems(list_);
    templateGo->SetActive(false);

    group->set_alpha(0);
    // A duration of zero or less skips the fade loop, and the alpha goes straight to 1.
    StartCoroutine(FadeList(group, alphaFadeSpeed_, 0, 1));
    // The blocker sorts one step below the list, 29999 against 30000, so taps on the list reach
    // its items and taps elsewhere reach the blocker. Without a root canvas there is nothing to
    // attach it to, and the list opens without one.
    if (rootCanvas)
        blocker_ = CreateBlocker(rootCanvas, listCanvas->get_sortingOrder() - 1);
}

// Builds the rows inside the cloned list, using that clone's own item as the pattern. Show must
// have checked the template first, since the toggle and its parent are used here without a test.
void Dropdown::AddItems(const std::shared_ptr<GameObject>& list) {
    auto itemTemplate = std::static_pointer_cast<Toggle>(list->GetComponentInChildren(Toggle::StaticType()));
    auto content = itemTemplate->get_transform()->get_parent();
    auto templateRect = std::dynamic_pointer_cast<RectTransform>(itemTemplate->get_transform());
    const float itemHeight = templateRect ? templateRect->get_rect().height : 0;
    // Where the item text and image sit in the item, found again in each clone of it.
    auto textInClone = Counterpart(*template_, list->get_transform(), itemText_);
    auto imageInClone = Counterpart(*template_, list->get_transform(), itemImage_);
    const Transform& itemTransform = *itemTemplate->get_transform();
    items_.clear();
    for (int i = 0; i < options_->Count(); ++i) {
        auto option = options_->Get<std::shared_ptr<OptionData>>(i);
        auto go = std::static_pointer_cast<GameObject>(
            Object::Instantiate(itemTemplate->get_gameObject(), content, false));
        go->SetActive(true);
        go->set_name(option && !option->get_text().empty()
                         ? Runtime::Format("Item {0}: {1}", i, option->get_text())
                         : Runtime::Format("Item {0}", i));
        const auto& transform = go->get_transform();
        // Rows are stacked downwards from the pattern's position: with a height of 20, the row at
        // index 2 sits 40 lower. The content height set after the loop would be 60 for three rows.
        transform->set_localPosition(itemTransform.get_localPosition() -
                                     Vector3(0, itemHeight * static_cast<float>(i), 0));
        auto toggle = go->GetComponent<Toggle>();
        if (auto text = Counterpart(itemTransform, transform, textInClone))
            text->set_text(option ? option->get_text() : std::string());
        if (auto image = Counterpart(itemTransform, transform, imageInClone)) {
            image->set_sprite(option ? option->get_image() : nullptr);
            image->set_enabled(Object::IsAlive(image->get_sprite()));
        }
        // The initial state is set silently and before the listener is added, so building the rows
        // does not count as a choice.
        toggle->SetIsOnWithoutNotify(i == value_);
        // The toggle owns this listener, so a strong pointer to the toggle would keep it alive in
        // a cycle. The weak pointer to the dropdown lets a late event pass harmlessly once it is
        // gone.
        toggle->get_onValueChanged()->AddListener(
            [weak = std::weak_ptr<Dropdown>(std::static_pointer_cast<Dropdown>(shared_from_this())),
             item = std::weak_ptr<Toggle>(toggle)](bool) {
                auto self = weak.lock();
                auto chosen = item.lock();
                if (self && chosen)
                    self->OnSelectItem(chosen);
            });
        items_.push_back(toggle);
    }
    if (auto rect = std::dynamic_pointer_cast<RectTransform>(content))
        rect->set_sizeDelta({rect->get_sizeDelta().x, itemHeight * static_cast<float>(items_.size())});
    // The pattern is hidden only after the last row has been cloned from it. It stays in the list
    // but is not in items_.
    itemTemplate->get_gameObject()->SetActive(false);
}

std::shared_ptr<GameObject> Dropdown::CreateBlocker(const std::shared_ptr<Canvas>& rootCanvas,
                                                    int sortingOrder) {
    auto blocker = GameObject::Create("Blocker", {&RectTransform::StaticType()});
    blocker->get_transform()->SetParent(rootCanvas->get_transform(), false);
    auto rect = std::static_pointer_cast<RectTransform>(blocker->get_transform());
    // Anchors at opposite corners with no extra size stretch the rect over the whole root canvas.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
    auto canvas = blocker->AddComponent<Canvas>();
    canvas->set_overrideSorting(true);
    canvas->set_sortingOrder(sortingOrder);
    blocker->AddComponent<GraphicRaycaster>();
    // The image is fully transparent, but it gives the raycaster a graphic to hit, and so the
    // button its clicks.
    blocker->AddComponent<Image>()->set_color(Color(0, 0, 0, 0));
    blocker->AddComponent<Button>()->get_onClick()->AddListener(UnityAction::Create(
        [weak = std::weak_ptr<Dropdown>(std::static_pointer_cast<Dropdown>(shared_from_this()))] {
            if (auto self = weak.lock())
                self->Hide();
        }));
    return blocker;
}

void Dropdown::OnSelectItem(const std::shared_ptr<Toggle>& item) {
    // Clicking the current item turns it off; it is the choice all the same.
    if (!item->get_isOn())
        item->SetIsOnWithoutNotify(true);
    auto it = std::find(items_.begin(), items_.end(), item);
    // Hide empties items_, so a toggle from a list that is already closing is not found and
    // changes nothing.
    if (it == items_.end())
        return;
    // The index must be taken before Hide, which clears items_ and invalidates the iterator.
    set_value(static_cast<int>(it - items_.begin()));
    Hide();
}

// Moves the alpha linearly from one value to the other over the duration: with 0.2 from 0 to 1, an
// elapsed 0.05 gives 0.25. The group is held weakly and locked anew after each wait, so the fade
// does not keep a destroyed list alive and stops when it is gone. Unscaled time lets it run while
// game time is paused.
Task Dropdown::FadeList(std::weak_ptr<CanvasGroup> group, float duration, float from, float to) {
    float elapsed = 0;
    while (duration > 0 && elapsed < duration) {
        auto target = group.lock();
        if (!Object::IsAlive(target))
            co_return;
        target->set_alpha(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame{};
        elapsed += Time::get_unscaledDeltaTime();
    }
    if (auto target = group.lock(); Object::IsAlive(target))
        target->set_alpha(to);
}

void Dropdown::Hide() {
    if (!list_)
        return;
    // The members are cleared before anything is destroyed, so a further Hide returns at once and
    // Show can open a new list while the old one fades.
    auto list = std::move(list_);
    list_ = nullptr;
    items_.clear();
    if (Object::IsAlive(blocker_))
        Object::Destroy(blocker_);
    blocker_ = nullptr;
    if (!Object::IsAlive(list))
        return;
    if (IsActive() && alphaFadeSpeed_ > 0) {
        // The fade starts from the current alpha, so a list closed half-way through opening does
        // not flash to full first. Despite its name, alphaFadeSpeed_ is a duration, and the
        // destruction is delayed by the same amount.
        StartCoroutine(FadeList(list->GetComponent<CanvasGroup>(), alphaFadeSpeed_,
                                list->GetComponent<CanvasGroup>()->get_alpha(), 0));
        Object::Destroy(list, alphaFadeSpeed_);
    } else {
        Object::Destroy(list);
    }
    if (IsActive())
        Select();
}

void Dropdown::OnComponentDisable() {
    Hide();
    Selectable::OnComponentDisable();
}

void Dropdown::OnDestroy() {
    // The blocker lies outside the dropdown's tree: it would go on swallowing taps.
    if (Object::IsAlive(blocker_))
        Object::Destroy(blocker_);
    blocker_ = nullptr;
    Selectable::OnDestroy();
    // Listeners are dropped so that the event does not hold on to their captures after the
    // dropdown is destroyed.
    if (onValueChanged_)
        onValueChanged_->RemoveAllListeners();
}

void Dropdown::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(template_);
    remap.Remap(captionText_);
    remap.Remap(captionImage_);
    remap.Remap(itemText_);
    remap.Remap(itemImage_);
}

} // namespace Engine
