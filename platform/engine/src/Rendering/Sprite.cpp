/*
 * Turns a rectangle of a texture into sprite geometry. Create checks its input, stores the pivot
 * in pixels and has BuildQuad make the four-corner mesh, which OverrideGeometry can replace later.
 * ToLocal converts pixels of the rect into units around the pivot for vertices, bounds and physics
 * shape alike. The last two follow the rect even after the geometry is overridden.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Runtime/Exception.h"

#include <algorithm>

namespace Engine {

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, uint32_t) {
    // Written as a negated comparison so that NaN is refused too. ToLocal divides by this value.
    if (!(pixelsPerUnit > 0))
        Refuse("Sprite.Create: pixelsPerUnit must be greater than 0.");
    if (rect.width < 0 || rect.height < 0)
        Refuse("Sprite.Create: the rect must not have a negative size.");
    // Touching the edge is allowed: in a texture 64 wide, x 32 with width 32 passes and width 33
    // does not. Without a texture there is nothing to compare with.
    if (texture &&
        (rect.x < 0 || rect.y < 0 || rect.x + rect.width > static_cast<float>(texture->get_width()) ||
         rect.y + rect.height > static_cast<float>(texture->get_height())))
        Refuse("Could not create sprite: the rect lies outside the texture.");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    // The pivot comes in as a fraction of the rect and is kept in pixels: (0.5, 0.5) of a 100 by
    // 50 rect becomes (50, 25).
    sprite->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->BuildQuad();
    return sprite;
}

std::shared_ptr<Object> Sprite::CloneAsset() const {
    return std::make_shared<Sprite>(*this);
}

// With the pivot at 50 and 100 pixels per unit, pixel 0 maps to -0.5 and pixel 100 to 0.5.
Vector2 Sprite::ToLocal(const Vector2& pixel) const {
    return {(pixel.x - pivot_.x) / pixelsPerUnit_, (pixel.y - pivot_.y) / pixelsPerUnit_};
}

void Sprite::BuildQuad() {
    const Vector2 corners[] = {{0, 0}, {rect_.width, 0}, {rect_.width, rect_.height}, {0, rect_.height}};
    vertices_.clear();
    uv_.clear();
    float tw = texture_ ? static_cast<float>(texture_->get_width()) : 0;
    float th = texture_ ? static_cast<float>(texture_->get_height()) : 0;
    for (const auto& c : corners) {
        vertices_.push_back(ToLocal(c));
        // The rect's offset is added because texture coordinates span the whole texture: x 32 plus
        // corner 32 in a width of 128 gives 0.5. A missing or empty texture gives zeros instead of
        // a division by zero.
        uv_.push_back(tw > 0 && th > 0 ? Vector2{(rect_.x + c.x) / tw, (rect_.y + c.y) / th} : Vector2{});
    }
    triangles_ = {0, 1, 2, 2, 3, 0};
}

Bounds Sprite::get_bounds() const {
    Vector2 min = ToLocal({0, 0});
    Vector2 max = ToLocal({rect_.width, rect_.height});
    Bounds b;
    b.SetMinMax({min.x, min.y, 0}, {max.x, max.y, 0});
    return b;
}

// Vertices are given in pixels from the rect's corner. All checks run before anything is changed,
// so a refused call leaves the old geometry whole.
void Sprite::OverrideGeometry(const std::vector<Vector2>& vertices, const std::vector<uint16_t>& triangles) {
    if (triangles.size() % 3 != 0)
        Refuse("Sprite.OverrideGeometry: the number of triangle indices must be a multiple of 3.");
    for (const auto& v : vertices) {
        if (v.x < 0 || v.y < 0 || v.x > rect_.width || v.y > rect_.height)
            Refuse("Sprite.OverrideGeometry: a vertex lies outside the sprite's rect.");
    }
    for (uint16_t index : triangles) {
        if (index >= vertices.size())
            Refuse("Sprite.OverrideGeometry: a triangle index refers to a vertex that does not exist.");
    }
    float tw = texture_ ? static_cast<float>(texture_->get_width()) : 0;
    float th = texture_ ? static_cast<float>(texture_->get_height()) : 0;
    vertices_.clear();
    uv_.clear();
    for (const auto& v : vertices) {
        vertices_.push_back(ToLocal(v));
        uv_.push_back(tw > 0 && th > 0 ? Vector2{(rect_.x + v.x) / tw, (rect_.y + v.y) / th} : Vector2{});
    }
    triangles_ = triangles;
}

int Sprite::GetPhysicsShapePointCount(int shapeIdx) const {
    if (shapeIdx != 0)
        throw Runtime::Exception("Sprite.GetPhysicsShapePointCount: the shape index is out of range.",
                                 Runtime::ExceptionKind::IndexOutOfRange);
    return 4;
}

// There is one shape, index 0, made of the rect's corners. The caller's vector is replaced, not
// appended to.
int Sprite::GetPhysicsShape(int shapeIdx, std::vector<Vector2>& physicsShape) const {
    if (shapeIdx != 0)
        throw Runtime::Exception("Sprite.GetPhysicsShape: the shape index is out of range.",
                                 Runtime::ExceptionKind::IndexOutOfRange);
    physicsShape = {ToLocal({0, 0}), ToLocal({rect_.width, 0}), ToLocal({rect_.width, rect_.height}),
                    ToLocal({0, rect_.height})};
    return static_cast<int>(physicsShape.size());
}

} // namespace Engine
