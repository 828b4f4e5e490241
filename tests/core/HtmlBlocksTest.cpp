/*
 * Feeds small HTML pages to HtmlBlocks and checks the flat list of headings, paragraphs and links
 * that comes back. Three builders write the expected list by hand, and Describe turns both lists
 * into text, so kind, level, text, target, order and count are checked in one comparison. A new
 * case is one more row of the table.
 */
#include "model/HtmlBlocks.h"

#include <gtest/gtest.h>

namespace
{
using Kind = HtmlBlock::Kind;

HtmlBlock Heading(int level, const char* text)
{
    return HtmlBlock{Kind::Heading, level, wxString::FromUTF8(text), wxString()};
}

HtmlBlock Paragraph(const char* text)
{
    return HtmlBlock{Kind::Paragraph, 0, wxString::FromUTF8(text), wxString()};
}

// The target goes through wxString's own conversion from char, which follows the locale and not
// UTF-8, so the targets in the table keep to plain ASCII.
HtmlBlock Link(const char* text, const char* href)
{
    return HtmlBlock{Kind::Link, 0, wxString::FromUTF8(text), href};
}

// One line per block, so a failed comparison shows which block differs. Heading(3, "Undo") gives
// the number of its kind, then "/3 [Undo] "; the brackets make a stray blank at either end of the
// text visible.
std::string Describe(const std::vector<HtmlBlock>& blocks)
{
    std::string text;
    for (const HtmlBlock& block : blocks)
        text += std::to_string(static_cast<int>(block.kind)) + "/" + std::to_string(block.level) +
                " [" + std::string(block.text.utf8_str()) + "] " +
                std::string(block.href.utf8_str()) + "\n";
    return text;
}
} // namespace

TEST(HtmlBlocks, ReadsAPageAsAReaderWalksIt)
{
    const struct
    {
        const char* what;
        const char* html;
        std::vector<HtmlBlock> expected;
    } cases[] = {
        {"headings keep their level, paragraphs fold their whitespace",
         "<html><head><title>T</title></head><body><h1>Moving\n a  training</h1>"
         "<p>Drag   it\tto another day.</p><h3>Undo</h3></body></html>",
         {Heading(1, "Moving a training"), Paragraph("Drag it to another day."),
          Heading(3, "Undo")}},
        {"a link is read in its paragraph and then on its own",
         "<p>See <a href=\"zones.htm#pulse\">the zones</a> first.</p>",
         {Paragraph("See the zones first."), Link("the zones", "zones.htm#pulse")}},
        {"list items and table cells are blocks; empty ones are left out",
         "<ul><li>Done</li><li> </li><li>Skipped</li></ul><table><tr><td>Zone 1</td>"
         "<td></td></tr></table>",
         {Paragraph("Done"), Paragraph("Skipped"), Paragraph("Zone 1")}},
        {"text around a nested block stays in reading order",
         "<div>Before<p>Inside</p>After</div>",
         {Paragraph("Before"), Paragraph("Inside"), Paragraph("After")}},
        {"scripts, styles and anchors without a target are no text or link",
         "<head><style>p {}</style></head><body><script>x()</script><p><a name=\"top\">Top"
         "</a></p></body>",
         {Paragraph("Top")}},
        {"a line break is a space; entities and non-Latin text survive",
         "<p>Schwelle<br>&uuml;ber 160 &amp; mehr</p>",
         {Paragraph("Schwelle über 160 & mehr")}},
        {"broken markup is read as far as it goes", "<p>Open <b>bold<p>Next",
         {Paragraph("Open bold"), Paragraph("Next")}},
        {"an empty page has nothing", "", {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Describe(HtmlBlocks(test.html)), Describe(test.expected)) << test.what;
}
