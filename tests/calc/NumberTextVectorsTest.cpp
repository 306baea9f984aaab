// The golden tables in data/: values and texts worked out independently with exact rational
// arithmetic and explicit rounding to the 80-bit format, one row per case.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "ExtendedBits.h"
#include "calc/NumberText.h"

namespace {

using testing_bits::FromBits;
using testing_bits::ToBits;

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << "line " << row.line << ":";
    for (const std::string& field : row.fields)
        *out << " [" << field << "]";
}

// Texts in the parser tables escape tab, newline and backslash.
std::string Unescape(const std::string& field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::vector<Row> LoadTable(const char* name, std::size_t columns)
{
    std::vector<Row> rows;
    std::ifstream in(std::string(PITWISE_TEST_DATA) + "/" + name);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        Row row;
        row.line = number;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            row.fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (row.fields.size() != columns)
            row.fields.clear();  // reported by the Loads tests
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string NamePart(const std::string& text, std::size_t longest)
{
    std::string name;
    for (char c : text) {
        if (name.size() == longest)
            break;
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        name += alnum ? c : '_';
    }
    return name;
}

const std::vector<Row>& FormatRows()
{
    static const std::vector<Row> rows = LoadTable("format_fixed_cases.tsv", 7);
    return rows;
}
const std::vector<Row>& RealRows()
{
    static const std::vector<Row> rows = LoadTable("parse_real_cases.tsv", 5);
    return rows;
}
const std::vector<Row>& IntegerRows()
{
    static const std::vector<Row> rows = LoadTable("parse_integer_cases.tsv", 3);
    return rows;
}

void ExpectWellFormed(const std::vector<Row>& rows)
{
    EXPECT_FALSE(rows.empty()) << "table missing under " << PITWISE_TEST_DATA;
    for (const Row& row : rows)
        EXPECT_FALSE(row.fields.empty()) << "malformed line " << row.line;
}

TEST(NumberTextTables, LoadWellFormed)
{
    ExpectWellFormed(FormatRows());
    ExpectWellFormed(RealRows());
    ExpectWellFormed(IntegerRows());
}

class DotMarkTable : public ::testing::TestWithParam<Row> {};

// bits, decimal, precision, decimals, text, category, flags
class FormatFixedTable : public DotMarkTable {};

TEST_P(FormatFixedTable, WritesTheExpectedText)
{
    const Row& row = GetParam();
    ASSERT_FALSE(row.fields.empty());
    const long double value = FromBits(row.fields[0]);
    const int precision = std::stoi(row.fields[2]);
    const int decimals = std::stoi(row.fields[3]);
    EXPECT_EQ(calc::FormatFixed(value, precision, decimals), row.fields[4])
        << row.fields[1] << " with (" << precision << ", " << decimals << ") [" << row.fields[6]
        << "]";
}

INSTANTIATE_TEST_SUITE_P(Golden, FormatFixedTable, ::testing::ValuesIn(FormatRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& row = info.param;
                             if (row.fields.empty())
                                 return "L" + std::to_string(row.line);
                             return "L" + std::to_string(row.line) + "_"
                                    + NamePart(row.fields[5], 24) + "_"
                                    + NamePart(row.fields[1], 16) + "_p" + row.fields[2] + "_d"
                                    + row.fields[3];
                         });

// text, OK or ERR, bits or message, decimal, flags
class ParseRealTable : public DotMarkTable {};

TEST_P(ParseRealTable, ReadsTheValueOrRejects)
{
    const Row& row = GetParam();
    ASSERT_FALSE(row.fields.empty());
    const std::string text = Unescape(row.fields[0]);
    if (row.fields[1] == "OK") {
        long double value = 0;
        ASSERT_NO_THROW(value = calc::ParseReal(text)) << "[" << row.fields[4] << "]";
        EXPECT_EQ(ToBits(value), row.fields[2]) << row.fields[3] << " [" << row.fields[4] << "]";
    } else {
        try {
            const long double value = calc::ParseReal(text);
            ADD_FAILURE() << "read as " << ToBits(value) << " [" << row.fields[4] << "]";
        } catch (const calc::ConversionError& error) {
            EXPECT_EQ(error.what(), Unescape(row.fields[2]));
        }
    }
}

std::string ParserRowName(const ::testing::TestParamInfo<Row>& info)
{
    const Row& row = info.param;
    if (row.fields.empty())
        return "L" + std::to_string(row.line);
    return "L" + std::to_string(row.line) + "_" + NamePart(row.fields[0], 32);
}

INSTANTIATE_TEST_SUITE_P(Golden, ParseRealTable, ::testing::ValuesIn(RealRows()), ParserRowName);

// text, OK or ERR, value or message
class ParseIntegerTable : public ::testing::TestWithParam<Row> {};

TEST_P(ParseIntegerTable, ReadsTheValueOrRejects)
{
    const Row& row = GetParam();
    ASSERT_FALSE(row.fields.empty());
    const std::string text = Unescape(row.fields[0]);
    if (row.fields[1] == "OK") {
        std::int32_t value = 0;
        ASSERT_NO_THROW(value = calc::ParseInteger(text));
        EXPECT_EQ(value, std::stol(row.fields[2]));
    } else {
        try {
            const std::int32_t value = calc::ParseInteger(text);
            ADD_FAILURE() << "read as " << value;
        } catch (const calc::ConversionError& error) {
            EXPECT_EQ(error.what(), Unescape(row.fields[2]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, ParseIntegerTable, ::testing::ValuesIn(IntegerRows()),
                         ParserRowName);

}  // namespace
