/*
 * Keeps the settings and pixel surface of an off-screen target, plus one process-wide record of
 * the active target and of temporaries waiting for reuse. The settings checked by CheckNotCreated
 * can change only before Create or after Release. Making a texture active, writing to its surface
 * or asking for its mipmaps creates it on the way. GetTemporary lends a texture from the pool or
 * makes a new one, and ReleaseTemporary takes it back once per loan.
 */
#include "Engine/Rendering/RenderTexture.h"

#include "Engine/Rendering/Shader.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <vector>

ORRIN_DEFINE_OBJECT_TYPE(Engine::RenderTexture, "RenderTexture", Engine::Texture)

namespace Engine {

namespace {

struct RenderTextureState {
    // An owning pointer, so the active target lives on even when its other holders let go.
    std::shared_ptr<RenderTexture> active;
    // Holds only temporaries that were given back; one on loan is kept alive by its borrower.
    std::vector<std::shared_ptr<RenderTexture>> pool;
};

RenderTextureState& State() {
    static RenderTextureState state;
    return state;
}

[[noreturn]] void Refuse(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth) {
    // Both checks come before anything is stored; a refused value throws out of the constructor,
    // so no half-made texture exists.
    CheckSize(width, height);
    CheckDepth(depth);
    SetSize(width, height);
    depth_ = depth;
}

// Unlike the copy constructor below, this one does not copy the Texture base, so size, anisotropy
// and mip bias are carried over by hand. A new setting has to be added to both constructors.
RenderTexture::RenderTexture(const RenderTexture* textureToCopy) {
    if (textureToCopy == nullptr)
        throw Runtime::Exception("Value cannot be null.\nParameter name: textureToCopy",
                                 Runtime::ExceptionKind::ArgumentNull);
    SetSize(textureToCopy->get_width(), textureToCopy->get_height());
    set_anisoLevel(textureToCopy->get_anisoLevel());
    set_mipMapBias(textureToCopy->get_mipMapBias());
    depth_ = textureToCopy->depth_;
    volumeDepth_ = textureToCopy->volumeDepth_;
    antiAliasing_ = textureToCopy->antiAliasing_;
    useMipMap_ = textureToCopy->useMipMap_;
    autoGenerateMips_ = textureToCopy->autoGenerateMips_;
    bindTextureMS_ = textureToCopy->bindTextureMS_;
    enableRandomWrite_ = textureToCopy->enableRandomWrite_;
    useDynamicScale_ = textureToCopy->useDynamicScale_;
    isPowerOfTwo_ = textureToCopy->isPowerOfTwo_;
    sRGB_ = textureToCopy->sRGB_;
}

// A copy has the settings, never the surfaces or a place among the temporaries.
RenderTexture::RenderTexture(const RenderTexture& other) : Texture(other) {
    depth_ = other.depth_;
    volumeDepth_ = other.volumeDepth_;
    antiAliasing_ = other.antiAliasing_;
    useMipMap_ = other.useMipMap_;
    autoGenerateMips_ = other.autoGenerateMips_;
    bindTextureMS_ = other.bindTextureMS_;
    enableRandomWrite_ = other.enableRandomWrite_;
    useDynamicScale_ = other.useDynamicScale_;
    isPowerOfTwo_ = other.isPowerOfTwo_;
    sRGB_ = other.sRGB_;
}

void RenderTexture::CheckSize(int width, int height) {
    // Both ends of the range are allowed: 1 and MAX_SIZE pass, 0 and MAX_SIZE + 1 are refused.
    if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE)
        Refuse(
            Runtime::Format("A render texture of {0}x{1} cannot be made: each side must be 1 to {2} pixels.",
                            width, height, MAX_SIZE));
}

void RenderTexture::CheckDepth(int depth) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        Refuse(Runtime::Format("A depth buffer of {0} bits is not supported: use 0, 16, 24 or 32.", depth));
}

// The argument is a phrase that completes the message: "the width" gives "Cannot set the width of
// render texture ...". A destroyed texture is refused first, by CheckAlive.
void RenderTexture::CheckNotCreated(const char* setting) const {
    CheckAlive();
    if (created_)
        throw Runtime::Exception(
            Runtime::Format("Cannot set {0} of render texture '{1}' while it is created: release it first.",
                            setting, get_name()),
            Runtime::ExceptionKind::InvalidOperation);
}

