/*
 * Keeps a texture's pixels in one array, with the mip levels back to back from the largest to the
 * smallest, and reads, writes, resizes and packs them. LevelOf turns a level number into a size
 * and an offset, and the block methods check readability, level and bounds through it before they
 * touch a pixel. Writing to one level leaves the others as they were until BuildMipmaps runs,
 * which Apply and ReadPixels do on request. Apply can also drop the pixels for good; the size and
 * MemorySize still answer after that, but methods that begin with CheckReadable throw.
 */
#include "Engine/Rendering/Texture2D.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Services/Screen.h"
#include "Rendering/TexturePacker.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The second remainder brings negative indices into range, since % keeps the sign of i: for i = -1
// and n = 4 it gives -1, then 3, then 3. n must be above zero, which holds for level sides as they
// never fall below 1.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

} // namespace

Texture2D::Texture2D(int width, int height, bool mipChain) : mipChain_(mipChain) {
    if (!ValidSize(width, height))
        Refuse(Runtime::Format("A texture of {0}x{1} cannot be made: each side must be 1 to {2} pixels.",
                               width, height, MAX_SIZE));
    Allocate(width, height);
}

bool Texture2D::ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= MAX_SIZE && height <= MAX_SIZE;
}

// The order matters: the mip count is worked out for the new size, and PixelCount then reads both
// the size and the count. Old contents are lost, as every pixel of every level becomes transparent
// black.
void Texture2D::Allocate(int width, int height) {
    SetSize(width, height);
    mipCount_ = mipChain_ ? FullMipCount(width, height) : 1;
    pixels_.assign(PixelCount(), Color32(0, 0, 0, 0));
}

// The last level's offset already sums all the levels before it, so adding its own area gives the
// total. A 4x4 texture with three levels has 16 + 4 + 1 = 21 pixels.
size_t Texture2D::PixelCount() const {
    Level last = LevelOf(mipCount_ - 1);
    return last.offset + static_cast<size_t>(last.width) * static_cast<size_t>(last.height);
}

// Walks down from the full size, adding each level's area to the offset and halving the sides,
// which stop at 1. For an 8x4 texture, level 2 starts at 32 + 8 = 40 and measures 2x1.
Texture2D::Level Texture2D::LevelOf(int miplevel) const {
    if (miplevel < 0 || miplevel >= mipCount_)
        throw Runtime::Exception(Runtime::Format("Mip level {0} is outside the {1} levels of texture '{2}'.",
                                                 miplevel, mipCount_, get_name()),
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    Level level{get_width(), get_height(), 0};
    for (int i = 0; i < miplevel; ++i) {
        level.offset += static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
        level.width = std::max(1, level.width / 2);
        level.height = std::max(1, level.height / 2);
    }
    return level;
}

// Guards the methods that need pixels_. Once the pixels have been dropped the array is empty, so
// an offset from LevelOf would point past its end.
void Texture2D::CheckReadable() const {
    CheckAlive();
    if (!readable_)
        throw Runtime::Exception(
            Runtime::Format("Texture '{0}' is not readable: its pixels are no longer kept in memory.",
                            get_name()),
            Runtime::ExceptionKind::InvalidOperation);
}

void Texture2D::CheckBlock(const Level& level, int x, int y, int blockWidth, int blockHeight) const {
    // The block size is subtracted from the level size rather than added to x or y, so large
    // arguments cannot overflow an int. An empty block may sit right on the far edge: x = 8 with
    // width 0 passes in a level 8 wide.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x > level.width - blockWidth ||
        y > level.height - blockHeight)
        throw Runtime::Exception(
            Runtime::Format("The block ({0}, {1}, {2}x{3}) lies outside the {4}x{5} level "
                            "of texture '{6}'.",
                            x, y, blockWidth, blockHeight, level.width, level.height, get_name()),
            Runtime::ExceptionKind::ArgumentOutOfRange);
}

// Each getter passes its own static slot, so the texture is made on first use and shared
// afterwards. If the shared one is no longer alive, the next call makes another, and callers
// should not hold on to the idea of a single lasting instance.
std::shared_ptr<Texture2D> Texture2D::BuiltIn(std::shared_ptr<Texture2D>& slot, const char* name,
                                              const Color& color) {
    if (!IsAlive(slot)) {
        auto texture = std::make_shared<Texture2D>(4, 4, false);
        texture->set_name(name);
        // The 16 colours must match the 4x4 size exactly or SetPixels throws. They have to be
        // written before Apply, which drops the pixels here and leaves the built-in texture
        // unreadable.
        texture->SetPixels(std::vector<Color>(16, color));
        texture->Apply(false, true);
        texture->MarkPersistent();
        slot = std::move(texture);
    }
    return slot;
}

std::shared_ptr<Texture2D> Texture2D::get_whiteTexture() {
    static std::shared_ptr<Texture2D> texture;
    return BuiltIn(texture, "White", Color(1, 1, 1, 1));
}
std::shared_ptr<Texture2D> Texture2D::get_blackTexture() {
    static std::shared_ptr<Texture2D> texture;
    return BuiltIn(texture, "Black", Color(0, 0, 0, 1));
}
std::shared_ptr<Texture2D> Texture2D::get_redTexture() {
    static std::shared_ptr<Texture2D> texture;
    return BuiltIn(texture, "Red", Color(1, 0, 0, 1));
}
std::shared_ptr<Texture2D> Texture2D::get_grayTexture() {
    static std::shared_ptr<Texture2D> texture;
    return BuiltIn(texture, "Gray", Color(0.5f, 0.5f, 0.5f, 1));
}
std::shared_ptr<Texture2D> Texture2D::get_linearGrayTexture() {
    // Mid grey in linear light, stored in sRGB.
    static std::shared_ptr<Texture2D> texture;
    return BuiltIn(texture, "LinearGray", Color(0.7353569f, 0.7353569f, 0.7353569f, 1));
}
std::shared_ptr<Texture2D> Texture2D::get_normalTexture() {
    // The flat normal, pointing straight out of the surface.
    static std::shared_ptr<Texture2D> texture;
    return BuiltIn(texture, "Normal", Color(0.5f, 0.5f, 1, 1));
}

// Gives the rectangles in atlas pixels, in the order of the sizes, unlike PackTextures, which
// gives fractions of the atlas. When they do not fit it returns false and leaves results as it
// was; an empty list of sizes succeeds with no rectangles.
bool Texture2D::GenerateAtlas(const std::vector<Vector2>& sizes, int padding, int atlasSize,
                              std::vector<Rect>& results) {
    if (padding < 0)
        Refuse("GenerateAtlas: the padding must not be negative.");
    if (atlasSize < 1)
        Refuse("GenerateAtlas: the atlas size must be at least 1.");
    std::vector<TexturePacker::Size> whole;
    whole.reserve(sizes.size());
    for (const Vector2& size : sizes) {
        // The negated test also refuses NaN, for which every comparison is false. The upper limit
        // keeps the rounded values within an int.
        if (!(size.x >= 0 && size.y >= 0) || size.x > MAX_SIZE || size.y > MAX_SIZE)
            Refuse("GenerateAtlas: every size must be 0 to " + std::to_string(MAX_SIZE) + " on each side.");
        whole.push_back({static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))});
    }
    auto places = TexturePacker::Pack(whole, padding, atlasSize, atlasSize);
    if (!places)
        return false;
    results.clear();
    for (const auto& p : *places)
        results.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                             static_cast<float>(p.height));
    return true;
}

void Texture2D::Compress(bool) {
    CheckReadable();
}

// Four bytes for each pixel in the order r, g, b, a, covering all mip levels from the largest
// down. LoadRawTextureData takes the same layout.
std::vector<uint8_t> Texture2D::GetRawTextureData() const {
    CheckReadable();
    std::vector<uint8_t> data;
    data.reserve(pixels_.size() * 4);
    for (const Color32& p : pixels_) {
        data.push_back(p.r);
        data.push_back(p.g);
        data.push_back(p.b);
        data.push_back(p.a);
    }
    return data;
}

void Texture2D::LoadRawTextureData(const std::vector<uint8_t>& data) {
    CheckReadable();
    // The data must cover every level, not just the first: a 4x4 texture with three levels takes
    // 21 * 4 = 84 bytes. The check comes before the loop, so a refused call changes nothing.
    if (data.size() != pixels_.size() * 4)
        Refuse(Runtime::Format("LoadRawTextureData: texture '{0}' takes {1} bytes, not {2}.", get_name(),
                               pixels_.size() * 4, data.size()));
    for (size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = Color32(data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]);
}

std::vector<Color> Texture2D::GetPixels(int miplevel) const {
    CheckReadable();
    Level level = LevelOf(miplevel);
    return GetPixels(0, 0, level.width, level.height, miplevel);
}

// Colours come row by row starting at y, with x running fastest, which is the order SetPixels
// expects back. A block with a zero side gives an empty list.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight, int miplevel) const {
    CheckReadable();
    Level level = LevelOf(miplevel);
    CheckBlock(level, x, y, blockWidth, blockHeight);
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column)
            colors.push_back(At(level, column, row));
    }
    return colors;
}

