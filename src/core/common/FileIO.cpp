/*
 * Reads, writes, creates and deletes files below one root folder fixed at construction. Each
 * operation first passes its path through Resolve and touches the disk only with the path that
 * comes back, so the containment rules live in one place. Failures come back as false, none or an
 * empty list, and the filesystem queries use error codes instead of exceptions.
 */
#include "core/common/FileIO.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/common/VorelLog.hpp"

namespace fs = std::filesystem;

namespace vorel {
namespace {

constexpr const char* kTag = "FileIO";

// Compares whole path components, not characters: with root /data/game, the path /data/game2/a
// fails at the second component, though its text starts with the root's. The root itself counts as
// inside.
bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // a trailing separator of the root
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}

}  // namespace

FileIO::FileIO(fs::path root) {
    std::error_code ec;
    // Links in the root are resolved here because Resolve compares it with resolved paths; the
    // folder need not exist yet.
    root_ = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) root_ = root.lexically_normal();
}

std::optional<fs::path> FileIO::Resolve(std::string_view path) const {
    std::string text(path);
    // System calls take the path as a C string and would stop at an embedded NUL, so the file
    // opened would differ from the path checked.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    // Callers write "/" everywhere; the platform's separator is used on disk.
    for (auto& c : text) {
        if (c == '/') c = static_cast<char>(fs::path::preferred_separator);
    }
    const fs::path relative(text);
    // The three tests differ on Windows: "C:a" has a root name and "\a" a root directory, yet
    // neither is absolute.
    bool refused = relative.is_absolute() || relative.has_root_name() || relative.has_root_directory();
    for (const auto& part : relative) {
        // Refuses "a/../b" as well, although it would stay inside the root.
        if (part == "..") refused = true;
    }
    if (!refused) {
        // Links inside the folder may still point outside it; judge where the path really leads.
        std::error_code ec;
        // The weak form accepts a tail that doesn't exist yet, which new files and folders need.
        const fs::path real = fs::weakly_canonical(root_ / relative, ec);
        if (!ec && IsInside(root_, real)) return real;
    }
    VorelLog::LogE(kTag, "refused a path outside the game's folder: " + std::string(path));
    return std::nullopt;
}

bool FileIO::FolderExists(std::string_view path) const {
    auto p = Resolve(path);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

bool FileIO::FileExists(std::string_view path) const {
    auto p = Resolve(path);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

bool FileIO::CreateFolder(std::string_view path) const {
    auto p = Resolve(path);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and by what is there afterwards.
    return !ec && fs::is_directory(*p, ec);
}

bool FileIO::EnsureFolderExists(std::string_view path) const {
    if (FolderExists(path)) return true;
    return CreateFolder(path);
}

bool FileIO::WriteFile(std::string_view path, std::string_view body) const {
    auto p = Resolve(path);
    if (!p) return false;
    // Truncates on opening, so the old content is gone even if the write then fails. A missing
    // parent folder is not created; the open fails instead.
    std::ofstream out(*p, std::ios::binary | std::ios::trunc);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    out.close();
    // A failed open, write or close leaves the stream in a failed state, so this one test after
    // the closing flush covers all three.
    if (!out) {
        VorelLog::LogE(kTag, "could not write " + std::string(path));
        return false;
    }
    return true;
}

bool FileIO::WriteAllLines(std::string_view path, const std::vector<std::string>& lines) const {
    std::string body;
    for (const auto& line : lines) body.append(line).push_back('\n');
    return WriteFile(path, body);
}

std::optional<std::string> FileIO::ReadFile(std::string_view path) const {
    auto p = Resolve(path);
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, not none.
    return text.str();
}

std::vector<std::string> FileIO::ReadAllLines(std::string_view path) const {
    std::vector<std::string> lines;
    auto text = ReadFile(path);
    if (!text) return lines;
    // Lines end at "\n", "\r\n" or "\r"; a final line break adds no empty line.
    std::string current;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(std::move(current));
            current.clear();
            // Takes "\r\n" as one break: "a\r\nb" gives two lines, without an empty one between
            // them.
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

bool FileIO::Deletefile(std::string_view path) const {
    auto p = Resolve(path);
    std::error_code ec;
    // Limits deletion to regular files; remove alone would also delete an empty folder.
    if (!p || !fs::is_regular_file(fs::symlink_status(*p, ec))) return false;
    return fs::remove(*p, ec) && !ec;
}

}  // namespace vorel
