#pragma once

#include "Engine/CharacterInfo.h"
#include "Engine/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;

// A font: the material text is drawn with and the table of the characters in its texture. A dynamic font
// draws from fonts of the operating system and puts characters into its texture as they are requested;
// any other font holds just the characters its table lists.
//
// The headless engine rasterises nothing. Its dynamic fonts hold every character; a requested character
// gets a glyph half the size wide (rounded up) and the size high, standing on the baseline, and a font of
// size s has an ascent of s and a line height of s + s / 5.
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
    void set_fontNames(std::vector<std::string> names) { fontNames_ = std::move(names); }
    bool get_dynamic() const { return dynamic_; }
    int get_ascent() const { return fontSize_; }
    int get_fontSize() const { return fontSize_; }
    int get_lineHeight() const { return fontSize_ + fontSize_ / 5; }
    const std::vector<CharacterInfo>& get_characterInfo() const { return characterInfo_; }
    void set_characterInfo(std::vector<CharacterInfo> info) { characterInfo_ = std::move(info); }

    bool HasCharacter(char16_t c) const;
    // Puts the characters, at `size` (0 or less for the font's own), into a dynamic font's texture and
    // table; a character already there at that size stays as it is. Other fonts are left alone.
    void RequestCharactersInTexture(std::string_view characters, int size = 0);

private:
    std::shared_ptr<Material> material_;
    std::vector<std::string> fontNames_;
    std::vector<CharacterInfo> characterInfo_;
    int fontSize_ = 0;
    bool dynamic_ = false;
};

} // namespace Engine
