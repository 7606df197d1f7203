#include "Engine/QuillText.h"
#include "Engine/Camera.h"
#include "Engine/CanvasRenderer.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/QuillTextUtilities.h"
#include "Engine/RectTransform.h"
#include "Engine/ScribaVell.h"
#include "Runtime/Exception.h"
#include "Runtime/TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// The text as the layout sees it: tags dropped when rich text is on, one entry per character.
std::vector<std::string> Characters(std::string_view text, bool richText) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        size_t length = 1;
        while (i + length < text.size() && IsContinuation(static_cast<unsigned char>(text[i + length])))
            ++length;
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string FormatNumber(float value, int decimals) {
    char buffer[64];
    if (decimals >= 0)
        std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 9), static_cast<double>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

} // namespace

std::shared_ptr<RectTransform> QuillText::AreaTransform() const {
    return GetOwner() ? get_rectTransform() : nullptr;
}

void QuillText::set_alpha(float value) {
    Color c = get_color();
    c.a = value;
    set_color(c);
}

void QuillText::set_margin(const Vector4& value) {
    margin_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

std::shared_ptr<Material> QuillText::get_fontSharedMaterial() const {
    return fontSharedMaterials_.empty() ? nullptr : fontSharedMaterials_.front();
}

void QuillText::set_fontSharedMaterial(std::shared_ptr<Material> value) {
    if (fontSharedMaterials_.empty())
        fontSharedMaterials_.push_back(std::move(value));
    else
        fontSharedMaterials_.front() = std::move(value);
    SetMaterialDirty();
}

void QuillText::set_fontSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    fontSharedMaterials_ = std::move(value);
    SetMaterialDirty();
}

std::shared_ptr<Material> QuillText::get_fontMaterial() const {
    if (!fontMaterials_.empty())
        return fontMaterials_.front();
    return get_fontSharedMaterial();
}

void QuillText::set_fontMaterial(std::shared_ptr<Material> value) {
    if (fontMaterials_.empty())
        fontMaterials_.push_back(std::move(value));
    else
        fontMaterials_.front() = std::move(value);
    SetMaterialDirty();
}

std::vector<std::shared_ptr<Material>> QuillText::get_fontMaterials() const {
    return fontMaterials_.empty() ? fontSharedMaterials_ : fontMaterials_;
}

bool QuillText::get_isUsingBold() const {
    return richText_ && (text_.find("<b>") != std::string::npos || text_.find("<B>") != std::string::npos);
}

QuillText::Metrics QuillText::Measure(std::string_view text, float width, bool richText) const {
    Metrics metrics;
    auto characters = Characters(text, richText);
    if (characters.empty())
        return metrics;
    int perLine = 0;
    if (enableWordWrapping_ && width > 0 && Advance() > 0)
        perLine = std::max(1, static_cast<int>(std::floor(width / Advance())));
    int column = 0;
    for (const auto& c : characters) {
        if (c == "\n") {
            metrics.lineLengths.push_back(column);
            column = 0;
            continue;
        }
        if (perLine > 0 && column == perLine) {
            metrics.lineLengths.push_back(column);
            column = 0;
        }
        ++column;
    }
    metrics.lineLengths.push_back(column);
    return metrics;
}

Vector2 QuillText::SizeOf(const Metrics& metrics) const {
    int longest = 0;
    for (int length : metrics.lineLengths)
        longest = std::max(longest, length);
    return {static_cast<float>(longest) * Advance() + margin_.x + margin_.z,
            static_cast<float>(metrics.lineLengths.size()) * LineHeight() + margin_.y + margin_.w};
}

Vector2 QuillText::GetPreferredValues() const {
    return GetPreferredValues(text_, 0, 0);
}

Vector2 QuillText::GetPreferredValues(std::string_view text) const {
    return GetPreferredValues(text, 0, 0);
}

Vector2 QuillText::GetPreferredValues(float width, float height) const {
    return GetPreferredValues(text_, width, height);
}

Vector2 QuillText::GetPreferredValues(std::string_view text, float width, float) const {
    return SizeOf(Measure(text, width - margin_.x - margin_.z, richText_));
}

int QuillText::VisibleCount() const {
    auto characters = Characters(text_, richText_);
    int total = static_cast<int>(characters.size());
    int first = std::clamp(firstVisibleCharacter_, 0, total);
    int count = std::clamp(maxVisibleCharacters_, 0, total - first);
    // Words end where a space or line break follows a visible character.
    int words = 0;
    bool inWord = false;
    int lines = 1;
    for (int i = first; i < first + count; ++i) {
        const auto& c = characters[static_cast<size_t>(i)];
        bool space = c == " " || c == "\n";
        if (!space && !inWord && ++words > maxVisibleWords_)
            return i - first;
        if (c == "\n" && ++lines > maxVisibleLines_)
            return i - first;
        inWord = !space;
    }
    return count;
}

Vector2 QuillText::GetRenderedValues(bool onlyVisibleCharacters) const {
    auto rt = AreaTransform();
    float width = rt ? rt->get_rect().width : 0;
    if (!onlyVisibleCharacters)
        return GetPreferredValues(text_, width, 0);
    auto characters = Characters(text_, richText_);
    int first = std::clamp(firstVisibleCharacter_, 0, static_cast<int>(characters.size()));
    std::string visible;
    int count = VisibleCount();
    for (int i = first; i < first + count; ++i)
        visible += characters[static_cast<size_t>(i)];
    // A space after the last shown character takes no room; the shown characters are already without
    // their tags.
    while (!visible.empty() && visible.back() == ' ')
        visible.pop_back();
    if (visible.empty())
        return {};
    return SizeOf(Measure(visible, width - margin_.x - margin_.z, false));
}

