#pragma once
// FileIO: text files and folders inside the game's own folder. Paths are
// relative to that folder; absolute paths, ".." parts and paths that lead out
// of it through a link are refused (logged; false, none or empty).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorel {

class FileIO {
public:
    explicit FileIO(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    bool FolderExists(std::string_view path) const;
    bool FileExists(std::string_view path) const;
    bool CreateFolder(std::string_view path) const;        // with missing parents
    bool EnsureFolderExists(std::string_view path) const;  // creates only when missing
    bool WriteFile(std::string_view path, std::string_view body) const;
    bool WriteAllLines(std::string_view path, const std::vector<std::string>& lines) const;
    std::optional<std::string> ReadFile(std::string_view path) const;    // none when missing
    std::vector<std::string> ReadAllLines(std::string_view path) const;  // empty when missing
    bool Deletefile(std::string_view path) const;                        // true when it was there and is gone

    // The absolute path inside the root, or none for a refused path.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

private:
    std::filesystem::path root_;
};

}  // namespace vorel
