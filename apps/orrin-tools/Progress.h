#pragma once

#include "Foundation/External/Etc/Etc.h"

#include <cstddef>
#include <string>

namespace Orrin::Tools {

// Progress of a long table on standard error, so standard output stays the command's result. Only tables
// of more than LARGE_TABLE rows report; a line every LARGE_TABLE rows keeps a build log short.
class Progress {
public:
    static constexpr size_t LARGE_TABLE = 10000;

    Progress(std::string what, std::string file) : what_(std::move(what)), file_(std::move(file)) {}

    // The callback for Etc's loading and building of documents.
    Etc::Progress Callback();
    // The closing line, when the table was large.
    void Done(size_t rows) const;

private:
    std::string what_;
    std::string file_;
};

} // namespace Orrin::Tools
