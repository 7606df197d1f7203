/*
 * Checks text measuring, wrapping, best fit, caret placement and font choice against figures from
 * TestSupport::FreeTypeMetrics. A test makes a label in a rectangle of known size, sets its text
 * and font size, and compares the engine's answer with one worked out from the glyph widths. The
 * shared glyphs member matches the font a label uses by default; the test of another font file
 * builds its own metrics. Widths and heights may differ by 1e-3, while font sizes and caret
 * positions must match exactly.
 */
#include "EngineFixture.h"
#include "FreeTypeMetrics.h"

#include "Engine/Rendering/Font.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    // Creates an object with a RectTransform and the wanted component, and returns the component.
    // Naming RectTransform in the list is what makes the static cast of the transform valid.
    template <typename T> static std::shared_ptr<T> Label(float width, float height) {
        auto go = GameObject::Create("label", {&RectTransform::StaticType(), &T::StaticType()});
        std::static_pointer_cast<RectTransform>(go->get_transform())->set_sizeDelta({width, height});
        return go->template GetComponent<T>();
    }

    TestSupport::FreeTypeMetrics glyphs;
};

TEST_F(TextLayoutTest, TextPreferredSizesFollowTheGlyphs) {
    struct Case {
        std::string text;
        int size;
        float lineSpacing;
        std::u32string longest;
        int lines;
    };
    // The longest field is the widest single line, which alone decides the preferred width, and
    // lines scales the height: two lines at a spacing of 1.5 take three line heights. Empty text
    // has no lines and so no height.
    const std::vector<Case> cases = {
        {"Hello", 14, 1, U"Hello", 1},
        {"AVATAR WAVE", 30, 1, U"AVATAR WAVE", 1},
        {"ab\nlonger line\nc", 20, 1, U"longer line", 3},
        {"one\ntwo", 16, 1.5f, U"one", 2},
        {"", 20, 1, U"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // At 1000 wide none of the cases wraps, so line breaks come from the newlines alone.
        auto text = Label<Text>(1000, 100);
        text->set_fontSize(c.size);
        text->set_lineSpacing(c.lineSpacing);
        text->set_text(c.text);
        EXPECT_NEAR(text->get_preferredWidth(), glyphs.Width(c.longest, c.size), 1e-3);
        EXPECT_NEAR(text->get_preferredHeight(), c.lines * glyphs.LineHeight(c.size) * c.lineSpacing, 1e-3);
    }
}

TEST_F(TextLayoutTest, TextWrapsAtItsWidthForItsPreferredHeight) {
    // The width of 0 is provisional; the real one is set below, once the words have been measured.
    auto text = Label<Text>(0, 100);
    text->set_fontSize(20);
    text->set_text("wrap these words");
    // One unit more than "wrap these" needs, so that rounding cannot push "these" down, yet too
    // little for "words" to join the line.
    const float width = static_cast<float>(glyphs.Width(U"wrap these", 20) + 1);
    std::static_pointer_cast<RectTransform>(text->get_transform())->set_sizeDelta({width, 100});
    EXPECT_NEAR(text->get_preferredHeight(), 2 * glyphs.LineHeight(20), 1e-3) << "\"wrap these\" / \"words\"";
    EXPECT_NEAR(text->get_preferredWidth(), glyphs.Width(U"wrap these words", 20), 1e-3) << "unwrapped";
}

// Best fit takes the largest whole size whose wrapped lines fit the height, within the minimum and maximum.
TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        std::string text;
        float width, height;
        int min, max;
    };
    // The first two cases differ in the maximum alone. The height of 5 is too small for any
    // permitted size, and the last case has to wrap at 120.
    const std::vector<Case> cases = {
        {"Hi", 400, 50, 10, 40},
        {"Hi", 400, 50, 10, 80},
        {"Hi\nthere", 400, 50, 4, 80},
        {"Hi", 400, 5, 10, 40},
        {"a long sentence that must wrap", 120, 60, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.height));
        auto text = Label<Text>(c.width, c.height);
        text->set_text(c.text);
        text->set_resizeTextForBestFit(true);
        text->set_resizeTextMinSize(c.min);
        text->set_resizeTextMaxSize(c.max);
        // A second measure: lines counted by greedy wrapping of whole words with FreeType's widths.
        auto linesAt = [&](int size) {
            int lines = 0;
            size_t start = 0;
            // The comparison includes the end of the text, so a trailing newline would count one
            // more, empty line.
            while (start <= c.text.size()) {
                size_t end = c.text.find('\n', start);
                std::string paragraph =
                    c.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
                std::u32string line;
                int count = 1;
                size_t i = 0;
                while (i < paragraph.size()) {
                    size_t space = paragraph.find(' ', i);
                    std::string word =
                        paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
                    // Widening byte by byte is right for ASCII alone, which all the cases are.
                    std::u32string candidate = line.empty()
                                                   ? std::u32string(word.begin(), word.end())
                                                   : line + U" " + std::u32string(word.begin(), word.end());
                    // A line breaks just when it already holds a word, so a single word wider than
                    // the rectangle stays whole on its own line.
                    if (!line.empty() && glyphs.Width(candidate, size) > c.width) {
                        ++count;
                        line = std::u32string(word.begin(), word.end());
                    } else {
                        line = candidate;
                    }
                    i = space == std::string::npos ? paragraph.size() : space + 1;
                }
                lines += count;
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            return lines;
        };
        // The minimum stands when no size fits: the case with a height of 5 expects 10.
        int expected = c.min;
        // Tries every size instead of stopping at the first that fails, so the largest one that
        // fits wins even if a smaller one did not.
        for (int size = c.min; size <= c.max; ++size) {
            if (linesAt(size) * glyphs.LineHeight(size) <= c.height)
                expected = size;
        }
        EXPECT_EQ(text->FontSizeUsed(), expected);
        text->set_resizeTextForBestFit(false);
        // With best fit off, the plain font size applies again.
        EXPECT_EQ(text->FontSizeUsed(), text->get_fontSize());
    }
}

