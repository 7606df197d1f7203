#pragma once

#include "Engine/QuillText.h"

namespace Engine {

// The rich-text label of canvas UI.
class ScribaVell : public QuillText {
    ORRIN_OBJECT_TYPE(ScribaVell)
};

} // namespace Engine
