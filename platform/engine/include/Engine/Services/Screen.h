#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Services/DisplayInfo.h"
#include "Engine/Services/Resolution.h"
#include "Runtime/Object.h"

#include <vector>

namespace Engine {

// The screen: a simulated display whose size a runner or test sets. Main thread only.
class Screen : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Screen)

public:
    static int get_width();
    static int get_height();
    static float get_dpi();
    static void set_dpi(float dpi);
    static Resolution get_currentResolution();
    static std::vector<Resolution> get_resolutions();
    static void set_resolutions(std::vector<Resolution> resolutions);
    static bool get_fullScreen();
    static void set_fullScreen(bool fullScreen);
    // The whole screen unless a runner sets a smaller one.
    static Rect get_safeArea();
    static void set_safeArea(const Rect& area);
    static std::vector<Rect> get_cutouts();
    static void set_cutouts(std::vector<Rect> cutouts);
    static bool get_autorotateToPortrait();
    static void set_autorotateToPortrait(bool value);
    static bool get_autorotateToPortraitUpsideDown();
    static void set_autorotateToPortraitUpsideDown(bool value);
    static bool get_autorotateToLandscapeLeft();
    static void set_autorotateToLandscapeLeft(bool value);
    static bool get_autorotateToLandscapeRight();
    static void set_autorotateToLandscapeRight(bool value);
    static int get_sleepTimeout();
    static void set_sleepTimeout(int value);
    static float get_brightness();
    static void set_brightness(float value);
    static Vector2Int get_mainWindowPosition();

    // Clears `displays`, then lists the one simulated display.
    static void GetDisplayLayout(std::vector<DisplayInfo>& displays);
    // Width and height must be positive (an argument failure otherwise); the current resolution follows.
    static void SetResolution(int width, int height, bool fullScreen);
    // 1280 x 720, 160 dpi, full screen, no cut-outs.
    static void Reset();
};

} // namespace Engine
