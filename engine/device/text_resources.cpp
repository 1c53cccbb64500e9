/*
 * Loads JSON text files by name from one folder and caches each outcome, good or bad. A lookup
 * goes through the name check, then a size-limited read, then the strict parser, and the first
 * fault ends it with a log line. The folder-wide check runs the same name and read steps but
 * gathers the faults in a list and leaves the cache untouched.
 */
#include "engine/device/text_resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/device/json_reader.h"

namespace kh {

namespace {

namespace fs = std::filesystem;

// Either value is set, or fault says why it is not; callers test value alone.
struct FileResult {
    std::optional<nlohmann::json> value;
    std::string fault;
};

FileResult readResourceFile(const fs::path& file) {
    FileResult result;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        result.fault = fs::exists(file, error) ? "not a regular file" : "no such file";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.fault = "cannot open the file";
        return result;
    }
    // Stop reading once past the limit: enough to know the file is too big.
    std::string text;
    char buffer[65536];
    // The size is tested before each 64 KiB block, so text can pass the limit by at most one
    // block.
    while (in && text.size() <= kMaxJsonBytes) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // The last, short read sets eofbit and failbit, which is normal here; only badbit means that
    // reading itself failed.
    if (in.bad()) {
        result.fault = "cannot read the file";
        return result;
    }
    if (text.size() > kMaxJsonBytes) {
        result.fault = "the file is larger than 4 MiB";
        return result;
    }
    JsonResult json = readJsonStrict(text);
    if (!json.ok()) {
        result.fault = json.error;
        return result;
    }
    result.value = std::move(json.value);
    return result;
}

std::string printable(std::string_view text) {
    std::string result;
    for (char c : text.substr(0, 60)) {
        auto byte = static_cast<unsigned char>(c);
        result += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    return result;
}

}  // namespace

TextResources::TextResources(std::filesystem::path textDir) : textDir_(std::move(textDir)) {}

bool TextResources::isValidName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

const nlohmann::json* TextResources::get(std::string_view name) {
    // An entry without a value is a remembered fault, so it gives nullptr with no second disk read
    // or log line.
    if (auto found = loaded_.find(name); found != loaded_.end())
        return found->second ? &*found->second : nullptr;

    // The entry is made before any check, so each early return below leaves it empty and thereby
    // records the fault. Map nodes do not move, so the reference and the pointer returned from it
    // survive later insertions.
    auto& slot = loaded_[std::string(name)];
    if (!isValidName(name)) {
        logLine("Text resource \"" + printable(name) + "\": refused the name (letters, digits and '_' only)");
        return nullptr;
    }
    const fs::path file = textDir_ / (std::string(name) + ".json");
    FileResult read = readResourceFile(file);
    if (!read.value) {
        logLine("Text resource " + file.string() + ": " + read.fault);
        return nullptr;
    }
    slot = std::move(read.value);
    return &*slot;
}

std::vector<std::string> TextResources::validateAll() const {
    std::vector<std::string> faults;
    std::error_code error;
    if (!fs::is_directory(textDir_, error)) return {textDir_.string() + ": no such folder"};

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(textDir_, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // An iterator that fails to open equals the end iterator, so the loop is skipped and the error
    // shows up here.
    if (error) return {textDir_.string() + ": cannot list the folder (" + error.message() + ")"};
    // Directory order is unspecified; sorting makes the messages come out in the same order on
    // each run.
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        if (!isValidName(file.stem().string())) {
            faults.push_back(file.string() + ": the name cannot be loaded (letters, digits and '_' only)");
            continue;
        }
        FileResult read = readResourceFile(file);
        if (!read.value) faults.push_back(file.string() + ": " + read.fault);
    }
    return faults;
}

}  // namespace kh
