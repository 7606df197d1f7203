#pragma once

namespace Orrin {

// The engine layers the system uses, by the names the project's layer table gives them.
struct LayerName {
    static constexpr const char* Default = "Default";
    static constexpr const char* TransparentFx = "TransparentFX";
    // Spelled with a capital "C", as the system has always asked the engine for it.
    static constexpr const char* IgnoreRaycast = "Ignore RayCast";
    static constexpr const char* Water = "Water";
    static constexpr const char* UI = "UI";
    static constexpr const char* Terrain = "Terrain";
    static constexpr const char* Character = "Character";
};

} // namespace Orrin
