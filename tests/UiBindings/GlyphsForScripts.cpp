/*
 * Defines the object type of the script-side text-measuring class once, outside its header.
 */
#include "GlyphsForScripts.h"

ORRIN_DEFINE_OBJECT_TYPE(BindingTest::GlyphsRig, "GlyphsRig", Runtime::Object)
