#pragma once

#include "Engine/Loop/Task.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UnityEvent.h"
#include "Runtime/List.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Canvas;
class Sprite;
class Text;
class Toggle;

// A control that shows one of its options and lets the user pick another from a list made from its
// template. The value is the index of the option shown. Shown, the list ("Dropdown List", a clone of the
// template beside it, drawn and hit above everything) holds one item per option, cloned from the toggle
// in the template ("Item <index>: <text>", its item text and image set, the current one on); a blocker
// over the rest of the screen closes it when touched. Choosing an item sets the value and closes the
// list; the list fades in and out over `alphaFadeSpeed` seconds of unscaled time.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ORRIN_OBJECT_TYPE(Dropdown)
public:
    // One option: a text, a sprite, or both.
    class OptionData : public Runtime::Object {
        ORRIN_OBJECT_TYPE(OptionData)
    public:
        OptionData() = default;
        explicit OptionData(std::string text) : text_(std::move(text)) {}
        explicit OptionData(std::shared_ptr<Sprite> image) : image_(std::move(image)) {}
        OptionData(std::string text, std::shared_ptr<Sprite> image)
            : text_(std::move(text)), image_(std::move(image)) {}

        const std::string& get_text() const { return text_; }
        void set_text(std::string text) { text_ = std::move(text); }
        const std::shared_ptr<Sprite>& get_image() const { return image_; }
        void set_image(std::shared_ptr<Sprite> image) { image_ = std::move(image); }

    private:
        std::string text_;
        std::shared_ptr<Sprite> image_;
    };

    // The holder of a list of options; the list is shared with whoever reads it.
    class OptionDataList : public Runtime::Object {
        ORRIN_OBJECT_TYPE(OptionDataList)
    public:
        OptionDataList() : options_(Runtime::List::Create<OptionData>()) {}

        const Runtime::ListPtr& get_options() const { return options_; }
        // Only a list of options is taken; anything else (null included) is refused and nothing changes.
        void set_options(Runtime::ListPtr options);

    private:
        Runtime::ListPtr options_;
    };

    class DropdownEvent : public UnityEventOf<int> {
        ORRIN_OBJECT_TYPE(DropdownEvent)
    };

    Dropdown() = default;
    // A copy has its own list of the same options and an event of its own with no listeners.
    Dropdown(const Dropdown& other);

    const std::shared_ptr<RectTransform>& get_template() const { return template_; }
    void set_template(std::shared_ptr<RectTransform> value) { template_ = std::move(value); }
    const std::shared_ptr<Text>& get_captionText() const { return captionText_; }
    void set_captionText(std::shared_ptr<Text> value);
    const std::shared_ptr<Image>& get_captionImage() const { return captionImage_; }
    void set_captionImage(std::shared_ptr<Image> value);
    const std::shared_ptr<Text>& get_itemText() const { return itemText_; }
    void set_itemText(std::shared_ptr<Text> value) { itemText_ = std::move(value); }
    const std::shared_ptr<Image>& get_itemImage() const { return itemImage_; }
    void set_itemImage(std::shared_ptr<Image> value) { itemImage_ = std::move(value); }

    // The dropdown's own list: changes made to it show at the next refresh.
    const Runtime::ListPtr& get_options() const { return options_; }
    void set_options(Runtime::ListPtr options);

    const std::shared_ptr<DropdownEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<DropdownEvent> value) { onValueChanged_ = std::move(value); }
    float get_alphaFadeSpeed() const { return alphaFadeSpeed_; }
    void set_alphaFadeSpeed(float value) { alphaFadeSpeed_ = value; }

    // The value is kept within the options; with no options it stays where it is. A change shows the
    // option and runs the value listeners.
    int get_value() const { return value_; }
    void set_value(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    // Shows the current option's text and sprite in the caption (an empty option past the end).
    void RefreshShownValue();
    // Adds the options of a list of options; any other list is refused before anything changes.
    void AddOptions(const Runtime::ListPtr& options);
    void ClearOptions();

    // The list opens on a click or a submit and closes on a cancel. It needs the template; without one
    // an error is logged and nothing opens.
    void OnPointerClick(const PointerEventDataPtr& eventData) override;
    void OnSubmit(const BaseEventDataPtr& eventData) override;
    void OnCancel(const BaseEventDataPtr& eventData) override;
    void Show();
    void Hide();
    bool IsExpanded() const noexcept { return list_ != nullptr; }

    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnComponentDisable() override;

private:
    void Set(int value, bool notify);
    // The list's items from the toggle in the list: the item clone of each option.
    void AddItems(const std::shared_ptr<GameObject>& list);
    void OnSelectItem(const std::shared_ptr<Toggle>& item);
    std::shared_ptr<GameObject> CreateBlocker(const std::shared_ptr<Canvas>& rootCanvas, int sortingOrder);
    static Task FadeList(std::weak_ptr<CanvasGroup> group, float duration, float from, float to);

    std::shared_ptr<RectTransform> template_;
    std::shared_ptr<Text> captionText_;
    std::shared_ptr<Image> captionImage_;
    std::shared_ptr<Text> itemText_;
    std::shared_ptr<Image> itemImage_;
    Runtime::ListPtr options_ = Runtime::List::Create<OptionData>();
    std::shared_ptr<DropdownEvent> onValueChanged_ = std::make_shared<DropdownEvent>();
    float alphaFadeSpeed_ = 0.15f;
    int value_ = 0;
    std::shared_ptr<GameObject> list_;
    std::shared_ptr<GameObject> blocker_;
    std::vector<std::shared_ptr<Toggle>> items_;
};

} // namespace Engine
