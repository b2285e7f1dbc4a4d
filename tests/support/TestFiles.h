#pragma once

#include <cstdlib>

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

// A directory that only this process uses, made by mkdtemp (so that
// parallel runs of one test never share it), removed when it goes.
class ProcessDir {
  public:
    explicit ProcessDir(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        path_ = pattern;
    }
    ~ProcessDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProcessDir(const ProcessDir&) = delete;
    ProcessDir& operator=(const ProcessDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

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
