/*
 * Turns comma-separated text into records in one forward pass, and reshapes those records into a
 * matrix on request. The pass keeps one open cell and one open record; separators close the cell
 * and line ends close both. A quoting fault stops the pass at once, leaving the records finished
 * before it in the output, so a caller has to look at Problems before using them.
 */
#include "framework/validation/TextAssetExtension.hpp"

namespace vorel {

CsvRecords TextAssetExtension::ReadCsvRecords(std::string_view csv) {
    CsvRecords out;
    if (csv.empty()) return out;

    CsvRecord record;
    std::string cell;
    int line = 1;
    record.Line = line;
    std::size_t i = 0;
    const std::size_t n = csv.size();
    auto endCell = [&] {
        record.Cells.push_back(std::move(cell));
        cell.clear();
    };
    auto endRecord = [&] {
        endCell();
        out.Records.push_back(std::move(record));
        record = CsvRecord{};
        record.Line = line;
    };

    while (i < n) {
        // At the start of a cell.
        if (csv[i] == '"') {
            // Kept apart because line moves on inside the cell and the report names the opening
            // line.
            const int openedOn = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = csv[i];
                if (c == '"') {
                    if (i + 1 < n && csv[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (c == '\n') ++line;
                cell += c;
                ++i;
            }
            if (!closed) {
                out.Problems.push_back("line " + std::to_string(openedOn) +
                                       ": a quoted cell is never closed (missing \")");
                return out;
            }
            // After a closing quote only a separator or the end of the record may follow.
            if (i < n && csv[i] != ',' && csv[i] != '\n' && !(csv[i] == '\r' && i + 1 < n && csv[i + 1] == '\n') &&
                !(csv[i] == '\r' && i + 1 == n)) {
                out.Problems.push_back(
                    "line " + std::to_string(line) + ": cell " + std::to_string(record.Cells.size() + 1) +
                    " has text after its closing quote (write a quote inside a quoted cell as \"\")");
                return out;
            }
        } else {
            while (i < n && csv[i] != ',' && csv[i] != '\n') {
                // A carriage return ends the cell only before a line feed or at the end of the
                // text; anywhere else it stays in the cell as an ordinary character.
                if (csv[i] == '\r' && (i + 1 == n || csv[i + 1] == '\n')) break;
                cell += csv[i];
                ++i;
            }
        }
        // At a separator, a line end or the end of the text.
        if (i >= n) break;
        if (csv[i] == ',') {
            endCell();
            ++i;
            if (i == n) break;  // a trailing comma: one more, empty, cell
            continue;
        }
        if (csv[i] == '\r') ++i;
        if (i < n && csv[i] == '\n') {
            ++i;
            // Must come before endRecord, which stamps the next record with this number.
            ++line;
            endRecord();
            if (i == n) return out;  // a final line break ends the text, not another record
            continue;
        }
    }
    // Reached when the text ends without a line break. For "a,b," the third cell is still open and
    // empty here, giving a, b and an empty text.
    endRecord();
    return out;
}

CsvMatrix TextAssetExtension::CreateCsvMatrix(std::string_view csv) {
    CsvMatrix matrix;
    auto read = ReadCsvRecords(csv);
    matrix.Problems = std::move(read.Problems);
    if (read.Records.empty()) return matrix;
    const std::size_t columns = read.Records.front().Cells.size();
    matrix.Cells.reserve(read.Records.size());
    for (auto& record : read.Records) {
        record.Cells.resize(columns);
        matrix.Cells.push_back(std::move(record.Cells));
    }
    return matrix;
}

}  // namespace vorel
