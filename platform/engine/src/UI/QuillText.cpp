#include "Engine/QuillText.h"
#include "Engine/Camera.h"
#include "Engine/QuillTextUtilities.h"
#include "Engine/RectTransform.h"
#include "Runtime/Exception.h"

#include <optional>

namespace Engine {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The id of a `link` opening tag (`link="id"`, `link='id'` or `link=id`), or none for another tag.
std::optional<std::string> LinkId(std::string_view tag) {
    if (tag.substr(0, 5) != "link=")
        return std::nullopt;
    std::string_view id = tag.substr(5);
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    return std::string(id);
}

} // namespace

void QuillText::set_text(std::string value) {
    if (text_ == value)
        return;
    text_ = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

QuillTextInfo QuillText::get_textInfo() const {
    QuillTextInfo info;
    auto rt = get_rectTransform();
    Rect area = rt ? rt->get_rect() : Rect();
    const float advance = fontSize_ * 0.5f;
    const float lineHeight = fontSize_ * lineSpacing_;
    int line = 0;
    int column = 0;
    QuillLinkInfo* open = nullptr;
    int openLine = 0, openColumn = 0;

    auto closeRect = [&] {
        if (!open || column == openColumn)
            return;
        float top = area.get_yMax() - static_cast<float>(openLine) * lineHeight;
        open->rects.push_back(Rect(area.get_xMin() + static_cast<float>(openColumn) * advance,
                                   top - lineHeight, static_cast<float>(column - openColumn) * advance,
                                   lineHeight));
    };

    for (size_t i = 0; i < text_.size();) {
        char c = text_[i];
        if (richText_ && c == '<') {
            size_t end = text_.find('>', i);
            if (end != std::string::npos) {
                std::string_view tag(text_.data() + i + 1, end - i - 1);
                if (auto id = LinkId(tag); id && !open) {
                    info.linkInfo.push_back({*id, {}, info.characterCount, 0, {}});
                    open = &info.linkInfo.back();
                    openLine = line;
                    openColumn = column;
                } else if (tag == "/link" && open) {
                    closeRect();
                    open = nullptr;
                }
                i = end + 1;
                continue;
            }
        }
        size_t length = 1;
        while (i + length < text_.size() && IsContinuation(static_cast<unsigned char>(text_[i + length])))
            ++length;
        info.parsedText.append(text_, i, length);
        if (open) {
            open->linkText.append(text_, i, length);
            ++open->linkTextLength;
        }
        if (c == '\n') {
            closeRect();
            ++line;
            column = 0;
            openLine = line;
            openColumn = 0;
        } else {
            ++column;
        }
        ++info.characterCount;
        i += length;
    }
    closeRect();
    info.lineCount = text_.empty() ? 0 : line + 1;
    return info;
}

int QuillTextUtilities::FindIntersectingLink(const std::shared_ptr<QuillText>& text, const Vector3& position,
                                             const std::shared_ptr<Camera>& camera) {
    const auto& label = Runtime::CheckNotNull(text);
    Vector2 local;
    if (!label.ScreenPointToLocal({position.x, position.y}, camera, local))
        return -1;
    auto info = label.get_textInfo();
    for (size_t i = 0; i < info.linkInfo.size(); ++i) {
        for (const auto& rect : info.linkInfo[i].rects) {
            if (rect.Contains(local))
                return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine
