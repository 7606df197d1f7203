#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A two-dimensional texture: what sprites cut their rectangles from. Its pixels are 8-bit RGBA (the one
// format here), kept in memory for every level of its mip chain, level 0 first and each level row by row
// from the bottom. Writes change the kept pixels; Apply makes them the texture's contents (rebuilding the
// smaller levels from level 0 when asked) and can let the kept pixels go, after which the texture is no
// longer readable and every pixel access raises.
class Texture2D : public Texture {
    ORRIN_OBJECT_TYPE(Texture2D)

public:
    // The largest side a texture may have.
    static constexpr int MAX_SIZE = 16384;

    // An empty texture of no size and no pixels.
    Texture2D() = default;
    // Transparent black pixels with a full mip chain (a single level without `mipChain`). A side below 1 or
    // above MAX_SIZE raises an argument failure.
    Texture2D(int width, int height, bool mipChain = true);
    Texture2D(const Texture2D&) = default;

    // The engine's own 4x4 textures of one colour; they are not readable.
    static std::shared_ptr<Texture2D> get_whiteTexture();
    static std::shared_ptr<Texture2D> get_blackTexture();
    static std::shared_ptr<Texture2D> get_redTexture();
    static std::shared_ptr<Texture2D> get_grayTexture();
    static std::shared_ptr<Texture2D> get_linearGrayTexture();
    static std::shared_ptr<Texture2D> get_normalTexture();

    // Packs rectangles of the given sizes (rounded to whole pixels) into a square atlas of `atlasSize`,
    // `padding` pixels apart. When all fit, `results` is replaced by their pixel rectangles, in the order
    // of `sizes`, and the result is true; otherwise `results` is left as it was and the result is false.
    static bool GenerateAtlas(const std::vector<Vector2>& sizes, int padding, int atlasSize,
                              std::vector<Rect>& results);

    bool get_isReadable() const override { return readable_; }
    int get_mipmapCount() const override { return mipCount_; }
    // Colour data, stored in sRGB.
    bool get_isDataSRGB() const override { return true; }

    bool get_ignoreMipmapLimit() const { return ignoreMipmapLimit_; }
    void set_ignoreMipmapLimit(bool value) { ignoreMipmapLimit_ = value; }
    std::string get_mipmapLimitGroup() const { return {}; }
    int get_activeMipmapLimit() const { return 0; }
    bool get_vtOnly() const { return false; }

    // Mipmap streaming: nothing streams here, so every level is always loaded; the requested and minimum
    // levels are kept as they are set.
    bool get_streamingMipmaps() const { return false; }
    int get_streamingMipmapsPriority() const { return 0; }
    int get_requestedMipmapLevel() const { return requestedMipmapLevel_; }
    void set_requestedMipmapLevel(int level) { requestedMipmapLevel_ = level; }
    int get_minimumMipmapLevel() const { return minimumMipmapLevel_; }
    void set_minimumMipmapLevel(int level) { minimumMipmapLevel_ = level; }
    int get_calculatedMipmapLevel() const { return 0; }
    int get_desiredMipmapLevel() const { return 0; }
    int get_loadingMipmapLevel() const { return 0; }
    int get_loadedMipmapLevel() const { return 0; }
    void ClearRequestedMipmapLevel() { requestedMipmapLevel_ = 0; }
    bool IsRequestedMipmapLevelLoaded() const { return true; }
    void ClearMinimumMipmapLevel() { minimumMipmapLevel_ = 0; }

    // There is no compressed format here: the pixels stay as they are. Needs a readable texture.
    void Compress(bool highQuality);

    // Every level's pixels, 4 bytes (r, g, b, a) each.
    std::vector<uint8_t> GetRawTextureData() const;
    // Replaces every level's pixels; the data must have exactly the size GetRawTextureData gives.
    void LoadRawTextureData(const std::vector<uint8_t>& data);

    // A level's pixels, or a block of them; a level or a block outside the texture raises.
    std::vector<Color> GetPixels(int miplevel = 0) const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight, int miplevel = 0) const;
    std::vector<Color32> GetPixels32(int miplevel = 0) const;
    Color GetPixel(int x, int y, int mipLevel = 0) const;
    // Filtered between the four nearest pixels; coordinates outside 0..1 repeat the texture.
    Color GetPixelBilinear(float u, float v, int mipLevel = 0) const;

    // A pixel outside the level raises; colours must number exactly the pixels they replace.
    void SetPixel(int x, int y, const Color& color, int mipLevel = 0);
    void SetPixels(const std::vector<Color>& colors, int miplevel = 0);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors,
                   int miplevel = 0);
    void SetPixels32(const std::vector<Color32>& colors, int miplevel = 0);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors,
                     int miplevel = 0);

    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // A new size with transparent black pixels, keeping whether there is a mip chain; false for a side
    // below 1 or above MAX_SIZE, which changes nothing.
    bool Reinitialize(int width, int height);

    // Copies the `source` rectangle of the active render texture (of the screen when there is none) to
    // `destX`, `destY` of level 0. Nothing is ever drawn in the headless engine, so what is read is the
    // cleared colour, transparent black. A rectangle outside the source or the destination raises.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // Packs the textures into this one, which becomes the atlas: the smallest power-of-two size up to
    // `maximumAtlasSize` on each side that holds them `padding` pixels apart, the textures scaled down
    // together when even that is too small. Gives each texture's rectangle in texture coordinates of the
    // atlas, in the order given. Every texture must be readable.
    std::vector<Rect> PackTextures(const std::vector<std::shared_ptr<Texture2D>>& textures, int padding,
                                   int maximumAtlasSize = 2048, bool makeNoLongerReadable = false);

    uint64_t MemorySize() const override;

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    struct Level {
        int width;
        int height;
        size_t offset;
    };

    static std::shared_ptr<Texture2D> BuiltIn(std::shared_ptr<Texture2D>& slot, const char* name,
                                              const Color& color);
    static bool ValidSize(int width, int height);
    void Allocate(int width, int height);
    Level LevelOf(int miplevel) const;
    size_t PixelCount() const;
    void CheckReadable() const;
    void CheckBlock(const Level& level, int x, int y, int blockWidth, int blockHeight) const;
    Color32& At(const Level& level, int x, int y) { return pixels_[level.offset + y * level.width + x]; }
    const Color32& At(const Level& level, int x, int y) const {
        return pixels_[level.offset + y * level.width + x];
    }
    // Level 0's colour at texture coordinates, filtered; `repeat` wraps outside 0..1, else clamps.
    Color Sample(const Level& level, float u, float v, bool repeat) const;
    void BuildMipmaps();

    bool mipChain_ = false;
    int mipCount_ = 1;
    bool readable_ = true;
    bool ignoreMipmapLimit_ = false;
    int requestedMipmapLevel_ = 0;
    int minimumMipmapLevel_ = 0;
    std::vector<Color32> pixels_;
};

} // namespace Engine
