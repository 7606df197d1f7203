#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Which size a content size fitter gives its rectangle on an axis.
class E_ContentSizeFitter_FitMode : public VovuBase {
public:
    static constexpr const char* NAME = "ContentSizeFitter_FitMode";

    static void Bind();
};

} // namespace Core
