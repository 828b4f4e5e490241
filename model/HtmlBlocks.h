#pragma once

#include <wx/string.h>

#include <vector>

/// A page of the help book as a screen reader walks it: its headings, paragraphs and links
/// in reading order, each with its text on one line.
struct HtmlBlock
{
    enum class Kind
    {
        Heading,
        Paragraph,
        Link
    };
    Kind kind = Kind::Paragraph;
    /// 1 to 6 for a heading, 0 otherwise.
    int level = 0;
    wxString text;
    /// Where a link leads, as written in the page.
    wxString href;

    bool operator==(const HtmlBlock& other) const
    {
        return kind == other.kind && level == other.level && text == other.text &&
               href == other.href;
    }
};

/// The blocks of an HTML page: a heading or a paragraph-like element (a paragraph, a list
/// item, a table cell, preformatted text, a definition) with its text, whitespace folded,
/// followed by the links inside it. Empty elements give nothing; scripts and styles are not
/// text.
std::vector<HtmlBlock> HtmlBlocks(const std::string& html);
