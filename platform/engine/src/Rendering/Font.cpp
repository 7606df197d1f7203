/*
 * Finds font files in the system's font directories and builds dynamic fonts from them by name.
 * Creating a font only records names and size; the face is looked up when a metric or glyph first
 * needs it and is then kept. Metrics come from the face in units of the font size and are scaled
 * to whole pixels here. Requested characters are added to a per-font table, one entry for each
 * character and size.
 */
#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Runtime/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Font, "Font", Engine::Object)
ORRIN_DEFINE_TYPE(Engine::CharacterInfo, "CharacterInfo", Runtime::TypeKind::Struct)

namespace Engine {

namespace {

// One list for the whole process, filled with the defaults on first use. Replacing it does not
// touch fonts that have already found their face.
std::vector<std::string>& OSFontDirectories() {
    static std::vector<std::string> directories = Font::DefaultOSFontDirectories();
    return directories;
}

bool IsFontFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ttf" || extension == ".ttc" || extension == ".otf";
}

// Unreadable or missing directories hold no fonts.
std::vector<std::filesystem::path> FontFiles() {
    std::vector<std::filesystem::path> files;
    for (const std::string& directory : OSFontDirectories()) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(
            directory, std::filesystem::directory_options::skip_permission_denied, error);
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && IsFontFile(it->path()))
                files.push_back(it->path());
        }
    }
    // Nested or repeated directories yield a file more than once. Unique drops only neighbours, so
    // the sort must come first; it also fixes which file wins when several match a name.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// A font's name as it is matched against file names: spaces, hyphens and case do not count.
std::string Normalised(std::string_view name) {
    std::string key;
    for (unsigned char c : name) {
        // Underscores are dropped as well: "My Font-Bold" and "my_fontbold" both become
        // "myfontbold".
        if (c != ' ' && c != '-' && c != '_')
            key.push_back(static_cast<char>(std::tolower(c)));
    }
    return key;
}

} // namespace

Font::Font(std::string name) : Object(std::move(name)) {}

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(const std::string& fontname, int size) {
    return CreateDynamicFontFromOSFont(std::vector<std::string>{fontname}, size);
}

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(const std::vector<std::string>& fontnames, int size) {
    auto font = std::make_shared<Font>(fontnames.empty() ? std::string() : fontnames.front());
    font->fontNames_ = fontnames;
    font->fontSize_ = size;
    font->dynamic_ = true;
    font->material_ = std::make_shared<Material>(Shader::FindOrCreate("GUI/Text Shader"));
    font->material_->set_name("Font Material");
    return font;
}

int Font::GetMaxVertsForString(std::string_view str) {
    // Four vertices per UTF-16 unit and four more: "abc" gives 16, an empty string 4, and one
    // character beyond the basic plane, being two units, 12.
    return static_cast<int>(Runtime::TextEncoding::Utf8ToUtf16(str).size()) * 4 + 4;
}

std::vector<std::string> Font::GetOSInstalledFontNames() {
    // The set sorts the names and merges files that differ only in directory or extension.
    std::set<std::string> names;
    for (const auto& file : FontFiles())
        names.insert(file.stem().string());
    return {names.begin(), names.end()};
}

std::vector<std::string> Font::GetPathsToOSFonts() {
    std::vector<std::string> paths;
    for (const auto& file : FontFiles())
        paths.push_back(file.generic_string());
    return paths;
}

const std::vector<std::string>& Font::GetOSFontDirectories() {
    return OSFontDirectories();
}

void Font::SetOSFontDirectories(std::vector<std::string> directories) {
    OSFontDirectories() = std::move(directories);
}

std::vector<std::string> Font::DefaultOSFontDirectories() {
    std::vector<std::string> directories{"/usr/share/fonts", "/usr/local/share/fonts"};
    // Without a usable HOME only the two system directories are searched.
    if (const char* home = std::getenv("HOME"); home && *home) {
        directories.push_back(std::string(home) + "/.local/share/fonts");
        directories.push_back(std::string(home) + "/.fonts");
    }
    return directories;
}

void Font::set_fontNames(std::vector<std::string> names) {
    fontNames_ = std::move(names);
    // The kept face belongs to the old names; dropping it makes the next use search again.
    face_.reset();
}

// Tries the names in order and takes the first with a matching file, else the default face. The
// fallback is kept too, so a font file installed later is not noticed until the names are set
// again.
std::shared_ptr<FontFace> Font::Face() const {
    if (face_)
        return face_;
    if (dynamic_) {
        const auto files = FontFiles();
        for (const std::string& name : fontNames_) {
            const std::string key = Normalised(name);
            auto it = std::find_if(files.begin(), files.end(),
                                   [&](const auto& file) { return Normalised(file.stem().string()) == key; });
            // An empty key would match a file whose name consists only of ignored characters.
            if (!key.empty() && it != files.end()) {
                face_ = FontFace::Load(it->string());
                return face_;
            }
        }
    }
    face_ = FontFace::Default();
    return face_;
}

int Font::get_ascent() const {
    // An ascender of 0.9 at size 16 is 14.4, rounded to 14. A size of 0 or less gives 0 without
    // looking up a face.
    return fontSize_ > 0 ? static_cast<int>(std::lround(Face()->Ascender() * static_cast<float>(fontSize_)))
                         : 0;
}

int Font::get_lineHeight() const {
    return fontSize_ > 0 ? static_cast<int>(std::lround(Face()->LineHeight() * static_cast<float>(fontSize_)))
                         : 0;
}

bool Font::HasCharacter(char16_t c) const {
    // True without asking the face whether it has the glyph.
    if (dynamic_)
        return true;
    return std::any_of(characterInfo_.begin(), characterInfo_.end(),
                       [c](const CharacterInfo& info) { return info.index == static_cast<int>(c); });
}

void Font::RequestCharactersInTexture(std::string_view characters, int size) {
    if (!dynamic_)
        return;
    const int drawnSize = size > 0 ? size : fontSize_;
    // A glyph made at the font's own size is listed under size 0.
    const int listedSize = size > 0 && size != fontSize_ ? size : 0;
    for (char16_t c : Runtime::TextEncoding::Utf8ToUtf16(characters)) {
        const int index = static_cast<int>(c);
        // Skips characters already listed at this size, including repeats within the same string.
        bool present = std::any_of(characterInfo_.begin(), characterInfo_.end(), [&](const CharacterInfo& i) {
            return i.index == index && i.size == listedSize;
        });
        if (present)
            continue;
        const float scale = static_cast<float>(drawnSize);
        const FontFace::Box box = Face()->GlyphBox(c);
        CharacterInfo info;
        info.index = index;
        info.size = listedSize;
        info.advance = static_cast<int>(std::lround(Face()->Advance(c) * scale));
        // Minimum edges round down and maximum edges up, so the pixel box covers the whole glyph:
        // 0.04 to 0.56 at size 20 is 0.8 to 11.2 and becomes 0 to 12.
        info.minX = static_cast<int>(std::floor(box.minX * scale));
        info.maxX = static_cast<int>(std::ceil(box.maxX * scale));
        info.minY = static_cast<int>(std::floor(box.minY * scale));
        info.maxY = static_cast<int>(std::ceil(box.maxY * scale));
        characterInfo_.push_back(info);
    }
}

} // namespace Engine
