/*
 * Answers layer numbers from a cache filled by name lookups in the engine. Each accessor goes
 * through Get, which looks up the whole set when the cache is empty; Reset empties it, so the next
 * accessor repeats the lookups.
 */
#include "Foundation/LayerID.h"

#include "Engine/Scene/LayerMask.h"
#include "Foundation/LayerName.h"

#include <optional>

namespace Orrin {

namespace {

struct Numbers {
    int32_t defaultLayer, transparentFx, ignoreRaycast, water, ui, terrain, character;
};

// An empty optional means "not looked up yet", which keeps that state apart from a cached -1.
std::optional<Numbers>& Cache() {
    static std::optional<Numbers> numbers;
    return numbers;
}

const Numbers& Get() {
    auto& numbers = Cache();
    if (!numbers) {
        auto lookup = [](const char* name) {
            return static_cast<int32_t>(Engine::LayerMask::NameToLayer(name));
        };
        // The values are matched to the fields by position, so this order must follow the
        // declaration in Numbers; a swap would compile and exchange two layers.
        numbers = Numbers{lookup(LayerName::Default),
                          lookup(LayerName::TransparentFx),
                          lookup(LayerName::IgnoreRaycast),
                          lookup(LayerName::Water),
                          lookup(LayerName::UI),
                          lookup(LayerName::Terrain),
                          lookup(LayerName::Character)};
    }
    return *numbers;
}

} // namespace

int32_t LayerID::Default() {
    return Get().defaultLayer;
}
int32_t LayerID::TransparentFx() {
    return Get().transparentFx;
}
int32_t LayerID::IgnoreRaycast() {
    return Get().ignoreRaycast;
}
int32_t LayerID::Water() {
    return Get().water;
}
int32_t LayerID::UI() {
    return Get().ui;
}
int32_t LayerID::Terrain() {
    return Get().terrain;
}
int32_t LayerID::Character() {
    return Get().character;
}

void LayerID::Reset() {
    Cache().reset();
}

} // namespace Orrin