// A whole level is contiguous in the array, so it can be copied as one range without going pixel
// by pixel.
std::vector<Color32> Texture2D::GetPixels32(int miplevel) const {
    CheckReadable();
    Level level = LevelOf(miplevel);
    auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(level.offset);
    return {first, first + static_cast<std::ptrdiff_t>(level.width) * level.height};
}

Color Texture2D::GetPixel(int x, int y, int mipLevel) const {
    CheckReadable();
    Level level = LevelOf(mipLevel);
    // The pixel is treated as a 1x1 block, so coordinates outside the level throw instead of
    // wrapping or clamping.
    CheckBlock(level, x, y, 1, 1);
    return At(level, x, y);
}

// Blends the four pixels around the point, first along x and then along y. In a level 4 wide, u =
// 0.5 gives fx = 1.5, so pixels 1 and 2 are mixed equally.
Color Texture2D::Sample(const Level& level, float u, float v, bool repeat) const {
    // Pixel centres sit at half-pixel offsets.
    const float fx = u * static_cast<float>(level.width) - 0.5f;
    const float fy = v * static_cast<float>(level.height) - 0.5f;
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    auto pixel = [&](float xf, float yf) -> Color {
        // Clamped in float first, so that huge coordinates never overflow an int.
        const float limit = static_cast<float>(MAX_SIZE) * 4;
        int x = static_cast<int>(std::clamp(xf, -limit, limit));
        int y = static_cast<int>(std::clamp(yf, -limit, limit));
        // Matters at the borders: with width 4 and u = 0, fx is -0.5 and the left neighbour is -1.
        // Repeating turns that into pixel 3, while clamping uses pixel 0 for both neighbours.
        if (repeat) {
            x = Wrap(x, level.width);
            y = Wrap(y, level.height);
        } else {
            x = std::clamp(x, 0, level.width - 1);
            y = std::clamp(y, 0, level.height - 1);
        }
        return At(level, x, y);
    };
    Color bottom = Lerp(pixel(x0f, y0f), pixel(x0f + 1, y0f), tx);
    Color top = Lerp(pixel(x0f, y0f + 1), pixel(x0f + 1, y0f + 1), tx);
    return Lerp(bottom, top, ty);
}

Color Texture2D::GetPixelBilinear(float u, float v, int mipLevel) const {
    CheckReadable();
    Level level = LevelOf(mipLevel);
    // An infinite coordinate minus its own floor would be NaN, and converting NaN to an int in
    // Sample is undefined.
    if (!std::isfinite(u) || !std::isfinite(v))
        Refuse("GetPixelBilinear: the coordinates must be finite numbers.");
    // Only the fraction matters to a repeating texture.
    return Sample(level, u - std::floor(u), v - std::floor(v), true);
}

void Texture2D::SetPixel(int x, int y, const Color& color, int mipLevel) {
    CheckReadable();
    Level level = LevelOf(mipLevel);
    CheckBlock(level, x, y, 1, 1);
    // Only this level changes. Smaller levels keep their old content until the mipmaps are
    // rebuilt.
    At(level, x, y) = Color32(color);
}

void Texture2D::SetPixels(const std::vector<Color>& colors, int miplevel) {
    CheckReadable();
    Level level = LevelOf(miplevel);
    SetPixels(0, 0, level.width, level.height, colors, miplevel);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors,
                          int miplevel) {
    // The colours are converted to bytes first, and every check on the level, the block and the
    // count is left to SetPixels32.
    std::vector<Color32> bytes(colors.begin(), colors.end());
    SetPixels32(x, y, blockWidth, blockHeight, bytes, miplevel);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors, int miplevel) {
    CheckReadable();
    Level level = LevelOf(miplevel);
    SetPixels32(0, 0, level.width, level.height, colors, miplevel);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors,
                            int miplevel) {
    CheckReadable();
    Level level = LevelOf(miplevel);
    CheckBlock(level, x, y, blockWidth, blockHeight);
    // Computed after CheckBlock, which has ruled out negative sides that would turn into huge
    // values in the cast.
    const size_t count = static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight);
    // The count must match exactly, neither fewer nor more, and is tested before the first write
    // so that a refused call leaves the texture unchanged.
    if (colors.size() != count)
        Refuse(Runtime::Format("{0} colours were given for a block of {1} pixels.", colors.size(), count));
    size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column)
            At(level, column, row) = colors[i++];
    }
}

