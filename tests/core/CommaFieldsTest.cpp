/*
 * Reads comma-separated text field by field with CommaFields and holds the result against both a
 * literal list and wxStringTokenizer. The literal lists fix the treatment of empty fields, and the
 * tokenizer shows that the two readers agree.
 */
#include "model/CommaFields.h"

#include "WxPrint.h"

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

#include <vector>

namespace
{
// Drains the reader and then asks once more, as a call past the end must give an empty string.
std::vector<wxString> Fields(const wxString& text)
{
    std::vector<wxString> fields;
    CommaFields reader(text);
    while (reader.HasMore())
        fields.push_back(reader.Next());
    EXPECT_EQ(reader.Next(), wxString()) << "past the end";
    return fields;
}

std::vector<wxString> TokenizerFields(const wxString& text)
{
    std::vector<wxString> fields;
    wxStringTokenizer reader(text, ",");
    while (reader.HasMoreTokens())
        fields.push_back(reader.GetNextToken());
    return fields;
}
} // namespace

TEST(CommaFields, ReadLikeTheToolkitsTokenizer)
{
    const std::vector<std::vector<wxString>> expected = {
        {},
        {""},
        {""},
        {"a"},
        {"a"},
        {"a", "", "b"},
        {"", "a"},
        {"", "", "a", "b c"},
        {"2", "1", "5", "2", "-1"},
        {" ", "x"},
        {"1", "B", "2X", "FR", "1", "R", "2"},
        {"", "a"},
    };
    // Each text pairs with the list at the same position in expected, so both grow together.
    // Leading and inner empty fields are kept but trailing ones are dropped: ",a" gives two
    // fields, "a,," gives one, and commas alone give a single empty field.
    const wxString texts[] = {
        "",
        ",",
        ",,,",
        "a",
        "a,,",
        "a,,b",
        ",a",
        ",,a,b c,",
        "2,1,5,2,-1",
        " ,x",
        "1,B,2X,FR,1,R,2",
        ",a,",
    };
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(Fields(texts[i]), expected[i]);
        EXPECT_EQ(Fields(texts[i]), TokenizerFields(texts[i]));
    }
}
