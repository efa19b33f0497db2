/*
 * Holds ParseJson to the JSON library's own parser, on the program's shipped files and on small
 * texts with edge cases. Both readers get the same text and must agree on values, on member order
 * and, but for a label, on the message of a fault. The nesting limit is checked by itself, without
 * the library as a measure.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"

namespace pomari {
namespace {

using testing::StartsWith;

/// The library's own reading of a text, which ours is to match member for member and in the same order.
void ExpectReadAsTheLibraryDoes(const std::string& text, const std::string& what) {
    const Json theirs = Json::parse(text);
    const Json ours = ParseJson(text);
    EXPECT_EQ(ours, theirs) << what;
    // Equal values alone are not enough: 1 and 1.0 compare equal but are written differently.
    EXPECT_EQ(ToText(ours), ToText(theirs)) << what;
}

/// An object of `count` keys "k0", "k1", ..., each with its number, then the members `after`.
std::string ObjectOfKeys(int count, const std::string& after) {
    // The text in after is pasted in as it is, so it brings its own leading comma: a count of 2
    // with , "x": 5 gives {"k0": 0, "k1": 1, "x": 5}.
    std::string text = "{";
    for (int key = 0; key < count; ++key) text += Format(R"({}"k{}": {})", key == 0 ? "" : ", ", key, key);
    return text + after + "}";
}

TEST(JsonTest, EveryShippedFileReadsAsTheLibraryReadsIt) {
    int files = 0;
    const std::filesystem::path program = application::ProgramFolder();
    // Builds may share where their assets and content sources are built; the link to the assets leads there.
    const std::filesystem::path shared = std::filesystem::canonical(program / "assets").parent_path();
    for (const auto& root : {program / "content", shared / "content-sources", shared / "assets", program / "config"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            ExpectReadAsTheLibraryDoes(files::Read(entry.path()).value(), entry.path());
            ++files;
        }
    }
    // Keeps the test from passing when the folders hold next to nothing to read.
    EXPECT_GT(files, 100);
}

TEST(JsonTest, AKeyWrittenTwiceKeepsItsFirstPlaceAndTakesTheLaterValue) {
    // In the last case k0 repeats among 15 members, k15 then becomes the sixteenth, and k1 repeats
    // after that.
    const std::string cases[] = {
        R"({"err_code": 1, "data": {"a": 1}, "err_code": 0, "data": [2]})",
        R"([{"name": "a", "x": 1, "name": "b"}, {"name": "c"}])",
        // Large objects find their earlier keys another way: a repeat of a key from either side of that change.
        ObjectOfKeys(100, R"(, "k3": "again", "k70": {"k70": 1}, "k3": [], "new": null)"),
        ObjectOfKeys(15, R"(, "k0": 1, "k15": 2, "k1": 3)"),
    };
    for (const std::string& text : cases) ExpectReadAsTheLibraryDoes(text, text.substr(0, 60));
    EXPECT_EQ(ToText(ParseJson(R"({"b": 1, "a": 2, "b": 3})")), R"({"b":3,"a":2})");
}

TEST(JsonTest, ValuesOfEveryKindReadAsTheLibraryReadsThem) {
    // Among these are the largest unsigned 64-bit number, which no signed one holds, and a
    // surrogate pair that has to become one character. The raw string leaves the escapes for the
    // parser to read.
    const char* cases[] = {
        R"({"level": {"game_id": 201, "name": "小宠物\n\"一\"", "size": 18446744073709551615, "x": -3.25e-2,
            "ok": true, "off": false, "none": null, "list": [[], {}, [[1]], "\u00e9\ud83d\ude00"]}})",
        "  7 ",
        "\"text\"",
        "null",
        "[]",
        "-0",
        "1e300",
    };
    for (const char* text : cases) ExpectReadAsTheLibraryDoes(text, text);
}

TEST(JsonTest, AFaultIsNamedByItsLineAndColumnWithoutTheLibrarysLabel) {
    const char* cases[] = {"", "{", "[1,]", "{\"a\" 1}", "tru", "1 2", "\"\\x\"", "{\"a\": 1,\n \"b\": }", "[1] x"};
    for (const char* text : cases) {
        std::string theirs;
        try {
            (void)Json::parse(text);
        } catch (const Json::exception& error) {
            theirs = error.what();
        }
        try {
            (void)ParseJson(text);
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), StartsWith("parse error at line ")) << text;
            // Puts the library's label, which is its text up to the first space, in front of our
            // message; the two must then be the same, line and column included.
            EXPECT_EQ(theirs, Format("{} {}", theirs.substr(0, theirs.find(' ')), error.what())) << text;
        }
        EXPECT_TRUE(ParseJsonOrNull(text).is_null()) << text;
    }
}

TEST(JsonTest, AValueInsideMoreThan128ArraysOrObjectsIsRefused) {
    const auto nested = [](int depth, const std::string& inside) {
        std::string text;
        // Even levels are objects and odd ones arrays: nested(3, "1") gives {"a":[{"a":1}]}.
        for (int level = 0; level < depth; ++level) text += level % 2 ? "[" : R"({"a":)";
        text += inside;
        for (int level = depth - 1; level >= 0; --level) text += level % 2 ? "]" : "}";
        return text;
    };
    // The limit counts what surrounds a value: an empty array inside 128 levels is accepted,
    // although it is itself the 129th.
    for (const std::string inside : {"1", "[]", "{}"}) {
        EXPECT_NO_THROW(ParseJson(nested(128, inside))) << inside;
        EXPECT_THROW(
            {
                try {
                    (void)ParseJson(nested(129, inside));
                } catch (const Error& error) {
                    EXPECT_STREQ(error.what(), "nested more than 128 levels deep");
                    throw;
                }
            },
            Error)
            << inside;
    }
}

}  // namespace
}  // namespace pomari
