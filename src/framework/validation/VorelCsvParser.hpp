#pragma once
// VorelCsvParser: turns a key sheet (header row, then Type, Data, Platform,
// Value) into GameKeysData rows, reporting every row it had to leave out.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/validation/GameKeysData.hpp"

namespace vorel {

// The rows that were read and, line by line, the problems met. Problems never
// quote cell contents: the values of a key sheet are credentials.
struct CsvParseResult {
    std::vector<GameKeysData> Rows;
    std::vector<std::string> Problems;
    // The sheet as a whole could not be read (bad quoting, too few columns, no
    // file): Rows is empty, whatever came before the fault.
    bool Failed = false;
};

class VorelCsvParser {
public:
    static constexpr std::size_t kColumns = 4;

    // A row is left out (and reported) when it has fewer than four cells, more
    // cells than the header (usually a comma in an unquoted value), or a
    // platform that is neither Android nor iPhone/iOS; blank lines are skipped.
    static CsvParseResult Parse(std::string_view csv);
    static CsvParseResult ParseFile(const std::filesystem::path& path);
};

}  // namespace vorel