void RenderTexture::set_width(int width) {
    CheckNotCreated("the width");
    // The new width is checked together with the current height before it is stored, so a refusal
    // leaves the old size in place.
    CheckSize(width, get_height());
    SetSize(width, get_height());
}

void RenderTexture::set_height(int height) {
    CheckNotCreated("the height");
    CheckSize(get_width(), height);
    SetSize(get_width(), height);
}

int RenderTexture::get_mipmapCount() const {
    return useMipMap_ ? FullMipCount(get_width(), get_height()) : 1;
}

void RenderTexture::set_depth(int depth) {
    CheckNotCreated("the depth");
    CheckDepth(depth);
    depth_ = depth;
}

void RenderTexture::set_volumeDepth(int volumeDepth) {
    CheckNotCreated("the volume depth");
    if (volumeDepth < 1 || volumeDepth > MAX_SIZE)
        Refuse(
            Runtime::Format("A volume depth of {0} is not supported: use 1 to {1}.", volumeDepth, MAX_SIZE));
    volumeDepth_ = volumeDepth;
}

void RenderTexture::set_antiAliasing(int antiAliasing) {
    CheckNotCreated("the anti-aliasing");
    if (antiAliasing != 1 && antiAliasing != 2 && antiAliasing != 4 && antiAliasing != 8)
        Refuse(Runtime::Format("Anti-aliasing of {0} samples is not supported: use 1, 2, 4 or 8.",
                               antiAliasing));
    antiAliasing_ = antiAliasing;
}

void RenderTexture::set_useMipMap(bool value) {
    CheckNotCreated("the mipmaps");
    useMipMap_ = value;
}

void RenderTexture::set_bindTextureMS(bool value) {
    CheckNotCreated("the multisampled binding");
    bindTextureMS_ = value;
}

void RenderTexture::set_enableRandomWrite(bool value) {
    CheckNotCreated("the random write");
    enableRandomWrite_ = value;
}

// Calling it again is harmless, as it only sets the flag; pixel memory is first taken in
// WritableSurface. From here on the guarded setters throw until Release.
bool RenderTexture::Create() {
    CheckAlive();
    created_ = true;
    return true;
}

// Drops the pixels but keeps the settings, so the texture can be resized and created again.
void RenderTexture::Release() {
    created_ = false;
    surface_.clear();
}

Color32* RenderTexture::WritableSurface() {
    Create();
    // Widening before the multiplication keeps large sizes from overflowing int. New pixels are
    // value-initialised, while a surface already of this size keeps its content. The returned
    // pointer holds until the surface is next resized or released.
    surface_.resize(static_cast<size_t>(get_width()) * static_cast<size_t>(get_height()));
    return surface_.data();
}

Color32 RenderTexture::GetSurfacePixel(int x, int y) const {
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(get_width()) + static_cast<size_t>(x);
    // The test on x is needed besides the one on the index: in a texture 4 wide, x = 4 and y = 0
    // gives index 4, the first pixel of the next row. A y past the last row fails the index test,
    // and so does any read before the surface is allocated.
    return x >= 0 && y >= 0 && x < get_width() && index < surface_.size() ? surface_[index] : Color32();
}

void RenderTexture::SetGlobalShaderProperty(std::string_view propertyName) {
    CheckAlive();
    // shared_from_this needs a texture already owned by a shared_ptr; on any other object it
    // throws.
    Shader::SetGlobalTexture(propertyName, std::static_pointer_cast<Texture>(shared_from_this()));
}

void RenderTexture::GenerateMips() {
    CheckAlive();
    // Mipmaps on request and automatic mipmaps exclude each other, so both flags must be right
    // before anything changes.
    if (!useMipMap_ || autoGenerateMips_)
        throw Runtime::Exception(
            Runtime::Format("Render texture '{0}' generates no mipmaps on request: it needs useMipMap on and "
                            "autoGenerateMips off.",
                            get_name()),
            Runtime::ExceptionKind::InvalidOperation);
    Create();
    IncrementUpdateCount();
}

std::shared_ptr<RenderTexture> RenderTexture::get_active() {
    RenderTextureState& state = State();
    // A destroyed target is dropped on the next read, so callers get null rather than a dead
    // texture.
    if (state.active && state.active->IsDestroyed())
        state.active.reset();
    return state.active;
}

