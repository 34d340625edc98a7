#pragma once
// TextAssetExtension: reads comma-separated text into records and into a
// rectangular matrix. Cells may be quoted ("a, b"), a doubled quote inside a
// quoted cell is one quote, and a quoted cell may span lines; LF and CRLF both
// end a record. Cells are not trimmed.

#include <string>
#include <string_view>
#include <vector>

namespace vorel {

// One record as written: the 1-based line it starts on and its cells.
struct CsvRecord {
    int Line = 0;
    std::vector<std::string> Cells;
};

// Every record of a text and what was wrong with its quoting. When Problems is
// not empty the records after the first fault cannot be trusted.
struct CsvRecords {
    std::vector<CsvRecord> Records;
    std::vector<std::string> Problems;
};

// Rows × columns; the first record decides the column count.
struct CsvMatrix {
    std::vector<std::vector<std::string>> Cells;
    std::vector<std::string> Problems;
    std::size_t Rows() const { return Cells.size(); }
    std::size_t Columns() const { return Cells.empty() ? 0 : Cells.front().size(); }
};

class TextAssetExtension {
public:
    // A final line break does not start another record; an empty line in between
    // is a record with one empty cell.
    static CsvRecords ReadCsvRecords(std::string_view csv);
    // Short rows are filled with empty texts, cells beyond the column count are dropped.
    static CsvMatrix CreateCsvMatrix(std::string_view csv);
};

}  // namespace vorel
