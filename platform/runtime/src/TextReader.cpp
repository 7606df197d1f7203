/*
 * Collects text by calling Read until it returns 0, which marks the end; shorter reads are simply
 * appended.
 */
#include "Runtime/TextReader.h"

namespace Runtime {

ORRIN_DEFINE_OBJECT_TYPE(TextReader, "TextReader", Object)

std::string TextReader::ReadToEnd() {
    std::string text;
    char buffer[1 << 14];
    for (;;) {
        size_t n = Read(buffer, sizeof buffer);
        if (n == 0)
            return text;
        text.append(buffer, n);
    }
}

} // namespace Runtime
