#include <gtest/gtest.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Csv.h"

namespace Vellamir::Engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvTest, ReadsRows) {
    const std::vector<std::pair<std::string, Rows>> cases{
        {"", {}},
        {"a,b", {}},
        {"a,b\r\n1,\r\n\r\n,2", {{"1", ""}, {"", "2"}}},
        {"a,b\n\"x,\"\"y\"\"\n#z\",\"\"\n", {{"x,\"y\"\n#z", ""}}},
        {"\xEF\xBB\xBF# one, two, three\na;b\n#\n1,5;5\" nail\n# end", {{"1,5", "5\" nail"}}},
        {"\"a,b,c\"\td\n1\t2", {{"1", "2"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ParseCsv(text).rows, rows) << text;
}

TEST(CsvTest, GivesTheRowsBeforeAMalformedOne) {
    for (const char* text : {"a,b\n1\n\"open", "a,b\n1\n\"x\"y"}) {
        CsvReader reader(text);
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader["a"], "1");
        EXPECT_THROW(reader["b"], OutOfRangeError);
        EXPECT_THROW(reader["c"], KeyNotFoundError);
        EXPECT_THROW(reader.Read(), FormatError);
    }
}

}  // namespace
}  // namespace Vellamir::Engine
