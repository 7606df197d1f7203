#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Renderer.h"

#include <memory>

namespace Engine {

class Sprite;

// How a sprite renderer lays its sprite out: as it is, stretched by its border, or repeated.
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
// How a tiled sprite fills its size: whole repeats, or stretching up to the adaptive threshold first.
enum class SpriteTileMode { Continuous = 0, Adaptive = 1 };
// Whether a renderer shows only inside, only outside or regardless of the sprite masks.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// Draws one sprite on its object, tinted and possibly flipped. The headless engine keeps the settings and
// answers the sprite's bounds; modes are kept as given, also values outside their enumerations.
class SpriteRenderer : public Renderer {
    ORRIN_OBJECT_TYPE(SpriteRenderer)

public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const std::shared_ptr<Sprite>& get_sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    SpriteDrawMode get_drawMode() const { return drawMode_; }
    void set_drawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The size a sliced or tiled sprite is drawn at, in world units; in those modes the bounds cover it.
    const Vector2& get_size() const { return size_; }
    void set_size(const Vector2& size) { size_ = size; }
    float get_adaptiveModeThreshold() const { return adaptiveModeThreshold_; }
    void set_adaptiveModeThreshold(float threshold) { adaptiveModeThreshold_ = threshold; }
    SpriteTileMode get_tileMode() const { return tileMode_; }
    void set_tileMode(SpriteTileMode mode) { tileMode_ = mode; }
    const Color& get_color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }
    SpriteMaskInteraction get_maskInteraction() const { return maskInteraction_; }
    void set_maskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }
    bool get_flipX() const { return flipX_; }
    void set_flipX(bool flip) { flipX_ = flip; }
    bool get_flipY() const { return flipY_; }
    void set_flipY(bool flip) { flipY_ = flip; }

protected:
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_;
    float adaptiveModeThreshold_ = 0.5f;
    SpriteTileMode tileMode_ = SpriteTileMode::Continuous;
    Color color_ = Color::get_white();
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace Engine
