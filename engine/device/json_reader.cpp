#include "engine/device/json_reader.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace kh {

namespace {

using nlohmann::json;

// Reads the text for nlohmann while remembering how far it got, so that errors found in our own
// checks (the SAX events carry no position) can name a line and column.
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    reference operator*() const { return *at_; }
    TrackingIterator& operator++() {
        ++at_;
        if (furthest_) *furthest_ = at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    const char** furthest_ = nullptr;
};

std::string lineAndColumn(std::string_view text, std::size_t index) {
    index = std::min(index, text.size());
    std::string_view before = text.substr(0, index);
    std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    std::size_t lastNewline = before.rfind('\n');
    std::size_t column = lastNewline == std::string_view::npos ? index + 1 : index - lastNewline;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's messages start "[json.exception.parse_error.101] parse error at line 1, column 2: ";
// we put our own position in front, so keep only what follows.
std::string plainMessage(const std::string& what) {
    std::string message = what;
    if (std::size_t bracket = message.find("] "); message.starts_with("[json.") && bracket != std::string::npos)
        message.erase(0, bracket + 2);
    if (message.starts_with("parse error")) {
        if (std::size_t colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    }
    return message;
}

// Builds the value like nlohmann's own DOM parser, with the duplicate-key and depth checks.
class StrictBuilder {
public:
    StrictBuilder(std::string_view text, const char* const& furthest) : text_(text), furthest_(furthest) {}

    bool null() { return place(nullptr) != nullptr; }
    bool boolean(bool value) { return place(value) != nullptr; }
    bool number_integer(json::number_integer_t value) { return place(value) != nullptr; }
    bool number_unsigned(json::number_unsigned_t value) { return place(value) != nullptr; }
    bool number_float(json::number_float_t value, const json::string_t&) { return place(value) != nullptr; }
    bool string(json::string_t& value) { return place(std::move(value)) != nullptr; }
    bool binary(json::binary_t& value) { return place(json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& name) {
        if (open_.back()->contains(name)) {
            // Quoted as JSON so that odd keys stay on one line; long ones are cut.
            std::string quoted = json(name.substr(0, 60)).dump(-1, ' ', false, json::error_handler_t::replace);
            error_ = lineAndColumn(text_, openingQuoteOfKey()) + ": duplicate key " + quoted;
            return false;
        }
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = lineAndColumn(text_, position > 0 ? position - 1 : 0) + ": " + plainMessage(ex.what());
        return false;
    }

    json& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    std::size_t consumed() const { return static_cast<std::size_t>(furthest_ - text_.data()); }

    // When key() runs, the reader has just passed the key's closing quote; walk back to the
    // opening quote (the first '"' not escaped by an odd run of backslashes).
    std::size_t openingQuoteOfKey() const {
        std::size_t at = consumed();
        if (at < 2) return 0;
        at -= 2;  // the last character inside the key (or the opening quote of an empty key)
        for (;; --at) {
            if (text_[at] == '"') {
                std::size_t slashes = 0;
                while (at > slashes && text_[at - slashes - 1] == '\\') ++slashes;
                if (slashes % 2 == 0) return at;
            }
            if (at == 0) return 0;
        }
    }

    json* place(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();  // stays valid: nothing else joins this array while it is open
        }
        json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    bool open(json&& container) {
        if (open_.size() >= kMaxJsonDepth) {
            error_ = lineAndColumn(text_, consumed() - 1) + ": nesting deeper than " +
                     std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        open_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    const char* const& furthest_;
    json root_;
    std::vector<json*> open_;
    std::string key_;
    std::string error_;
};

}  // namespace

JsonResult readJsonStrict(std::string_view text) {
    JsonResult result;
    if (text.size() > kMaxJsonBytes) {
        result.error = "the text is larger than 4 MiB (" + std::to_string(text.size()) + " bytes)";
        return result;
    }
    try {
        const char* furthest = text.data();
        StrictBuilder builder(text, furthest);
        TrackingIterator first(text.data(), &furthest);
        TrackingIterator last(text.data() + text.size(), nullptr);
        if (json::sax_parse(first, last, &builder, json::input_format_t::json, /*strict=*/true)) {
            result.value = std::move(builder.root());
        } else {
            result.error = builder.error().empty() ? "unreadable JSON" : builder.error();
        }
    } catch (const std::exception& failure) {
        result.value = nullptr;
        result.error = std::string("cannot read the text: ") + failure.what();
    } catch (...) {
        result.value = nullptr;
        result.error = "cannot read the text";
    }
    return result;
}

}  // namespace kh
