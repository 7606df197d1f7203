#pragma once

#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// A texture that cameras and video draw into. Its surfaces exist once it is created (Create, or by being
// made active or handed out as a temporary); the settings that shape them (size, depth, anti-aliasing,
// volume depth, mipmaps, random write, multisampled binding) cannot change while they exist: release it
// first. Cameras draw nothing in the headless engine; the colour surface holds what the video player
// decodes into it, transparent black otherwise.
class RenderTexture : public Texture {
    ORRIN_OBJECT_TYPE(RenderTexture)

public:
    static constexpr int MAX_SIZE = 16384;

    // `depth` is the depth buffer's bits: 0, 16, 24 or 32. A side outside 1..MAX_SIZE or another depth
    // raises an argument failure.
    RenderTexture(int width, int height, int depth);
    // A new render texture with the settings of `textureToCopy`, not created yet; null raises.
    explicit RenderTexture(const RenderTexture* textureToCopy);
    RenderTexture(const RenderTexture& other);

    int get_width() const override { return Texture::get_width(); }
    void set_width(int width) override;
    int get_height() const override { return Texture::get_height(); }
    void set_height(int height) override;
    int get_mipmapCount() const override;
    bool get_isDataSRGB() const override { return sRGB_; }

    int get_depth() const { return depth_; }
    void set_depth(int depth);
    int get_volumeDepth() const { return volumeDepth_; }
    void set_volumeDepth(int volumeDepth);
    // 1, 2, 4 or 8 samples a pixel.
    int get_antiAliasing() const { return antiAliasing_; }
    void set_antiAliasing(int antiAliasing);
    bool get_useMipMap() const { return useMipMap_; }
    void set_useMipMap(bool value);
    bool get_autoGenerateMips() const { return autoGenerateMips_; }
    void set_autoGenerateMips(bool value) { autoGenerateMips_ = value; }
    bool get_bindTextureMS() const { return bindTextureMS_; }
    void set_bindTextureMS(bool value);
    bool get_enableRandomWrite() const { return enableRandomWrite_; }
    void set_enableRandomWrite(bool value);
    bool get_useDynamicScale() const { return useDynamicScale_; }
    void set_useDynamicScale(bool value) { useDynamicScale_ = value; }
    bool get_isPowerOfTwo() const { return isPowerOfTwo_; }
    void set_isPowerOfTwo(bool value) { isPowerOfTwo_ = value; }
    // The colour surface is linear (no sRGB conversion) here.
    bool get_sRGB() const { return sRGB_; }

    // Creates the surfaces; true once they exist (at once when they already do).
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    // The colour surface, width times height pixels from the bottom row up; taking it to write creates
    // the texture. A surface never written reads as transparent black.
    Color32* WritableSurface();
    Color32 GetSurfacePixel(int x, int y) const;
    // There is nothing drawn to discard or to resolve; the surfaces stay as they are.
    void DiscardContents() {}
    void DiscardContents(bool, bool) {}
    void ResolveAntiAliasedSurface() {}
    void ResolveAntiAliasedSurface(RenderTexture*) {}
    // Makes this render texture the global shader texture of that name.
    void SetGlobalShaderProperty(std::string_view propertyName);
    // Needs mipmaps that are not generated on their own.
    void GenerateMips();

    // The render texture drawn into, or null for the screen. Making one active creates it.
    static std::shared_ptr<RenderTexture> get_active();
    static void set_active(std::shared_ptr<RenderTexture> texture);
    // Whether the depth buffer has stencil bits (24 or 32 bits); false for none.
    static bool SupportsStencil(const RenderTexture* texture);
    // A created render texture from the pool of temporary ones: one released earlier with the same
    // settings, else a new one. It stays out of the pool until ReleaseTemporary gives it back.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBuffer = 0);
    // Gives a temporary render texture back to the pool; null does nothing, and one that is not a
    // temporary, or is back already, raises.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& temp);
    // The free temporaries in the pool.
    static int TemporaryPoolCount();
    // Forgets the active render texture and the pool of temporaries.
    static void ResetState();

    // The surfaces' bytes while they exist.
    uint64_t MemorySize() const override;

protected:
    std::shared_ptr<Object> CloneAsset() const override;
    void DestroyObject() override;

private:
    static void CheckSize(int width, int height);
    static void CheckDepth(int depth);
    void CheckNotCreated(const char* setting) const;
    // What a fresh temporary of this request would be.
    bool IsPlainTemporary(int width, int height, int depth) const;

    int depth_ = 0;
    int volumeDepth_ = 1;
    int antiAliasing_ = 1;
    bool useMipMap_ = false;
    bool autoGenerateMips_ = true;
    bool bindTextureMS_ = false;
    bool enableRandomWrite_ = false;
    bool useDynamicScale_ = false;
    bool isPowerOfTwo_ = false;
    bool sRGB_ = false;
    bool created_ = false;
    bool temporary_ = false;
    bool pooled_ = false;
    std::vector<Color32> surface_;
};

} // namespace Engine
