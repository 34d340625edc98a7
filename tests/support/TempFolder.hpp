#pragma once
// TempFolder: a fresh folder of a unique name, removed with all it holds when
// it goes. Unique because a game locks its data folder, and two runs of one
// test (parallel builds) may be going at the same time.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_files {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "vorel-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_files
