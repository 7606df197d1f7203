#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/UI/GlyphLayout.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/QuillLinkInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;
class Mesh;

// The base of the rich-text labels: the text and how it is shown. The text is laid out with DejaVu Sans's
// glyphs (kerned when kerning is on, mirrored in each line for right-to-left text) from the top left of
// the rectangle within its margins; lines break at "\n", and at the width when word wrapping is on and a
// width is given; each line is the face's line height times the line spacing high. Character, word and
// paragraph spacing are in hundredths of the font size, after every character, after every space and
// below every line break. With auto sizing on, a label on a rectangle is drawn at the largest size, in
// tenths of a point between the minimum and maximum, whose text fits the rectangle. Tags ("<...>") are
// hidden when rich text is on.
class QuillText : public MaskableGraphic {
    ORRIN_OBJECT_TYPE(QuillText)
public:
    const std::string& get_text() const { return text_; }
    void set_text(std::string value);
    bool get_richText() const { return richText_; }
    void set_richText(bool value) { richText_ = value; }
    float get_fontSize() const { return fontSize_; }
    void set_fontSize(float value) { fontSize_ = value; }
    float get_lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value) { lineSpacing_ = value; }
    float get_characterSpacing() const { return characterSpacing_; }
    void set_characterSpacing(float value) { characterSpacing_ = value; }
    bool get_enableWordWrapping() const { return enableWordWrapping_; }
    void set_enableWordWrapping(bool value) { enableWordWrapping_ = value; }

    float get_alpha() const { return get_color().a; }
    void set_alpha(float value);

    // What limits the visible part: characters from `firstVisibleCharacter`, at most so many characters,
    // words and lines.
    int get_firstVisibleCharacter() const { return firstVisibleCharacter_; }
    void set_firstVisibleCharacter(int value) { firstVisibleCharacter_ = value; }
    int get_maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void set_maxVisibleCharacters(int value) { maxVisibleCharacters_ = value; }
    int get_maxVisibleWords() const { return maxVisibleWords_; }
    void set_maxVisibleWords(int value) { maxVisibleWords_ = value; }
    int get_maxVisibleLines() const { return maxVisibleLines_; }
    void set_maxVisibleLines(int value) { maxVisibleLines_ = value; }
    int get_pageToDisplay() const { return pageToDisplay_; }
    void set_pageToDisplay(int value) { pageToDisplay_ = value; }

    const Color32& get_faceColor() const { return faceColor_; }
    void set_faceColor(const Color32& value) { faceColor_ = value; }
    const Color32& get_outlineColor() const { return outlineColor_; }
    void set_outlineColor(const Color32& value) { outlineColor_ = value; }
    // Left, top, right, bottom insets of the text area.
    const Vector4& get_margin() const { return margin_; }
    void set_margin(const Vector4& value);

    // The font's materials: the shared ones, and the label's own (the shared ones until set).
    std::shared_ptr<Material> get_fontSharedMaterial() const;
    void set_fontSharedMaterial(std::shared_ptr<Material> value);
    std::vector<std::shared_ptr<Material>> get_fontSharedMaterials() const { return fontSharedMaterials_; }
    void set_fontSharedMaterials(std::vector<std::shared_ptr<Material>> value);
    std::shared_ptr<Material> get_fontMaterial() const;
    void set_fontMaterial(std::shared_ptr<Material> value);
    std::vector<std::shared_ptr<Material>> get_fontMaterials() const;
    void set_fontMaterials(std::vector<std::shared_ptr<Material>> value) {
        fontMaterials_ = std::move(value);
    }

    // The label the overflowing text continues in, if any.
    const std::shared_ptr<QuillText>& get_linkedTextComponent() const { return linkedTextComponent_; }
    void set_linkedTextComponent(std::shared_ptr<QuillText> value) {
        linkedTextComponent_ = std::move(value);
    }

    bool get_isUsingBold() const;
    // Whether the text needs more lines than the rectangle holds, and the first character that does not fit.
    bool get_isTextOverflowing() const { return get_firstOverflowCharacterIndex() >= 0; }
    bool get_isTextTruncated() const { return get_isTextOverflowing(); }
    int get_firstOverflowCharacterIndex() const;
    int get_layoutPriority() const { return 0; }
    float get_pixelsPerUnit() const { return 1; }
    float get_flexibleHeight() const { return -1; }
    float get_flexibleWidth() const { return -1; }
    float get_minWidth() const { return 0; }
    float get_minHeight() const { return 0; }
    float get_maxWidth() const { return maxSize_; }
    float get_maxHeight() const { return maxSize_; }
    float get_preferredWidth() const { return GetPreferredValues().x; }
    float get_preferredHeight() const { return GetPreferredValues().y; }
    float get_renderedWidth() const { return GetRenderedValues().x; }
    float get_renderedHeight() const { return GetRenderedValues().y; }
    // The bounds of the visible characters in local space, centred on the text area's top left when empty.
    Bounds get_bounds() const;
    Bounds get_textBounds() const { return get_bounds(); }
    // The label's mesh, made on first use: one quad per visible character after the last rebuild.
    std::shared_ptr<Mesh> get_mesh();

    // Sets the text, with "{n}" (or "{n:d}", d decimals) replaced by the n-th value.
    void SetText(std::string_view format, const std::vector<float>& values);
    // Sets the text from `length` characters of `chars` starting at `start`; a range outside the array
    // raises an argument failure and changes nothing.
    void SetCharArray(const std::u16string& chars, int start, int length);

    // The size the text needs: unconstrained, or within a width and height (the width only breaks lines
    // when word wrapping is on).
    Vector2 GetPreferredValues() const;
    Vector2 GetPreferredValues(std::string_view text) const;
    Vector2 GetPreferredValues(float width, float height) const;
    Vector2 GetPreferredValues(std::string_view text, float width, float height) const;
    // The size of the laid-out text, of the visible characters only when asked.
    Vector2 GetRenderedValues(bool onlyVisibleCharacters = true) const;

    virtual void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
    virtual void UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int index);
    void UpdateVertexData() { ForceMeshUpdate(); }
    void SetVertices(std::vector<Vector3> vertices);
    void UpdateMeshPadding() {}
    virtual void ComputeMarginSize() {}
    virtual void ClearMesh(bool uploadGeometry);
    void ClearMesh() { ClearMesh(true); }
    // How many times the mesh has been rebuilt.
    int MeshRebuildCount() const { return meshRebuilds_; }

    // The text without its tags when rich text is on.
    std::string GetParsedText() const { return get_textInfo().parsedText; }
    // The layout of the current text.
    QuillTextInfo get_textInfo() const;
    // The size the text is drawn at: the font size, or the one auto sizing chose.
    float FontSizeUsed() const;
    // The text laid out in its area at the size it is drawn, from the area's top left.
    GlyphLayout Layout() const { return LayoutOf(text_); }
    // Another text laid out as this label would lay it out now.
    GlyphLayout LayoutOf(std::string_view text) const;
    // The position in the text (in UTF-16 code units, tags included) of the caret nearest to a point in
    // the rectangle's space, and the top of the caret before a position there with its line's height.
    int CaretAtLocalPoint(Vector2 local) const;
    Vector2 CaretLocalPoint(int position, float* lineHeight = nullptr) const;

    // Switches that the headless layout keeps but does not act on, and the spacings and switches it
    // reads when laying out (kerning, right-to-left, auto sizing with its minimum and maximum, word and
    // paragraph spacing).
    bool isRightToLeftText = false;
    bool enableVertexGradient = false;
    bool tintAllSprites = false;
    bool overrideColorTags = false;
    bool enableAutoSizing = false;
    bool enableKerning = true;
    bool extraPadding = false;
    bool parseCtrlCharacters = true;
    bool isOverlay = false;
    bool isOrthographic = true;
    bool enableCulling = false;
    bool ignoreVisibility = false;
    bool isTextObjectScaleStatic = false;
    bool vertexBufferAutoSizeReduction = false;
    bool useMaxVisibleDescender = true;
    bool havePropertiesChanged = false;
    bool isUsingLegacyAnimationComponent = false;
    bool autoSizeTextContainer = false;
    bool isVolumetricText = false;
    float outlineWidth = 0;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float wordSpacing = 0;
    float lineSpacingAdjustment = 0;
    float paragraphSpacing = 0;
    float characterWidthAdjustment = 0;
    float wordWrappingRatios = 0.4f;
    float mappingUvLineOffset = 0;