void RenderTexture::set_active(std::shared_ptr<RenderTexture> texture) {
    // Creating comes first: if the texture is destroyed this throws, and the previous target stays
    // active. Null is accepted and clears the target.
    if (texture)
        texture->Create();
    State().active = std::move(texture);
}

bool RenderTexture::SupportsStencil(const RenderTexture* texture) {
    // Of the depths CheckDepth lets through, 24 and 32 qualify, while 0 and 16 do not.
    return texture != nullptr && texture->depth_ >= 24;
}

// A borrower may have altered a temporary before giving it back, so a match needs the asked size
// and depth and the listed settings at these plain values. A new setting that affects reuse
// belongs in this test.
bool RenderTexture::IsPlainTemporary(int width, int height, int depth) const {
    return !IsDestroyed() && get_width() == width && get_height() == height && depth_ == depth &&
           volumeDepth_ == 1 && antiAliasing_ == 1 && !useMipMap_ && autoGenerateMips_ && !bindTextureMS_ &&
           !enableRandomWrite_ && !useDynamicScale_ && !sRGB_;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer) {
    CheckSize(width, height);
    CheckDepth(depthBuffer);
    auto& pool = State().pool;
    // Pooled textures can be destroyed while they wait, so the dead ones are swept out before the
    // search.
    std::erase_if(pool, [](const std::shared_ptr<RenderTexture>& t) { return t->IsDestroyed(); });
    auto found = std::find_if(pool.begin(), pool.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->IsPlainTemporary(width, height, depthBuffer);
    });
    std::shared_ptr<RenderTexture> texture;
    if (found != pool.end()) {
        // The pointer is copied before erase, which destroys the pool's own and invalidates the
        // iterator. A reused texture keeps the pixels of its last loan, since nothing on the way
        // through the pool releases them.
        texture = *found;
        pool.erase(found);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depthBuffer);
        texture->set_name("TempBuffer");
        texture->temporary_ = true;
    }
    // Cleared on each loan, or ReleaseTemporary would refuse the texture as already given back.
    texture->pooled_ = false;
    texture->Create();
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& temp) {
    if (!temp)
        return;
    // A texture that entered the pool twice could be lent to two borrowers at once, so a second
    // return throws, as does returning one that GetTemporary did not make.
    if (!temp->temporary_ || temp->pooled_)
        throw Runtime::Exception(
            Runtime::Format(temp->pooled_ ? "Render texture '{0}' was given back to the temporaries already."
                                          : "Render texture '{0}' is not a temporary one.",
                            temp->get_name()),
            Runtime::ExceptionKind::InvalidOperation);
    temp->pooled_ = true;
    // A destroyed temporary is still marked as returned but does not enter the pool.
    if (!temp->IsDestroyed())
        State().pool.push_back(temp);
}

int RenderTexture::TemporaryPoolCount() {
    return static_cast<int>(State().pool.size());
}

void RenderTexture::ResetState() {
    // Forgets the active target and the waiting temporaries. Those on loan are unaffected and can
    // still be given back, to the new pool.
    State() = RenderTextureState();
}

uint64_t RenderTexture::MemorySize() const {
    if (!created_)
        return 0;
    uint64_t texels = 0;
    int w = get_width();
    int h = get_height();
    for (int i = 0; i < get_mipmapCount(); ++i) {
        texels += static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
        // Each side halves, rounding down, but stays at least 1: levels of 4x2, 2x1 and 1x1 add up
        // to 8 + 2 + 1 = 11 texels.
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    // Four bytes of colour plus the depth bits as bytes: 256x128 with 24-bit depth, one sample,
    // one slice and no mipmaps is 32768 * 7 = 229376 bytes.
    const uint64_t bytesPerTexel = 4 + static_cast<uint64_t>(depth_ / 8);
    return texels * bytesPerTexel * static_cast<uint64_t>(antiAliasing_) *
           static_cast<uint64_t>(volumeDepth_);
}

std::shared_ptr<Object> RenderTexture::CloneAsset() const {
    // Passing the object itself, not its address, picks the copy constructor, so the clone starts
    // without a surface.
    return std::make_shared<RenderTexture>(*this);
}

void RenderTexture::DestroyObject() {
    Release();
    RenderTextureState& state = State();
    // A destroyed texture must not remain the render target, so the shared record lets go of it
    // here.
    if (state.active.get() == this)
        state.active.reset();
    Texture::DestroyObject();
}

} // namespace Engine
