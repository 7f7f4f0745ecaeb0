/*
 * Checks the exact text that the JSON writer builds from chained calls: where commas fall as
 * containers open and close, and how numbers and strings are spelled.
 */
#include "tools/playtest/json.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using playtest::Json;

TEST(PlaytestJson, WritesCommasOnlyBetweenMembersAndElements) {
    struct Case {
        const char* name;
        std::function<void(Json&)> write;
        const char* expected;
    };
    const Case cases[] = {
        {"empty object", [](Json& out) { out.beginObject().end(); }, "{}"},
        {"empty array", [](Json& out) { out.beginArray().end(); }, "[]"},
        {"members",
         [](Json& out) {
             out.beginObject().key("a").number(int64_t(1)).key("b").number(int64_t(-2)).end();
         },
         R"({"a":1,"b":-2})"},
        {"nested",
         [](Json& out) {
             out.beginObject().key("list").beginArray();
             // The last end closes the list, so the next key lands in the outer object.
             out.beginObject().end().beginArray().end().number(int64_t(3)).end();
             out.key("inner").beginObject().key("x").string("y").end();
             out.key("after").number(int64_t(0)).end();
         },
         R"({"list":[{},[],3],"inner":{"x":"y"},"after":0})"},
        {"an empty object then a member",
         [](Json& out) {
             // The inner object closes empty but still counts as a member, so a comma must precede
             // "n".
             out.beginObject().key("e").beginObject().end().key("n").number(int64_t(5)).end();
         },
         R"({"e":{},"n":5})"},
    };
    for (const Case& c : cases) {
        Json out;
        c.write(out);
        EXPECT_EQ(out.text(), c.expected) << c.name;
    }
}

TEST(PlaytestJson, NumbersHaveTheirDigitsAndStringsAreEscaped) {
    Json out;
    out.beginArray();
    // 1.25 is an exact tie in binary and is expected to go to the even digit, 1.2; the last number
    // needs more than 32 bits.
    out.number(1.25, 1).number(2.0, 3).number(0.4, 0).number(-0.06, 1).number(int64_t(1) << 40);
    out.string("say \"hi\"\\").string("a\nb\tc\x01").string("");
    out.end();
    // Line feed and tab are expected in the four-digit form, not as JSON's short escapes.
    EXPECT_EQ(out.text(),
              R"([1.2,2.000,0,-0.1,1099511627776,"say \"hi\"\\","a\u000ab\u0009c\u0001",""])");
}

} // namespace
