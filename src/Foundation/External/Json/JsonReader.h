#pragma once

#include "Runtime/Value.h"

#include <string_view>

namespace Orrin {

// Reads one JSON document into values: objects become Dictionary<string, object> in document order (a
// repeated name keeps its first place and its last value), arrays become object[], integers of at most
// 18 characters become int32 when they fit and int64 otherwise, every other number a double. The text is
// UTF-8, malformed bytes reading as U+FFFD. Malformed JSON, a byte-order mark and nesting deeper than
// MAX_DEPTH raise a format exception with the reason.
class JsonReader {
public:
    static constexpr int MAX_DEPTH = 512;

    enum class TopLevel {
        Any,    // the value as read
        Record, // a top-level object becomes a Dbase
    };

    static Runtime::Value Read(std::string_view text, TopLevel topLevel);
};

} // namespace Orrin
