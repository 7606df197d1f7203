#pragma once

#include <string>

namespace Orrin {

// The general text form of a number, as the tables and Lua-text write it: the fewest digits that read back as
// the same value (as the same float for single precision), "." as decimal point, fixed-point for moderate
// exponents and otherwise "d.dddE+XX" with a sign and at least two exponent digits (1E-05).
class NumberText {
public:
    // The value must be finite.
    static void Append(std::string& out, double value, bool single);
    static std::string Format(double value, bool single) {
        std::string out;
        Append(out, value, single);
        return out;
    }
};

} // namespace Orrin
