#pragma once

#include "Engine/Rendering/CharacterInfo.h"
#include "Engine/Scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;
class Material;

// A font: the material text is drawn with and the table of the characters in its texture. A dynamic font
// draws from fonts of the operating system and puts characters into its texture as they are requested;
// any other font holds just the characters its table lists.
//
// The headless engine rasterises nothing, but measures with real outlines: a dynamic font reads the first
// of its names that is a font file of the operating system (its file name without extension, spaces and
// case aside), and DejaVu Sans when none is; a font of its own, which has no file, is measured as DejaVu
// Sans. Its dynamic fonts hold every character; a requested character is listed with the face's advance
// and glyph box at the requested size, in whole pixels.
class Font : public Object {
    ORRIN_OBJECT_TYPE(Font)

public:
    Font() = default;
    explicit Font(std::string name);
    Font(const Font& other) = default;

    // A dynamic font of `size` from the named fonts of the operating system, the first found drawing; the
    // font is named after the first name. Names need not be installed.
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::string& fontname, int size);
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::vector<std::string>& fontnames,
                                                             int size);
    // Four vertices per UTF-16 character, and four more.
    static int GetMaxVertsForString(std::string_view str);
    // The font files (.ttf, .ttc, .otf) under the operating system's font directories, sorted: their
    // paths, and their names (the file names without extension, each once).
    static std::vector<std::string> GetOSInstalledFontNames();
    static std::vector<std::string> GetPathsToOSFonts();
    // The directories searched, each with its subdirectories; by default the system's and the user's.
    static const std::vector<std::string>& GetOSFontDirectories();
    static void SetOSFontDirectories(std::vector<std::string> directories);
    static std::vector<std::string> DefaultOSFontDirectories();

    const std::shared_ptr<Material>& get_material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
    const std::vector<std::string>& get_fontNames() const { return fontNames_; }
    void set_fontNames(std::vector<std::string> names);
    bool get_dynamic() const { return dynamic_; }
    // At the font's size, rounded to whole pixels.
    int get_ascent() const;
    int get_fontSize() const { return fontSize_; }
    int get_lineHeight() const;
    const std::vector<CharacterInfo>& get_characterInfo() const { return characterInfo_; }
    void set_characterInfo(std::vector<CharacterInfo> info) { characterInfo_ = std::move(info); }

    bool HasCharacter(char16_t c) const;
    // Puts the characters, at `size` (0 or less for the font's own), into a dynamic font's texture and
    // table; a character already there at that size stays as it is. Other fonts are left alone.
    void RequestCharactersInTexture(std::string_view characters, int size = 0);

    // The outlines the font measures with, found on first use.
    std::shared_ptr<FontFace> Face() const;

private:
    std::shared_ptr<Material> material_;
    std::vector<std::string> fontNames_;
    std::vector<CharacterInfo> characterInfo_;
    int fontSize_ = 0;
    bool dynamic_ = false;
    mutable std::shared_ptr<FontFace> face_;
};

} // namespace Engine
