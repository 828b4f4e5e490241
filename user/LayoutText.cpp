/*
 * Decides from its text alone whether a stored window layout has the form the docking manager
 * accepts. IsReadableLayout takes off the prefix, splits the rest at "|" and hands each piece to
 * the dock-size or the pane check. The first piece refused refuses the whole text, and no layout
 * is built from it.
 */
#include "user/LayoutText.h"

#include <wx/tokenzr.h>

#include <set>

namespace
{
bool IsWholeNumber(const wxString& text)
{
    long value = 0;
    return !text.empty() && text.ToLong(&value, 10);
}

bool IsReadablePane(const wxString& entry)
{
    // Fields the docking manager knows; any other makes it fail an assertion.
    static const std::set<wxString> numeric = {
        "state", "dir",  "layer", "row",  "pos",    "prop",   "bestw",  "besth",
        "minw",  "minh", "maxw",  "maxh", "floatx", "floaty", "floatw", "floath"};
    bool named = false;
    // This mode skips empty fields, so a ";" at the end or a doubled one is no error.
    wxStringTokenizer fields(entry, ";", wxTOKEN_STRTOK);
    while (fields.HasMoreTokens())
    {
        const wxString field = fields.GetNextToken();
        const wxString key = field.BeforeFirst('=');
        const wxString value = field.AfterFirst('=');
        if (!field.Contains("="))
            return false;
        if (key == "name")
            named = !value.empty();
        else if (key == "caption")
            continue;
        else if (numeric.count(key) == 0 || !IsWholeNumber(value))
            return false;
    }
    return named;
}

bool IsReadableDockSize(const wxString& entry)
{
    // dock_size(direction,layer,row)=size
    wxString inside;
    if (!entry.StartsWith("dock_size(", &inside))
        return false;
    const wxString numbers = inside.BeforeFirst(')');
    const wxString size = inside.AfterFirst(')');
    if (!size.StartsWith("=") || !IsWholeNumber(size.Mid(1)))
        return false;
    // Empty parts are returned here, so "5,,0" fails on its middle part instead of passing as two
    // numbers.
    wxStringTokenizer parts(numbers, ",", wxTOKEN_RET_EMPTY_ALL);
    int count = 0;
    while (parts.HasMoreTokens())
    {
        if (!IsWholeNumber(parts.GetNextToken()))
            return false;
        ++count;
    }
    return count == 3;
}
} // namespace

bool IsReadableLayout(const wxString& text)
{
    wxString rest;
    if (!text.StartsWith("layout2|", &rest))
        return false;
    // Captions carry their delimiters escaped.
    rest.Replace("\\|", "_");
    // Only this copy changes: a caption "a\|b" becomes "a_b", so the split below cannot cut it in
    // two.
    rest.Replace("\\;", "_");
    wxStringTokenizer entries(rest, "|", wxTOKEN_RET_EMPTY_ALL);
    while (entries.HasMoreTokens())
    {
        const wxString entry = entries.GetNextToken();
        // The "|" that ends the last entry leaves an empty piece behind it.
        if (entry.empty())
            continue;
        if (entry.StartsWith("dock_size("))
        {
            if (!IsReadableDockSize(entry))
                return false;
        }
        else if (!IsReadablePane(entry))
            return false;
    }
    return true;
}
