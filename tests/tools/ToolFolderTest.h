#pragma once
// A fresh scratch folder per test for the data tools, with the tool's
// captured output and whole-file helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace tooltest {

namespace fs = std::filesystem;

inline std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The folder is named after the tool, the run's seed and the test, so
// parallel runs never share one.
class ToolFolderTest : public ::testing::Test {
protected:
    explicit ToolFolderTest(const char* tool) : tool_(tool) {}

    void SetUp() override {
        const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
        dir_ = fs::temp_directory_path() / (std::string("kc_") + tool_ + "_" + std::to_string(unit->random_seed()) +
                                            "_" + unit->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void clearOutput() {
        out_.str("");
        err_.str("");
    }

    const char* tool_;
    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

}  // namespace tooltest
