/*
 * Builds WriteLine from two Write calls, ending lines with "\n" on every platform.
 */
#include "Runtime/TextWriter.h"

namespace Runtime {

ORRIN_DEFINE_OBJECT_TYPE(TextWriter, "TextWriter", Object)

void TextWriter::WriteLine(std::string_view text) {
    Write(text);
    Write("\n");
}

} // namespace Runtime
