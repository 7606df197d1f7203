#pragma once

#include "Runtime/Value.h"

#include <string>

namespace Orrin {

// Writes values as JSON text. Records and string-keyed maps become objects in their enumeration order,
// arrays and lists arrays, enumeration members their numbers. Pretty text has two spaces per level,
// "\n" line ends, `"name":value` without a space and no line end after the last bracket; minified
// text has the same tokens without any white space. Values that JSON cannot hold (other objects,
// structs, types) and nesting deeper than MAX_DEPTH (a map that holds itself) raise.
class JsonWriter {
public:
    static constexpr int MAX_DEPTH = 512;

    static std::string Write(const Runtime::Value& value, bool minify);
};

} // namespace Orrin
