#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orrin {

// A table document as the spreadsheet and CSV files hold it: rows of cells, each a text or missing.
using TableCell = std::optional<std::string>;
using TableRow = std::vector<TableCell>;
using TableDocument = std::vector<TableRow>;
// A workbook: its sheets in workbook order.
using TableWorkbook = std::vector<TableDocument>;

} // namespace Orrin
