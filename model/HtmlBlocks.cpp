/*
 * Parses a page with libxml2 and flattens its element tree into headings, paragraphs and links.
 * One BlockReader walks the tree recursively and gathers text in the open block until a block
 * element starts or ends; Close then folds that text, stores it and puts the links found in it
 * behind it. HtmlBlocks has to call Close once more after the walk, for text still open outside
 * any block element.
 */
#include "model/HtmlBlocks.h"

#include <libxml/HTMLparser.h>

#include <memory>

namespace
{
struct DocumentFree
{
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Names are put in lower case here because the comparisons in this reader know no other spelling.
wxString Name(const xmlNode* node)
{
    return wxString::FromUTF8(reinterpret_cast<const char*>(node->name)).Lower();
}

int HeadingLevel(const wxString& name)
{
    if (name.length() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6')
        return static_cast<int>(name[1].GetValue() - '0');
    return 0;
}

bool IsBlock(const wxString& name)
{
    static const char* const blocks[] = {"p",  "li", "dt",     "dd",  "td",     "th",
                                         "pre", "caption", "blockquote", "div", "body"};
    for (const char* block : blocks)
        if (name == block)
            return true;
    return HeadingLevel(name) > 0;
}

wxString Folded(const wxString& text)
{
    wxString folded;
    bool space = false;
    for (wxUniChar c : text)
    {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0)
        {
            // A blank is noted here and written before the next visible character, so a run gives
            // one blank and those at either end vanish.
            space = !folded.empty();
            continue;
        }
        if (space)
            folded += ' ';
        space = false;
        folded += c;
    }
    return folded;
}

class BlockReader
{
public:
    std::vector<HtmlBlock> blocks;

    // Handles the node and the siblings after it; null, as for an element without children, does
    // nothing.
    void Read(const xmlNode* node)
    {
        for (; node; node = node->next)
        {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
            {
                const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(node->content));
                open.text += text;
                if (inLink)
                    linkText += text;
                continue;
            }
            if (node->type != XML_ELEMENT_NODE)
                continue;
            const wxString name = Name(node);
            if (name == "script" || name == "style" || name == "head")
                continue;
            // A line break counts as a blank, or the words on either side would run together.
            if (name == "br")
            {
                open.text += ' ';
                continue;
            }
            if (name == "a")
            {
                ReadLink(node);
                continue;
            }
            if (IsBlock(name))
            {
                // A block inside another ends the text before it; the outer one goes on after.
                Close();
                HtmlBlock outer = open;
                std::vector<HtmlBlock> outerLinks;
                outerLinks.swap(links);
                open = HtmlBlock();
                open.level = HeadingLevel(name);
                open.kind = open.level > 0 ? HtmlBlock::Kind::Heading : HtmlBlock::Kind::Paragraph;
                Read(node->children);
                Close();
                open = outer;
                // The outer block keeps its kind and level, but Close has already stored its
                // earlier text: a list item "a", holding a paragraph "b" and then "c", gives three
                // paragraphs.
                open.text.clear();
                links.swap(outerLinks);
                continue;
            }
            Read(node->children);
        }
    }

    void Close()
    {
        HtmlBlock block = open;
        block.text = Folded(block.text);
        if (!block.text.empty())
            blocks.push_back(block);
        for (HtmlBlock& link : links)
            blocks.push_back(link);
        links.clear();
        open.text.clear();
    }

private:
    void ReadLink(const xmlNode* node)
    {
        // xmlGetProp returns a copy that has to be freed here; without the attribute the target
        // stays empty.
        xmlChar* href = xmlGetProp(node, reinterpret_cast<const xmlChar*>("href"));
        const wxString target = href ? wxString::FromUTF8(reinterpret_cast<const char*>(href))
                                     : wxString();
        xmlFree(href);
        const bool outer = inLink;
        inLink = true;
        linkText.clear();
        Read(node->children);
        inLink = outer;
        HtmlBlock link;
        link.kind = HtmlBlock::Kind::Link;
        link.text = Folded(linkText);
        link.href = target;
        // An anchor without a target or without text gives no link, though any text it has stays
        // in the surrounding block.
        if (!target.empty() && !link.text.empty())
            links.push_back(link);
    }

    HtmlBlock open;
    // Links met since the last Close, held back so that they follow the text of their block.
    std::vector<HtmlBlock> links;
    bool inLink = false;
    // A link's text is gathered here as well as in the open block, so its words appear in both.
    wxString linkText;
};
} // namespace

std::vector<HtmlBlock> HtmlBlocks(const std::string& html)
{
    if (html.empty())
        return {};
    // The parser recovers from broken markup, stays quiet and does not use the network; the
    // pointer frees the tree on every return.
    const std::unique_ptr<xmlDoc, DocumentFree> document(htmlReadMemory(
        html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    if (!document)
        return {};
    BlockReader reader;
    reader.Read(xmlDocGetRootElement(document.get()));
    reader.Close();
    return reader.blocks;
}