int QuillText::get_firstOverflowCharacterIndex() const {
    auto rt = AreaTransform();
    if (!rt || LineHeight() <= 0)
        return -1;
    Rect area = rt->get_rect();
    auto metrics = Measure(text_, area.width - margin_.x - margin_.z, richText_);
    int fits = static_cast<int>(std::floor((area.height - margin_.y - margin_.w) / LineHeight() + 1e-4f));
    if (static_cast<int>(metrics.lineLengths.size()) <= fits)
        return -1;
    // The characters of the lines that fit, and the line breaks between them.
    int index = 0;
    for (int line = 0; line < std::max(fits, 0); ++line)
        index += metrics.lineLengths[static_cast<size_t>(line)];
    return index;
}

Bounds QuillText::get_bounds() const {
    auto rt = AreaTransform();
    Rect area = rt ? rt->get_rect() : Rect();
    Vector2 size = GetRenderedValues(true);
    Vector3 topLeft(area.get_xMin() + margin_.x, area.get_yMax() - margin_.y, 0);
    return Bounds(Vector3(topLeft.x + size.x * 0.5f, topLeft.y - size.y * 0.5f, 0),
                  Vector3(size.x, size.y, 0));
}

std::shared_ptr<Mesh> QuillText::get_mesh() {
    if (!mesh_.mesh)
        mesh_.mesh = std::make_shared<Mesh>();
    return mesh_.mesh;
}

void QuillText::SetText(std::string_view format, const std::vector<float>& values) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t end = format.find('}', i);
            if (end != std::string_view::npos && end > i + 1 && format[i + 1] >= '0' &&
                format[i + 1] <= '9') {
                std::string_view inside = format.substr(i + 1, end - i - 1);
                size_t colon = inside.find(':');
                std::string_view index = inside.substr(0, colon);
                int decimals = -1;
                if (colon != std::string_view::npos) {
                    std::string digits(inside.substr(colon + 1));
                    decimals = digits.empty() ? 0 : std::atoi(digits.c_str());
                }
                size_t n = static_cast<size_t>(std::atoi(std::string(index).c_str()));
                if (n < values.size()) {
                    text += FormatNumber(values[n], decimals);
                    i = end;
                    continue;
                }
            }
        }
        text += format[i];
    }
    set_text(std::move(text));
}

void QuillText::SetCharArray(const std::u16string& chars, int start, int length) {
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > chars.size())
        throw Runtime::Exception("Index and length must refer to a location within the array.",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    set_text(Runtime::TextEncoding::Utf16ToUtf8(
        std::u16string_view(chars).substr(static_cast<size_t>(start), static_cast<size_t>(length))));
}

void QuillText::ForceMeshUpdate(bool, bool) {
    auto mesh = get_mesh();
    auto rt = AreaTransform();
    Rect area = rt ? rt->get_rect() : Rect();
    auto characters = Characters(text_, richText_);
    int first = std::clamp(firstVisibleCharacter_, 0, static_cast<int>(characters.size()));
    int count = VisibleCount();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    float advance = Advance();
    float lineHeight = LineHeight();
    int line = 0, column = 0;
    for (int i = 0; i < first + count; ++i) {
        const auto& c = characters[static_cast<size_t>(i)];
        if (c == "\n") {
            ++line;
            column = 0;
            continue;
        }
        if (i >= first && c != " ") {
            float x = area.get_xMin() + margin_.x + static_cast<float>(column) * advance;
            float y = area.get_yMax() - margin_.y - static_cast<float>(line + 1) * lineHeight;
            int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(),
                            {Vector3(x, y, 0), Vector3(x, y + lineHeight, 0),
                             Vector3(x + advance, y + lineHeight, 0), Vector3(x + advance, y, 0)});
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
        ++column;
    }
    mesh->Clear();
    mesh->set_vertices(std::move(vertices));
    mesh->set_triangles(triangles);
    ++meshRebuilds_;
}

void QuillText::UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int) {
    Runtime::CheckNotNull(mesh);
}

void QuillText::SetVertices(std::vector<Vector3> vertices) {
    get_mesh()->set_vertices(std::move(vertices));
}

void QuillText::ClearMesh(bool) {
    if (mesh_.mesh)
        mesh_.mesh->Clear();
}

std::shared_ptr<CanvasRenderer> ScribaVell::get_canvasRenderer() const {
    GameObject* go = GetOwner();
    return go ? go->GetComponent<CanvasRenderer>() : nullptr;
}

void ScribaVell::ForceMeshUpdate(bool ignoreActiveState, bool forceTextReparsing) {
    QuillText::ForceMeshUpdate(ignoreActiveState, forceTextReparsing);
    if (auto renderer = get_canvasRenderer())
        renderer->SetMesh(get_mesh());
}

void ScribaVell::UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int index) {
    QuillText::UpdateGeometry(mesh, index);
    if (auto renderer = get_canvasRenderer())
        renderer->SetMesh(mesh);
}

void ScribaVell::ClearMesh(bool uploadGeometry) {
    QuillText::ClearMesh(uploadGeometry);
    if (auto renderer = get_canvasRenderer(); renderer && uploadGeometry)
        renderer->SetMesh(get_mesh());
}

void QuillText::set_text(std::string value) {
    if (text_ == value)
        return;
    text_ = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

QuillTextInfo QuillText::get_textInfo() const {
    QuillTextInfo info;
    auto rt = AreaTransform();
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
