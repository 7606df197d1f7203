/*
 * Keeps the screen's settings in one process-wide state that the getters read and the setters
 * write; no real display is queried. Some getters fall back on the current resolution while
 * nothing has been set. A new size is only stored here: a canvas picks it up the next time it
 * drives its rect.
 */
#include "Engine/Services/Screen.h"
#include "Runtime/Exception.h"

#include <optional>

ORRIN_DEFINE_TYPE(Engine::DisplayInfo, "DisplayInfo", Runtime::TypeKind::Struct)

namespace Engine {

// An instance holds nothing; scripts make one only to have an object of the type.
ORRIN_DEFINE_OBJECT_TYPE(Screen, "Screen", Runtime::Object)

namespace {

// The member initialisers are the defaults, and Reset goes back to them by assigning a fresh
// object. A field added here needs an initialiser for the same reason.
struct ScreenState {
    Resolution current{1280, 720, 60};
    // Empty means that no list was set, and get_resolutions then reports the current resolution
    // alone.
    std::vector<Resolution> resolutions;
    float dpi = 160.0f;
    bool fullScreen = true;
    // Unset is distinct from an empty rectangle: without a value the safe area is the whole
    // screen.
    std::optional<Rect> safeArea;
    std::vector<Rect> cutouts;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    int sleepTimeout = -2;
    float brightness = 1.0f;
};

// Built on first use, so code that runs during static initialisation can already call it.
ScreenState& S() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::get_width() {
    return S().current.width;
}
int Screen::get_height() {
    return S().current.height;
}
float Screen::get_dpi() {
    return S().dpi;
}
void Screen::set_dpi(float dpi) {
    S().dpi = dpi;
}
Resolution Screen::get_currentResolution() {
    return S().current;
}
std::vector<Resolution> Screen::get_resolutions() {
    // The caller gets a copy with at least one entry. Setting an empty list brings the fallback
    // back.
    return S().resolutions.empty() ? std::vector<Resolution>{S().current} : S().resolutions;
}
void Screen::set_resolutions(std::vector<Resolution> resolutions) {
    S().resolutions = std::move(resolutions);
}
bool Screen::get_fullScreen() {
    return S().fullScreen;
}
void Screen::set_fullScreen(bool fullScreen) {
    S().fullScreen = fullScreen;
}
Rect Screen::get_safeArea() {
    auto& s = S();
    // The fallback is worked out on each call, so it follows SetResolution: 1280 x 720 at first,
    // 1920 x 1080 after a change to that. An area that was set stays as it is when the size
    // changes.
    return s.safeArea ? *s.safeArea
                      : Rect(0, 0, static_cast<float>(s.current.width), static_cast<float>(s.current.height));
}
void Screen::set_safeArea(const Rect& area) {
    S().safeArea = area;
}
std::vector<Rect> Screen::get_cutouts() {
    return S().cutouts;
}
void Screen::set_cutouts(std::vector<Rect> cutouts) {
    S().cutouts = std::move(cutouts);
}
bool Screen::get_autorotateToPortrait() {
    return S().portrait;
}
void Screen::set_autorotateToPortrait(bool value) {
    S().portrait = value;
}
bool Screen::get_autorotateToPortraitUpsideDown() {
    return S().portraitUpsideDown;
}
void Screen::set_autorotateToPortraitUpsideDown(bool value) {
    S().portraitUpsideDown = value;
}
bool Screen::get_autorotateToLandscapeLeft() {
    return S().landscapeLeft;
}
void Screen::set_autorotateToLandscapeLeft(bool value) {
    S().landscapeLeft = value;
}
bool Screen::get_autorotateToLandscapeRight() {
    return S().landscapeRight;
}
void Screen::set_autorotateToLandscapeRight(bool value) {
    S().landscapeRight = value;
}
int Screen::get_sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::set_sleepTimeout(int value) {
    S().sleepTimeout = value;
}
float Screen::get_brightness() {
    return S().brightness;
}
void Screen::set_brightness(float value) {
    S().brightness = value;
}
Vector2Int Screen::get_mainWindowPosition() {
    return {0, 0};
}

void Screen::GetDisplayLayout(std::vector<DisplayInfo>& displays) {
    auto& s = S();
    // Whatever the caller's vector held is dropped; it ends with exactly one display, whose
    // rectangle starts at the origin and has the full current size.
    displays.clear();
    displays.push_back({s.current.width, s.current.height, s.current.refreshRate,
                        RectInt(0, 0, s.current.width, s.current.height), "headless"});
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Checked before anything is written, so a rejected size leaves the state unchanged.
    if (width <= 0 || height <= 0)
        throw Runtime::Exception("A resolution needs a positive width and height.",
                                 Runtime::ExceptionKind::Argument);
    auto& s = S();
    // Width and height are set one by one so that the refresh rate keeps its value.
    s.current.width = width;
    s.current.height = height;
    s.fullScreen = fullScreen;
}

void Screen::Reset() {
    // Assigned in place, so this also drops the resolution list, safe area and cutouts set
    // earlier.
    S() = ScreenState();
}

} // namespace Engine