// Each level is made from the one just before it, so the levels must be built in rising order.
// Level 0 is only read, and a texture with a single level is left alone.
void Texture2D::BuildMipmaps() {
    for (int i = 1; i < mipCount_; ++i) {
        Level parent = LevelOf(i - 1);
        Level level = LevelOf(i);
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                // The average of the 2x2 parent pixels (one row or column where the parent has one).
                const int x0 = std::min(2 * x, parent.width - 1);
                // Clamping to the last column makes a parent one pixel wide supply the same pixel
                // twice, so there are still four samples and the divisor stays 4.
                const int x1 = std::min(2 * x + 1, parent.width - 1);
                const int y0 = std::min(2 * y, parent.height - 1);
                const int y1 = std::min(2 * y + 1, parent.height - 1);
                const Color32* p[] = {&At(parent, x0, y0), &At(parent, x1, y0), &At(parent, x0, y1),
                                      &At(parent, x1, y1)};
                auto average = [&](uint8_t Color32::*channel) {
                    int sum = 0;
                    for (const Color32* c : p)
                        sum += c->*channel;
                    // Adding 2 rounds to the nearest value instead of down: a sum of 10 gives 12 /
                    // 4 = 3. The largest sum, 1020, gives 255 and still fits a byte.
                    return static_cast<uint8_t>((sum + 2) / 4);
                };
                At(level, x, y) = Color32(average(&Color32::r), average(&Color32::g), average(&Color32::b),
                                          average(&Color32::a));
            }
        }
    }
}

// The mipmaps have to be built before the pixels are released, because BuildMipmaps reads and
// writes them. After makeNoLongerReadable, a second call throws in CheckReadable.
void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    CheckReadable();
    if (updateMipmaps)
        BuildMipmaps();
    IncrementUpdateCount();
    if (makeNoLongerReadable) {
        readable_ = false;
        pixels_.clear();
        // clear alone keeps the vector's capacity; this asks for the memory itself to be given
        // back.
        pixels_.shrink_to_fit();
    }
}

// A bad size is reported by returning false with nothing changed, where the constructor throws.
bool Texture2D::Reinitialize(int width, int height) {
    CheckAlive();
    if (!ValidSize(width, height))
        return false;
    // A readable texture is wiped to transparent black at the new size. An unreadable one has no
    // pixels to remake, so only its size and mip count change and it stays unreadable.
    if (readable_) {
        Allocate(width, height);
    } else {
        SetSize(width, height);
        mipCount_ = mipChain_ ? FullMipCount(width, height) : 1;
    }
    return true;
}

// Copies from the active render texture, or from the screen when none is active, into level 0.
// Both rectangles are checked before any pixel is written.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps) {
    CheckReadable();
    std::shared_ptr<RenderTexture> active = RenderTexture::get_active();
    const int sourceWidth = active ? active->get_width() : Screen::get_width();
    const int sourceHeight = active ? active->get_height() : Screen::get_height();
    // Position and size are each rounded down on their own: x = 1.7 with width 2.9 reads two
    // columns starting at 1.
    const float x = std::floor(source.x);
    const float y = std::floor(source.y);
    const float w = std::floor(source.width);
    const float h = std::floor(source.height);
    // Tested as floats before the casts to int, so huge values are refused rather than
    // overflowing, and the negated form refuses NaN too.
    if (!(x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= static_cast<float>(sourceWidth) &&
          y + h <= static_cast<float>(sourceHeight)))
        Refuse(Runtime::Format("ReadPixels: the rectangle lies outside the {0}x{1} {2}.", sourceWidth,
                               sourceHeight, active ? "render texture" : "screen"));
    const int blockWidth = static_cast<int>(w);
    const int blockHeight = static_cast<int>(h);
    Level level = LevelOf(0);
    CheckBlock(level, destX, destY, blockWidth, blockHeight);
    // The screen shows nothing in the headless engine; a render texture gives what was drawn into it.
    for (int row = 0; row < blockHeight; ++row) {
        for (int column = 0; column < blockWidth; ++column)
            At(level, destX + column, destY + row) =
                active ? active->GetSurfacePixel(static_cast<int>(x) + column, static_cast<int>(y) + row)
                       : Color32(0, 0, 0, 0);
    }
    if (recalculateMipMaps)
        BuildMipmaps();
}

