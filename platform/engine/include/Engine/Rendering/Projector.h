#pragma once

#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Engine {

class Material;

// Projects its material onto the scene through a frustum of its own, perspective or orthographic, past
// the layers it ignores. The headless engine keeps the settings as given.
class Projector : public Behaviour {
    ORRIN_OBJECT_TYPE(Projector)

public:
    Projector() = default;
    Projector(const Projector& other) = default;

    float get_nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float value) { nearClipPlane_ = value; }
    float get_farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float value) { farClipPlane_ = value; }
    // Vertical, in degrees.
    float get_fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float value) { fieldOfView_ = value; }
    // Width over height.
    float get_aspectRatio() const { return aspectRatio_; }
    void set_aspectRatio(float value) { aspectRatio_ = value; }
    bool get_orthographic() const { return orthographic_; }
    void set_orthographic(bool value) { orthographic_ = value; }
    // Half the height of the orthographic frustum.
    float get_orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float value) { orthographicSize_ = value; }
    // A layer mask: objects on these layers are not projected onto.
    int get_ignoreLayers() const { return ignoreLayers_; }
    void set_ignoreLayers(int mask) { ignoreLayers_ = mask; }
    const std::shared_ptr<Material>& get_material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }

private:
    float nearClipPlane_ = 0.1f;
    float farClipPlane_ = 100.0f;
    float fieldOfView_ = 60.0f;
    float aspectRatio_ = 1.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 10.0f;
    int ignoreLayers_ = 0;
    std::shared_ptr<Material> material_;
};

} // namespace Engine
