/*
 * Gives a test its own temporary folder and an empty log history, and lets it change environment
 * variables without affecting the tests after it. A fixture that overrides SetUp has to call the
 * base one first, because dir_ is empty until then.
 */
#pragma once
// Helpers for the device tests: a fresh folder per test, file helpers, environment restore.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace kh::test {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kh-device-XXXXXX").string();
        // mkdtemp overwrites the X's in place and creates the folder, so it needs a writable
        // buffer and the finished path is read back from pattern.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        gameLog().clearHistory();
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static const std::vector<std::string>& logLines() { return gameLog().history(); }

    std::filesystem::path dir_;
};

/// Restores the named environment variables when it goes out of scope.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& name : names_) {
            const char* value = std::getenv(name.c_str());
            // An unset variable is kept as nullopt, apart from one set to an empty string, so that
            // the destructor can unset it again. The value is copied because a later setenv may
            // invalidate getenv's pointer.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~EnvironmentGuard() {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i])
                ::setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
            else
                ::unsetenv(names_[i].c_str());
        }
    }

private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

}  // namespace kh::test
