#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Selectable;
class TemplateContext;

// Makes the canvas UI's components known to scene-object templates, with their property readers.
void RegisterUiTypes();
// The readers of the scroll view, scrollbar, dropdown and input field, whose properties refer to other
// objects of their template.
void RegisterUiControlReaders();
// A selectable's target graphic, and a toggle's graphic, by reference.
void ReadSelectableReferences(Selectable& selectable, const nlohmann::json& p, TemplateContext& context);

} // namespace Engine