// Remakes this texture as an atlas of the given ones and returns where each landed, as fractions
// of the atlas in the order of the input. An empty list returns early and leaves this texture as
// it was.
std::vector<Rect> Texture2D::PackTextures(const std::vector<std::shared_ptr<Texture2D>>& textures,
                                          int padding, int maximumAtlasSize, bool makeNoLongerReadable) {
    CheckReadable();
    if (padding < 0)
        Refuse("PackTextures: the padding must not be negative.");
    if (maximumAtlasSize < 1)
        Refuse("PackTextures: the largest atlas size must be at least 1.");
    // All the sources are checked up front, so a null or unreadable one throws before this texture
    // is altered.
    for (const auto& texture : textures) {
        if (!texture)
            throw Runtime::Exception("PackTextures: a texture to pack is null.",
                                     Runtime::ExceptionKind::ArgumentNull);
        texture->CheckReadable();
    }
    if (textures.empty())
        return {};

    // The sources are read before this texture is remade, since it may be one of them.
    struct Source {
        Texture2D copy;
        Level level;
    };
    std::vector<Source> sources;
    sources.reserve(textures.size());
    for (const auto& texture : textures)
        sources.push_back({*texture, texture->LevelOf(0)});

    const int maxSide = std::min(maximumAtlasSize, MAX_SIZE);
    int largestPower = 0;
    // Finds the largest power of two within maxSide: for 1000 it stops at 9, as 2 << 8 = 512 fits
    // and 2 << 9 = 1024 does not, giving sides of up to 1 << 9 = 512.
    while ((2 << largestPower) <= maxSide)
        ++largestPower;

    std::vector<TexturePacker::Place> places;
    int atlasWidth = 0;
    int atlasHeight = 0;
    // Tries the full size first and then halves all the textures together until a layout fits. It
    // must end, since the sides shrink to 1x1 and a failure at that point is refused.
    for (float scale = 1.0f;; scale *= 0.5f) {
        std::vector<TexturePacker::Size> sizes;
        bool allSingle = true;
        for (const Source& s : sources) {
            // No side may round to zero, or a small texture would vanish from the atlas.
            int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.level.width) * scale)));
            int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.level.height) * scale)));
            allSingle = allSingle && w == 1 && h == 1;
            sizes.push_back({w, h});
        }
        // The smallest area first, the wider shape first among equal areas.
        for (int area = 0; area <= 2 * largestPower && places.empty(); ++area) {
            for (int a = largestPower; a >= 0 && places.empty(); --a) {
                const int b = area - a;
                if (b < 0 || b > a)
                    continue;
                if (auto packed = TexturePacker::Pack(sizes, padding, 1 << a, 1 << b)) {
                    places = std::move(*packed);
                    atlasWidth = 1 << a;
                    atlasHeight = 1 << b;
                }
            }
        }
        if (!places.empty())
            break;
        if (allSingle)
            Refuse(Runtime::Format("PackTextures: {0} textures do not fit an atlas of at most {1}x{1}.",
                                   textures.size(), maxSide));
    }

    // The layout is settled by now, so the old contents can go. Allocate also clears the atlas,
    // which leaves the padding transparent black.
    Allocate(atlasWidth, atlasHeight);
    Level atlas = LevelOf(0);
    std::vector<Rect> rects;
    rects.reserve(places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const TexturePacker::Place& p = places[i];
        const Source& s = sources[i];
        // Textures kept at their own size are copied exactly; only scaled ones go through Sample.
        const bool same = p.width == s.level.width && p.height == s.level.height;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // Samples at the centre of each target pixel. Shrinking from 4 to 2 wide, x = 0
                // gives u = 0.25 and mixes source pixels 0 and 1. Repeat is off so that opposite
                // edges do not bleed into each other.
                At(atlas, p.x + x, p.y + y) =
                    same ? s.copy.At(s.level, x, y)
                         : Color32(s.copy.Sample(
                               s.level, (static_cast<float>(x) + 0.5f) / static_cast<float>(p.width),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(p.height), false));
            }
        }
        const float aw = static_cast<float>(atlasWidth);
        const float ah = static_cast<float>(atlasHeight);
        rects.emplace_back(static_cast<float>(p.x) / aw, static_cast<float>(p.y) / ah,
                           static_cast<float>(p.width) / aw, static_cast<float>(p.height) / ah);
    }
    // Comes last because it builds the smaller levels from the finished atlas and may then release
    // the pixels.
    Apply(true, makeNoLongerReadable);
    return rects;
}

// Counted from the size and mip count at 4 bytes a pixel, not from pixels_, so the answer is the
// same after the pixels are dropped. 4x4 with three levels gives 84.
uint64_t Texture2D::MemorySize() const {
    if (get_width() <= 0 || get_height() <= 0)
        return 0;
    uint64_t bytes = 0;
    int w = get_width();
    int h = get_height();
    for (int i = 0; i < mipCount_; ++i) {
        bytes += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return bytes;
}

std::shared_ptr<Object> Texture2D::CloneAsset() const {
    return std::make_shared<Texture2D>(*this);
}

} // namespace Engine
