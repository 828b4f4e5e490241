#pragma once

#include <wx/string.h>

/// The comma-separated fields of a workout or plan text, read in order as the toolkit's
/// tokenizer reads them, several times faster: empty fields between commas count, trailing
/// commas end the text (a text of commas only is one empty field), and a field asked for
/// past the end is empty.
class CommaFields
{
public:
    explicit CommaFields(const wxString& source) : text(source)
    {
        const size_t last = text.find_last_not_of(wxS(','));
        end = last == wxString::npos ? 0 : last + 1;
    }

    bool HasMore() const { return position < end || (position == 0 && !text.empty()); }

    wxString Next()
    {
        if (!HasMore())
            return wxString();
        size_t comma = text.find(wxS(','), position);
        if (comma == wxString::npos)
            comma = text.length();
        const size_t start = position;
        position = comma + 1;
        return text.substr(start, comma - start);
    }

private:
    const wxString text;
    size_t end = 0;
    size_t position = 0;
};
