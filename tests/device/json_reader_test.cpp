/*
 * Runs the strict JSON reader on whole documents and on text it must refuse. A result carries
 * either a value or an error with line and column, and a refusal leaves the value null. The last
 * two tests pin the limits on nesting and size from both sides.
 */
#include "engine/device/json_reader.h"

#include <string>

#include <gtest/gtest.h>

namespace kh {
namespace {

TEST(JsonReaderTest, ReadsAWholeDocument) {
    JsonResult result = readJsonStrict(R"({"items": [{"key": "1", "value": "Тяни ручку 🚪"}], "n": -2.5,
                                           "big": 18446744073709551615, "ok": true, "none": null})");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.value["items"][0]["value"], "Тяни ручку 🚪");
    EXPECT_EQ(result.value["n"], -2.5);
    // This is 2^64 - 1, the largest unsigned 64-bit number. It does not fit a signed one and would
    // lose digits as a double.
    EXPECT_EQ(result.value["big"].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(result.value["none"], nullptr);
    // Same value as nlohmann's own parser builds.
    EXPECT_EQ(result.value, nlohmann::json::parse(R"({"items": [{"key": "1", "value": "Тяни ручку 🚪"}],
        "n": -2.5, "big": 18446744073709551615, "ok": true, "none": null})"));
}

TEST(JsonReaderTest, RefusalsNameLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;  // the start of the expected message
    };
    const Case cases[] = {
        {"{\"a\": 1,\n  \"a\": 2}", "line 2, column 3: duplicate key \"a\""},
        {"[{\"x\": {\"k\\\"\": 1, \"k\\\"\": 2}}]", "line 1, column 19: duplicate key \"k\\\"\""},
        {"{\"\": 1, \"\": 2}", "line 1, column 9: duplicate key \"\""},
        {"{\"a\": 1,}", "line 1, column 9: syntax error"},
        {"[1, 2", "line 1, column 6: syntax error"},
        {"", "line 1, column 1: syntax error"},
        {"{} {}", "line 1, column 4: syntax error"},
        {"// note\n{}", "line 1, column 1: syntax error"},
        {"[1e999]", "line 1, column 6: number overflow"},
        {"\"\xff\"", "line 1, column 2: syntax error"},
        {"[\n\n  tru]", "line 3, column 6: syntax error"},
    };
    for (const auto& c : cases) {
        JsonResult result = readJsonStrict(c.text);
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_TRUE(result.value.is_null()) << c.text;
        EXPECT_TRUE(result.error.starts_with(c.error)) << c.text << " gave: " << result.error;
    }
}

TEST(JsonReaderTest, SameKeyInDifferentObjectsIsFine) {
    JsonResult result = readJsonStrict(R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.value["b"][1]["a"], 3);
}

TEST(JsonReaderTest, NestingIsBoundedAt64Levels) {
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(readJsonStrict(nested(64)).ok());
    // Column 65 is the opening bracket that goes one level too deep.
    JsonResult deep = readJsonStrict(nested(65));
    EXPECT_EQ(deep.error, "line 1, column 65: nesting deeper than 64 levels");
    // Far too deep must fail the same way, not exhaust the stack.
    EXPECT_FALSE(readJsonStrict(nested(1000000)).ok());
    // With no closing brackets at all, the failure has to come from the opening ones.
    EXPECT_FALSE(readJsonStrict(std::string(1000000, '[')).ok());
}

TEST(JsonReaderTest, TextSizeIsBoundedAt4MiB) {
    // The two quotes count towards the limit, so this text is exactly kMaxJsonBytes long and the
    // next one is a single byte over.
    std::string fits = "\"" + std::string(kMaxJsonBytes - 2, 'x') + "\"";
    EXPECT_TRUE(readJsonStrict(fits).ok());
    std::string tooBig = "\"" + std::string(kMaxJsonBytes - 1, 'x') + "\"";
    JsonResult result = readJsonStrict(tooBig);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("4 MiB"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace kh