// A point on the text goes to the nearer edge of the character under it, wherever the anchor puts the line.
TEST_F(TextLayoutTest, CaretFromAPointFollowsTheAlignment) {
    const float width = 300, height = 100;
    const std::u32string word = U"Wave";
    const double total = glyphs.Width(word, 24);
    struct Case {
        TextAnchor anchor;
        double left; // where the line starts, from the rectangle's left
        double top;  // where it starts, from the rectangle's top
    };
    // Used to place the line for the middle and lower anchors, and to aim the test point at half
    // the line's height.
    const double line = glyphs.LineHeight(24);
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (width - total) / 2, (height - line) / 2},
        {TextAnchor::LowerRight, width - total, height - line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto text = Label<Text>(width, height);
        text->set_fontSize(24);
        text->set_alignment(c.anchor);
        text->set_text("Wave");
        // The rectangle is centred on its object: its top left is (-150, 50).
        const float y = static_cast<float>(50 - c.top - line / 2);
        // Four characters have five boundaries, from 0 before the W to 4 after the e.
        for (int boundary = 0; boundary <= 4; ++boundary) {
            double edge = c.left + glyphs.Width(word.substr(0, static_cast<size_t>(boundary)), 24);
            // Two units to either side still lie nearer to this boundary than to its neighbour, so
            // both give the same index. At the ends one of the points falls outside the word and
            // must still give 0 or 4.
            for (double nudge : {-2.0, 2.0}) {
                int expected = std::clamp(boundary, 0, 4);
                EXPECT_EQ(text->CaretAtLocalPoint({static_cast<float>(-150 + edge + nudge), y}), expected)
                    << "boundary " << boundary << " nudged " << nudge;
            }
        }
    }
}

TEST_F(TextLayoutTest, FontsMeasureWithTheirOwnFileOrDejaVuSans) {
    // The names are tried in order: the first is not installed, so the second is used.
    auto dejavuMono =
        Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"No Such Font", "DejaVu Sans Mono"}, 20);
    // With no installed name to use, the font falls back to the one glyphs measures, as the width
    // check below confirms.
    auto fallback = Font::CreateDynamicFontFromOSFont("No Such Font", 20);
    // The test needs this font file installed at this path.
    TestSupport::FreeTypeMetrics mono("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    auto text = Label<Text>(1000, 100);
    text->set_fontSize(20);
    text->set_text("Wil");
    text->set_font(dejavuMono);
    EXPECT_NEAR(text->get_preferredWidth(), mono.Width(U"Wil", 20), 1e-3);
    text->set_font(fallback);
    EXPECT_NEAR(text->get_preferredWidth(), glyphs.Width(U"Wil", 20), 1e-3);
    // A font that has a name but no file is measured with the same fallback.
    text->set_font(std::make_shared<Font>("asset without a file"));
    EXPECT_NEAR(text->get_preferredWidth(), glyphs.Width(U"Wil", 20), 1e-3);
    // The font reports whole pixels, so the exact figure is rounded before comparing.
    EXPECT_EQ(fallback->get_lineHeight(), static_cast<int>(std::lround(glyphs.LineHeight(20))));
    EXPECT_EQ(fallback->get_ascent(), static_cast<int>(std::lround(glyphs.Ascender(20))));

    // Requested characters are listed with their advances at the requested size, in whole pixels.
    fallback->RequestCharactersInTexture("AW", 0);
    // The earlier request passed 0, which means the font's own size of 20, so A at 40 is a
    // separate entry. The list is therefore A and W at 20, then A at 40.
    fallback->RequestCharactersInTexture("A", 40);
    const auto& info = fallback->get_characterInfo();
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0].advance, static_cast<int>(std::lround(glyphs.Advance(U'A', 20))));
    EXPECT_EQ(info[1].advance, static_cast<int>(std::lround(glyphs.Advance(U'W', 20))));
    EXPECT_EQ(info[2].advance, static_cast<int>(std::lround(glyphs.Advance(U'A', 40))));
    EXPECT_EQ(info[2].size, 40);
    EXPECT_GT(info[0].maxY, 0) << "a capital stands above the baseline";
    EXPECT_LE(info[0].minX, 0);
}

} // namespace
