/*
 * Converts colours between gamma and linear space and between RGB and HSV, and offers
 * interpolation, component access, hashing and text. The space conversions treat red, green and
 * blue alike and pass alpha through. Hue is a fraction of a full turn, split into six sectors by
 * both HSV methods.
 */
#include "Engine/Math/Color.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Color, "Color", Runtime::TypeKind::Math)

namespace Engine {

namespace {

// The sRGB transfer curve: a straight line near black and a power above it, so 0.5 becomes about
// 0.214. Values above 1 are not clamped.
float GammaToLinear(float c) {
    if (c <= 0.04045f)
        return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Inverse of GammaToLinear, with the threshold expressed on the linear side; the two must change
// together.
float LinearToGamma(float c) {
    if (c <= 0.0031308f)
        return c * 12.92f;
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

} // namespace

float Color::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Color");
}

float& Color::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Color");
}

float Color::get_maxColorComponent() const {
    return std::fmax(std::fmax(r, g), b);
}

Color Color::get_linear() const {
    return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}

Color Color::get_gamma() const {
    return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a};
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = get_white();
    // Without saturation the hue has no effect, so the result is a grey of brightness v.
    if (s == 0.0f) {
        c = {v, v, v, 1.0f};
    } else if (v == 0.0f) {
        c = get_black();
    } else {
        // The whole part picks the sector and f is the position inside it. Hue 0.5 with s and v at
        // 1 gives sector 3, f 0, p 0 and q 1, hence (0,1,1).
        float sector = h * 6.0f;
        int i = static_cast<int>(std::floor(sector));
        float f = sector - static_cast<float>(i);
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        // The double modulo wraps hues outside 0 to 1, since % keeps the sign in C++: hue -0.25
        // gives i = -2 and sector 4, the same as hue 0.75.
        switch (((i % 6) + 6) % 6) {
        case 0:
            c = {v, t, p, 1.0f};
            break;
        case 1:
            c = {q, v, p, 1.0f};
            break;
        case 2:
            c = {p, v, t, 1.0f};
            break;
        case 3:
            c = {p, q, v, 1.0f};
            break;
        case 4:
            c = {t, p, v, 1.0f};
            break;
        default:
            c = {v, p, q, 1.0f};
            break;
        }
    }
    // With hdr set, a v above 1 survives as components brighter than 1.
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float max = rgb.get_maxColorComponent();
    float min = std::fmin(std::fmin(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    // Greys and black have no defined hue; leaving here also avoids dividing by zero below.
    if (delta == 0.0f || max == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float hue;
    // Exact comparison works because max is a copy of one of the components. The offsets 0, 2 and
    // 4 place the hue around red, green or blue, in sixths of a turn.
    if (rgb.r == max)
        hue = (rgb.g - rgb.b) / delta;
    else if (rgb.g == max)
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    else
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, and wraps
    // to 0.917.
    if (hue < 0.0f)
        hue += 1.0f;
    h = hue;
}

size_t Color::GetHashCode() const {
    return MathSupport::Hash({r, g, b, a});
}

std::string Color::ToString() const {
    using MathSupport::Fixed;
    return "RGBA(" + Fixed(r, 3) + ", " + Fixed(g, 3) + ", " + Fixed(b, 3) + ", " + Fixed(a, 3) + ")";
}

} // namespace Engine
