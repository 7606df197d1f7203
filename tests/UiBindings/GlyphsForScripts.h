#pragma once

#include "Corlib/Lua/Vovu/Binder.h"
#include "FreeTypeMetrics.h"
#include "Runtime/Object.h"
#include "Runtime/TextEncoding.h"

#include <cstdint>
#include <string>

namespace BindingTest {

// "Glyphs" for scripts: what one line of text measures in DejaVu Sans, read with FreeType directly, so a
// script can check the engine's layout against a second measure.
class GlyphsRig : public Runtime::Object {
    ORRIN_OBJECT_TYPE(GlyphsRig)
};

inline std::u32string CodePoints(const std::string& utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size();)
        text.push_back(Runtime::TextEncoding::NextCodePoint(utf8, i));
    return text;
}

inline void RegisterGlyphs() {
    static TestSupport::FreeTypeMetrics metrics;
    static int32_t id = -1;
    Core::Binder::Class<GlyphsRig>("Glyphs", "Object", id)
        .StaticFunction("Width",
                        [](std::string text, double size) { return metrics.Width(CodePoints(text), size); })
        .StaticFunction(
            "UnkernedWidth",
            [](std::string text, double size) { return metrics.Width(CodePoints(text), size, false); })
        .StaticFunction("LineHeight", [](double size) { return metrics.LineHeight(size); })
        .End();
}

} // namespace BindingTest
