#pragma once

#include "Engine/Math/Rect.h"

#include <string>
#include <vector>

namespace Engine {

// A link of a rich-text label (`<link="id">text</link>`): its id, its text and where that text lies, as
// rectangles in the label's local space, one per line it covers.
struct QuillLinkInfo {
    std::string linkId;
    std::string linkText;
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;
    std::vector<Rect> rects;

    const std::string& GetLinkID() const { return linkId; }
    const std::string& GetLinkText() const { return linkText; }
};

// What a label's layout produced: the text without its tags, and its links.
struct QuillTextInfo {
    std::string parsedText;
    int characterCount = 0;
    int lineCount = 0;
    std::vector<QuillLinkInfo> linkInfo;

    int get_linkCount() const { return static_cast<int>(linkInfo.size()); }
};

} // namespace Engine
