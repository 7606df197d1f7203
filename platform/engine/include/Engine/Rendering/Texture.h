#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Object.h"

#include <cstdint>

namespace Engine {

// The image a material or a sprite samples: its size and sampling settings, shared by every kind of
// texture. The headless engine has no graphics memory; the memory figures add up what the live textures'
// storage would take, and nothing streams, so every live texture counts as non-streaming.
class Texture : public Object {
    ORRIN_OBJECT_TYPE(Texture)

public:
    // The mip count that asks for the whole chain of a texture's levels.
    static constexpr int GenerateAllMips = -1;

    Texture();
    Texture(int width, int height);
    Texture(const Texture& other);
    ~Texture() override;

    // Each kind answers for its own size; a kind whose size is fixed refuses a write.
    virtual int get_width() const { return width_; }
    virtual void set_width(int width);
    virtual int get_height() const { return height_; }
    virtual void set_height(int height);
    virtual bool get_isReadable() const { return false; }
    virtual int get_mipmapCount() const { return 1; }
    virtual bool get_isDataSRGB() const { return false; }

    int get_anisoLevel() const { return anisoLevel_; }
    void set_anisoLevel(int level) { anisoLevel_ = level; }
    float get_mipMapBias() const { return mipMapBias_; }
    void set_mipMapBias(float bias) { mipMapBias_ = bias; }
    // The size of one texel in texture coordinates; zero along an empty side.
    Vector2 get_texelSize() const;
    // Counts the changes of the texture's contents, so that users can tell a changed texture.
    uint32_t get_updateCount() const { return updateCount_; }
    void IncrementUpdateCount() { ++updateCount_; }

    // The bytes the texture's storage takes.
    virtual uint64_t MemorySize() const { return 0; }

    static uint64_t get_totalTextureMemory();
    static uint64_t get_desiredTextureMemory();
    static uint64_t get_targetTextureMemory();
    static uint64_t get_currentTextureMemory();
    static uint64_t get_nonStreamingTextureMemory();
    static uint64_t get_streamingMipmapUploadCount() { return 0; }
    static uint64_t get_streamingRendererCount() { return 0; }
    static uint64_t get_streamingTextureCount() { return 0; }
    static uint64_t get_nonStreamingTextureCount();
    static uint64_t get_streamingTexturePendingLoadCount() { return 0; }
    static uint64_t get_streamingTextureLoadingCount() { return 0; }

    static bool get_streamingTextureForceLoadAll();
    static void set_streamingTextureForceLoadAll(bool value);
    static bool get_streamingTextureDiscardUnusedMips();
    static void set_streamingTextureDiscardUnusedMips(bool value);
    static bool get_allowThreadedTextureCreation();
    static void set_allowThreadedTextureCreation(bool value);

    // The anisotropic level forced on every texture when forced filtering is on, and the highest level any
    // texture gets.
    static void SetGlobalAnisotropicFilteringLimits(int forcedMin, int globalMax);
    static int GetAnisotropicFilteringForcedMin();
    static int GetAnisotropicFilteringGlobalMax();
    // Nothing streams here, so there are no streaming figures to show on materials.
    static void SetStreamingTextureMaterialDebugProperties() {}

    // Returns the shared settings above to their start.
    static void ResetSettings();

protected:
    std::shared_ptr<Object> CloneAsset() const override;

    void SetSize(int width, int height);
    // The levels of a full chain down to 1x1.
    static int FullMipCount(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    int anisoLevel_ = 1;
    float mipMapBias_ = 0.0f;
    uint32_t updateCount_ = 0;
};

} // namespace Engine
