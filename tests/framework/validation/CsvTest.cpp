/*
 * Feeds small CSV texts through three layers and checks what each makes of them. ReadCsvRecords
 * splits text into records and collects quoting problems, CreateCsvMatrix squares the records to
 * the width of the first line, and VorelCsvParser turns a four-column key sheet into typed rows.
 * Problems are returned beside the data, not thrown, so the tests look at both. The parser tells a
 * bad row, which is skipped and reported, from a bad sheet, which yields no rows and sets Failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/validation/TextAssetExtension.hpp"
#include "framework/validation/VorelCsvParser.hpp"

namespace vorel {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// Keeps just the cells, so a result can be compared with a nested brace list; problems have to be
// checked separately.
Cells CellsOf(const CsvRecords& read) {
    Cells out;
    for (const auto& r : read.Records) out.push_back(r.Cells);
    return out;
}

TEST(CsvRecords, QuotingLineEndsAndEmptyCells) {
    struct Case {
        const char* what;
        const char* csv;
        Cells cells;
    };
    // A quote opens a quoted cell only as the first character of that cell. Inside one, a doubled
    // quote stands for one quote, and commas and line breaks are text: "one\ntwo" stays a single
    // cell of the first record.
    const Case cases[] = {
        {"plain", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"final line break starts no record", "a,b\n", {{"a", "b"}}},
        {"CRLF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"quoted comma", "\"x, y\",z", {{"x, y", "z"}}},
        {"escaped quote", "\"say \"\"hi\"\"\",z", {{"say \"hi\"", "z"}}},
        {"only an escaped quote", "\"\"\"\"", {{"\""}}},
        {"quoted cell over two lines", "\"one\ntwo\",z\nnext,row", {{"one\ntwo", "z"}, {"next", "row"}}},
        {"empty cells", ",,\n,", {{"", "", ""}, {"", ""}}},
        {"empty quoted cell", "\"\",b", {{"", "b"}}},
        {"empty line kept", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"blanks are not trimmed", " a , b ", {{" a ", " b "}}},
        {"quote inside an unquoted cell is text", "5\" wide,x", {{"5\" wide", "x"}}},
        {"lone CR stays in the cell", "a\rb,c", {{"a\rb", "c"}}},
    };
    for (const auto& c : cases) {
        const auto read = TextAssetExtension::ReadCsvRecords(c.csv);
        EXPECT_TRUE(read.Problems.empty()) << c.what;
        EXPECT_EQ(CellsOf(read), c.cells) << c.what;
    }
    // Empty text has no record at all, unlike an empty line between two others, which gives a
    // record with one empty cell.
    EXPECT_TRUE(TextAssetExtension::ReadCsvRecords("").Records.empty());
}

TEST(CsvRecords, BadQuotingIsReportedWithItsLine) {
    const auto open = TextAssetExtension::ReadCsvRecords("a,b\nc,\"never closed\nd,e");
    ASSERT_EQ(open.Problems.size(), 1u);
    EXPECT_NE(open.Problems[0].find("line 2"), std::string::npos) << open.Problems[0];
    EXPECT_NE(open.Problems[0].find("never closed"), std::string::npos);

    // After a closing quote a cell may only end, so the y is an error. Lines and cells are both
    // counted from 1.
    const auto trailing = TextAssetExtension::ReadCsvRecords("a,b\n\"x\"y,z");
    ASSERT_EQ(trailing.Problems.size(), 1u);
    EXPECT_NE(trailing.Problems[0].find("line 2: cell 1"), std::string::npos) << trailing.Problems[0];
}

TEST(CsvMatrix, FirstLineDecidesTheColumns) {
    // Three columns come from "A,B,C": the second line loses its fourth cell, and the last is
    // filled up with two empty ones.
    const auto m = TextAssetExtension::CreateCsvMatrix("A,B,C\n1,2,3,4\n1");
    ASSERT_EQ(m.Rows(), 3u);
    EXPECT_EQ(m.Columns(), 3u);
    EXPECT_EQ(m.Cells[1], (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(m.Cells[2], (std::vector<std::string>{"1", "", ""}));
    EXPECT_EQ(TextAssetExtension::CreateCsvMatrix("").Rows(), 0u);
}

TEST(VorelCsvParser, RowsPlatformsAndSkippedRows) {
    const char* sheet =
        "Type,Data,Platform,Value\r\n"
        "Corallo,SDK Key,Android,\"k,1\"\r\n"
        "Corallo Max,Banner,iPhone,ban\"\"ner\r\n"  // unquoted: the doubled quote is text
        "Tracewell,x,Android\r\n"                   // three cells
        "Tracewell,x,Android,a,b\r\n"               // a comma in an unquoted value
        "Tracewell,x,Windows,v\r\n"                 // unknown platform
        "\r\n"                                      // blank: skipped silently
        "Ledgerline,Game Key,iOS,\"g \"\"1\"\"\"\r\n";
    const auto parsed = VorelCsvParser::Parse(sheet);
    EXPECT_FALSE(parsed.Failed);
    // Both "iPhone" and "iOS" map to IPhonePlayer. The quoted "k,1" keeps its comma as one value,
    // and the last value loses its outer quotes while its doubled ones become single.
    const std::vector<GameKeysData> expected = {
        {"Corallo", "SDK Key", GameKeysPlatform::Android, "k,1"},
        {"Corallo Max", "Banner", GameKeysPlatform::IPhonePlayer, "ban\"\"ner"},
        {"Ledgerline", "Game Key", GameKeysPlatform::IPhonePlayer, "g \"1\""},
    };
    EXPECT_EQ(parsed.Rows, expected);
    ASSERT_EQ(parsed.Problems.size(), 3u);
    EXPECT_NE(parsed.Problems[0].find("line 4"), std::string::npos) << parsed.Problems[0];
    EXPECT_NE(parsed.Problems[1].find("line 5"), std::string::npos) << parsed.Problems[1];
    EXPECT_NE(parsed.Problems[2].find("line 6"), std::string::npos) << parsed.Problems[2];
    // Key sheet values are credentials: problems name lines, never contents.
    for (const auto& p : parsed.Problems) EXPECT_EQ(p.find("Tracewell"), std::string::npos) << p;
    // Pins the numeric values, so reordering or renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(GameKeysPlatform::Android), 11);
    EXPECT_EQ(static_cast<int>(GameKeysPlatform::IPhonePlayer), 8);
}

TEST(VorelCsvParser, WholeSheetFailures) {
    struct Case {
        const char* what;
        const char* csv;
        bool failed;
    };
    // Having no data rows is not a failure, but a missing column is. An unclosed quote also
    // discards the good row before it, so a damaged sheet is not half used.
    const Case cases[] = {
        {"empty text", "", false},
        {"header only", "Type,Data,Platform,Value\n", false},
        {"three columns", "Type,Data,Platform\nA,B,Android\n", true},
        {"unclosed quote drops every row", "Type,Data,Platform,Value\nA,B,Android,ok\nA,B,Android,\"open\n", true},
    };
    for (const auto& c : cases) {
        const auto parsed = VorelCsvParser::Parse(c.csv);
        EXPECT_TRUE(parsed.Rows.empty()) << c.what;
        EXPECT_EQ(parsed.Failed, c.failed) << c.what;
        EXPECT_EQ(parsed.Problems.empty(), !c.failed) << c.what;
    }
    // A file that cannot be opened comes back as Failed, not as an exception.
    EXPECT_TRUE(VorelCsvParser::ParseFile("/nonexistent/keys.csv").Failed);
}

}  // namespace
}  // namespace vorel
