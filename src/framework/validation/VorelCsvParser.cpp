/*
 * Checks a key sheet in two stages: faults that spoil the whole text end the parse with Failed set
 * and no rows, while a fault in a single row is reported and the loop goes on. The file form loads
 * the bytes and hands them to the text form, so both follow the same rules. Columns are taken by
 * position; the header's own words are not checked.
 */
#include "framework/validation/VorelCsvParser.hpp"

#include <fstream>
#include <optional>
#include <sstream>

#include "framework/validation/TextAssetExtension.hpp"

namespace vorel {

namespace {

// Slides the word along the text and folds only A to Z, so the result does not depend on a locale.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
            auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
            same = lower(text[at + k]) == lower(word[k]);
        }
        if (same) return true;
    }
    return false;
}

std::optional<GameKeysPlatform> ReadPlatform(std::string_view cell) {
    // The word may stand anywhere in the cell, and Android is tried first, so a cell naming both
    // platforms counts as Android.
    if (ContainsIgnoringCase(cell, "android")) return GameKeysPlatform::Android;
    if (ContainsIgnoringCase(cell, "iphone") || ContainsIgnoringCase(cell, "ios")) {
        return GameKeysPlatform::IPhonePlayer;
    }
    return std::nullopt;
}

bool IsBlank(const CsvRecord& record) {
    for (const auto& cell : record.Cells) {
        if (cell.find_first_not_of(" \t\r") != std::string::npos) return false;
    }
    return true;
}

// The reader drops one carriage return before a line feed, so a line ending in two of them leaves
// one at the end of the last cell, which is removed here. One in the middle of the value stays.
std::string StripCarriageReturns(std::string value) {
    while (!value.empty() && value.front() == '\r') value.erase(value.begin());
    while (!value.empty() && value.back() == '\r') value.pop_back();
    return value;
}

}  // namespace

CsvParseResult VorelCsvParser::Parse(std::string_view csv) {
    CsvParseResult result;
    auto read = TextAssetExtension::ReadCsvRecords(csv);
    if (!read.Problems.empty()) {
        result.Problems = std::move(read.Problems);
        result.Failed = true;
        return result;
    }
    if (read.Records.empty()) return result;

    const std::size_t columns = read.Records.front().Cells.size();
    if (columns < kColumns) {
        result.Problems.push_back("line 1: the header has " + std::to_string(columns) +
                                  " columns; the sheet needs Type, Data, Platform and Value");
        result.Failed = true;
        return result;
    }
    for (std::size_t r = 1; r < read.Records.size(); ++r) {
        auto& record = read.Records[r];
        const std::string where = "line " + std::to_string(record.Line) + ": ";
        // Tested before the cell count, so an empty line, or one of commas alone, is not reported
        // as short.
        if (IsBlank(record)) continue;
        if (record.Cells.size() < kColumns) {
            result.Problems.push_back(where + "row has " + std::to_string(record.Cells.size()) +
                                      " cells, needs 4 (Type, Data, Platform, Value); row skipped");
            continue;
        }
        // Under a header of five columns, rows of four or five cells pass and the fifth is
        // ignored; six are reported.
        if (record.Cells.size() > columns) {
            result.Problems.push_back(where + "row has " + std::to_string(record.Cells.size()) + " cells, the header " +
                                      std::to_string(columns) + " (quote a value that holds a comma); row skipped");
            continue;
        }
        const auto platform = ReadPlatform(record.Cells[2]);
        if (!platform) {
            result.Problems.push_back(where + "platform is neither Android nor iPhone; row skipped");
            continue;
        }
        result.Rows.push_back(GameKeysData{std::move(record.Cells[0]), std::move(record.Cells[1]), *platform,
                                           StripCarriageReturns(std::move(record.Cells[3]))});
    }
    return result;
}

CsvParseResult VorelCsvParser::ParseFile(const std::filesystem::path& path) {
    // Binary mode keeps the line ends as stored, so Parse sees the file's own bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        CsvParseResult result;
        result.Problems.push_back("CSV File is null: cannot open " + path.string());
        result.Failed = true;
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace vorel
