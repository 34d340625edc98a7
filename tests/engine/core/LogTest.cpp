/*
 * Checks the log through its static functions: which levels reach a sink, how Escape rewrites
 * hostile text, where a long line is cut, and that sink and file get the same escaped text. The
 * level, sink, file and stderr switch belong to the whole process, so a test that changes them
 * puts them back before it ends. A short check of vector normalizing closes the tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

namespace {

TEST(Log, LevelFilterDropsLowerLines) {
    std::vector<std::string> lines;
    engine::Log::SetStderr(false);
    // The sink holds a reference to the local vector, so it must be taken out again before this
    // test returns, or a later log line would write into a dead object.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::Log::Info("hidden");
    engine::Log::Warning("shown");
    engine::Log::Error("also shown");
    engine::Log::SetLevel(engine::LogLevel::Info);
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"shown", "also shown"}));
}

// Outside text (a path, a key of a store, a link) cannot forge a line, drive
// a terminal or flood the log.
TEST(Log, EscapesControlCharactersAndBytesThatAreNotUtf8) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // Backslashes and quotes pass unchanged, which keeps paths readable. The explicit length 8
    // keeps the byte after the NUL: 3 letters, the NUL and 4 letters.
    const Case cases[] = {
        {"plain text, C:\\path\\ and \"quotes\"", "plain text, C:\\path\\ and \"quotes\""},
        {"a\nb\r\tc", "a\\x0Ab\\x0D\\x09c"},
        {"forged\n[error] line", "forged\\x0A[error] line"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x8d\x89", "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x8d\x89"},  // UTF-8 stays
        {"c1 \xc2\x9b csi", "c1 \\xC2\\x9B csi"},      // U+009B starts a terminal sequence too
        {"bad \xff \xc3 end", "bad \\xFF \\xC3 end"},  // not UTF-8, a lead byte without its tail
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(engine::Log::Escape(c.text), c.logged);
    }
}

TEST(Log, ALongLineIsCutAtACharacterWithANoteOfWhatWasLeftOut) {
    const std::size_t max = engine::Log::kMaxLineBytes;
    EXPECT_EQ(engine::Log::Escape(std::string(max, 'a')), std::string(max, 'a'));

    // The two-byte letter would straddle the limit, so the cut falls before it: max - 1 bytes
    // stay, and the note counts 2 + 100 = 102 bytes.
    const std::string cut = engine::Log::Escape(std::string(max - 1, 'a') + "\xc3\xab" + std::string(100, 'b'));
    EXPECT_EQ(cut, std::string(max - 1, 'a') + " [cut: 102 more bytes]") << "never half a character";

    // Each newline grows to four bytes when escaped, so the limit has to hold for the output; the
    // 40 extra bytes leave room for the note.
    const std::string escapes = engine::Log::Escape(std::string(3 * max, '\n'));
    EXPECT_LE(escapes.size(), max + 40);
    EXPECT_EQ(escapes.find('\n'), std::string::npos);
}

TEST(Log, EveryLineIsWrittenEscapedToTheSinkAndTheFile) {
    // The process id keeps test runs side by side from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("vorel-log-" + std::to_string(::getpid()));
    std::vector<std::string> lines;
    engine::Log::SetStderr(false);
    engine::Log::SetFile(path.string());
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    engine::Log::Warning("key a\nb of the store");
    engine::Log::SetSink(nullptr);
    engine::Log::SetFile("");
    engine::Log::SetStderr(true);

    EXPECT_EQ(lines, (std::vector<std::string>{"key a\\x0Ab of the store"}));
    std::ifstream in(path);
    std::stringstream file;
    file << in.rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(file.str(), "[warning] key a\\x0Ab of the store\n");
}

// Dividing by a length of zero would give NaN, which equals nothing, so the comparison would fail.
// (3, 4) has length 5 and becomes (0.6, 0.8).
TEST(Math, NormalizingAZeroVectorGivesZero) {
    EXPECT_EQ(engine::Vector2{}.Normalized(), engine::Vector2{});
    EXPECT_FLOAT_EQ(engine::Vector2(3, 4).Normalized().Magnitude(), 1.0f);
}

}  // namespace