private:
    static constexpr float maxSize_ = 32767;

    static std::vector<GlyphLayout::Char> ParsedChars(std::string_view text, bool richText);
    // Lays characters out at a size, wrapping at `width` when word wrapping is on.
    GlyphLayout LayOut(const std::vector<GlyphLayout::Char>& chars, float width, float size) const;
    Vector2 WithMargins(Vector2 size) const;
    // The rectangle the text lays out in; null for a label on no scene object, which lays out from (0, 0).
    std::shared_ptr<RectTransform> AreaTransform() const;
    // The rectangle within the margins, and its top left.
    Rect TextArea() const;
    Vector2 TextOrigin() const;
    // How many characters of the parsed text the visibility limits let through.
    int VisibleCount(const std::vector<GlyphLayout::Char>& characters) const;

    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36;
    float lineSpacing_ = 1;
    float characterSpacing_ = 0;
    bool enableWordWrapping_ = true;
    int firstVisibleCharacter_ = 0;
    int maxVisibleCharacters_ = 99999;
    int maxVisibleWords_ = 99999;
    int maxVisibleLines_ = 99999;
    int pageToDisplay_ = 1;
    Color32 faceColor_{255, 255, 255, 255};
    Color32 outlineColor_{0, 0, 0, 255};
    Vector4 margin_;
    std::vector<std::shared_ptr<Material>> fontSharedMaterials_;
    std::vector<std::shared_ptr<Material>> fontMaterials_;
    std::shared_ptr<QuillText> linkedTextComponent_;
    // A copy of the label builds its own mesh.
    struct OwnMesh {
        std::shared_ptr<Mesh> mesh;
        OwnMesh() = default;
        OwnMesh(const OwnMesh&) {}
        OwnMesh& operator=(const OwnMesh&) { return *this; }
    };
    OwnMesh mesh_;
    int meshRebuilds_ = 0;
};

} // namespace Engine
