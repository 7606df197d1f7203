/*
 * Keeps the state common to textures and a process-wide set of the live ones, from which the
 * memory figures are summed. Constructors add the texture to the set and the destructor removes
 * it, both under one lock that SumLive also holds while it walks the set. The streaming and
 * anisotropy settings are plain stored values outside that lock.
 */
#include "Engine/Rendering/Texture.h"

#include "Runtime/Exception.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace Engine {

namespace {

// Every texture alive, for the memory figures. A texture may be released on any thread that held it
// last, hence the lock.
struct LiveTextures {
    std::mutex lock;
    std::unordered_set<const Texture*> textures;
};

// Never destroyed: textures that other statics hold (the built-in textures, the temporaries) still leave
// it when the process ends.
LiveTextures& Live() {
    static LiveTextures* live = new LiveTextures();
    return *live;
}

// These initializers are also what ResetSettings goes back to.
struct TextureSettings {
    bool streamingTextureForceLoadAll = false;
    bool streamingTextureDiscardUnusedMips = false;
    bool allowThreadedTextureCreation = true;
    int anisotropicForcedMin = 1;
    int anisotropicGlobalMax = 16;
};

TextureSettings& Settings() {
    static TextureSettings settings;
    return settings;
}

// The callback runs with the lock held, so it must not create or release a texture: constructors
// and destructor take the same mutex, which is not recursive. Textures marked destroyed but still
// held by someone stay in the set and are skipped here.
template <class F> uint64_t SumLive(F f) {
    LiveTextures& live = Live();
    std::lock_guard guard(live.lock);
    uint64_t sum = 0;
    for (const Texture* texture : live.textures) {
        if (!texture->IsDestroyed())
            sum += f(*texture);
    }
    return sum;
}

} // namespace

Texture::Texture() {
    LiveTextures& live = Live();
    std::lock_guard guard(live.lock);
    live.textures.insert(this);
}

// Delegates to the default constructor, which does the registering.
Texture::Texture(int width, int height) : Texture() {
    width_ = width;
    height_ = height;
}

// Written out because a generated copy constructor would not add the copy to the live set. The
// fields are listed by hand, so a new one must be added here or clones lose its value.
Texture::Texture(const Texture& other)
    : Object(other), width_(other.width_), height_(other.height_), anisoLevel_(other.anisoLevel_),
      mipMapBias_(other.mipMapBias_) {
    LiveTextures& live = Live();
    std::lock_guard guard(live.lock);
    live.textures.insert(this);
}

Texture::~Texture() {
    LiveTextures& live = Live();
    std::lock_guard guard(live.lock);
    live.textures.erase(this);
}

// Throws for any value; the stored size changes through SetSize.
void Texture::set_width(int) {
    throw Runtime::Exception("Not allowed to set the width of a " + GetType().Name() +
                                 ": its size is fixed when it is made.",
                             Runtime::ExceptionKind::NotSupported);
}

void Texture::set_height(int) {
    throw Runtime::Exception("Not allowed to set the height of a " + GetType().Name() +
                                 ": its size is fixed when it is made.",
                             Runtime::ExceptionKind::NotSupported);
}

// A width of 256 gives 1/256, about 0.0039. A side of zero or less gives 0, which avoids dividing
// by it.
Vector2 Texture::get_texelSize() const {
    const int w = get_width();
    const int h = get_height();
    return {w > 0 ? 1.0f / static_cast<float>(w) : 0.0f, h > 0 ? 1.0f / static_cast<float>(h) : 0.0f};
}

void Texture::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Counts the halvings of the longer side down to 1, plus the full size: 256 by 64 gives 9, and 5
// by 3 gives 3 (5, 2, 1). Sizes of 1 or less give 1.
int Texture::FullMipCount(int width, int height) {
    int count = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++count;
    return count;
}

uint64_t Texture::get_totalTextureMemory() {
    return get_currentTextureMemory();
}
uint64_t Texture::get_desiredTextureMemory() {
    return get_currentTextureMemory();
}
uint64_t Texture::get_targetTextureMemory() {
    return get_currentTextureMemory();
}
// The total, desired, target and non-streaming figures all return this sum. It is worked out
// afresh on each call, at a cost that grows with the number of live textures.
uint64_t Texture::get_currentTextureMemory() {
    return SumLive([](const Texture& t) { return t.MemorySize(); });
}
uint64_t Texture::get_nonStreamingTextureMemory() {
    return get_currentTextureMemory();
}
// Adds 1 per texture, so destroyed ones are left out of the count just as they are from the memory
// sum.
uint64_t Texture::get_nonStreamingTextureCount() {
    return SumLive([](const Texture&) { return uint64_t{1}; });
}

bool Texture::get_streamingTextureForceLoadAll() {
    return Settings().streamingTextureForceLoadAll;
}
void Texture::set_streamingTextureForceLoadAll(bool value) {
    Settings().streamingTextureForceLoadAll = value;
}
bool Texture::get_streamingTextureDiscardUnusedMips() {
    return Settings().streamingTextureDiscardUnusedMips;
}
void Texture::set_streamingTextureDiscardUnusedMips(bool value) {
    Settings().streamingTextureDiscardUnusedMips = value;
}
bool Texture::get_allowThreadedTextureCreation() {
    return Settings().allowThreadedTextureCreation;
}
void Texture::set_allowThreadedTextureCreation(bool value) {
    Settings().allowThreadedTextureCreation = value;
}

// Both limits are stored as given; nothing checks that the minimum is below the maximum.
void Texture::SetGlobalAnisotropicFilteringLimits(int forcedMin, int globalMax) {
    Settings().anisotropicForcedMin = forcedMin;
    Settings().anisotropicGlobalMax = globalMax;
}
int Texture::GetAnisotropicFilteringForcedMin() {
    return Settings().anisotropicForcedMin;
}
int Texture::GetAnisotropicFilteringGlobalMax() {
    return Settings().anisotropicGlobalMax;
}

void Texture::ResetSettings() {
    Settings() = TextureSettings();
}

// Goes through the copy constructor, so the clone is counted as a live texture of its own. It
// makes a plain Texture, so a derived class needs its own version to keep its data.
std::shared_ptr<Object> Texture::CloneAsset() const {
    return std::make_shared<Texture>(*this);
}

} // namespace Engine
