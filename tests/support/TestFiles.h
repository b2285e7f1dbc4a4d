#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace lettrix::testing {

// A directory of its own under the system's temporary directory, removed
// with everything in it when the test ends.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("lettrix-") + (info ? info->name() : "test") + "-" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, std::string_view content) const {
        const auto file = path_ / name;
        std::ofstream out(file, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return file;
    }

  private:
    std::filesystem::path path_;
};

// A fixture file shipped under tests/fixtures; a missing one fails the test
// loudly instead of letting it pass on nothing.
inline std::filesystem::path fixture(const std::string& name) {
    const auto path = std::filesystem::path(LETTRIX_FIXTURES_DIR) / name;
    if (!std::filesystem::exists(path)) ADD_FAILURE() << "missing fixture " << path;
    return path;
}

}  // namespace lettrix::testing
