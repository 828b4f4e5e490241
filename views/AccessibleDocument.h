#pragma once

#include "model/HtmlBlocks.h"

#include <wx/html/htmlwin.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

class wxFocusEvent;
class wxKeyEvent;
typedef struct _AtkObject AtkObject;

/// Makes an HTML page walkable by a screen reader and by keys: the page reads as a document
/// of blocks (headings, paragraphs, links), one of them current. Up and Down go from block to
/// block, H and Shift+H from heading to heading, K and Shift+K from link to link, Home and End
/// to the first and the last; Enter follows the current link. The block reached is scrolled
/// into view and read. The page draws its text itself, so without this a reader finds one
/// panel with the whole page as its description.
class AccessibleDocument
{
public:
    explicit AccessibleDocument(wxHtmlWindow& page);
    ~AccessibleDocument();
    AccessibleDocument(const AccessibleDocument&) = delete;
    AccessibleDocument& operator=(const AccessibleDocument&) = delete;

    /// The page now shown: its blocks, and its title as the document's name. The first block
    /// becomes current.
    void Show(const std::vector<HtmlBlock>& blocks, const wxString& title);
    /// Index of the current block; -1 on an empty page.
    int Current() const;
    /// Called with the link's target when Enter is pressed on a link.
    std::function<void(const wxString& href)> followLink;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    /// Makes block `index` current, scrolls to it and tells a reader.
    void MoveTo(int index);
    /// The next block from the current one in `step`'s direction for which `wanted` holds.
    int Find(int step, const std::function<bool(const HtmlBlock&)>& wanted) const;
    void ScrollTo(int index);

    /// The window may go first, with its frame.
    wxWeakRef<wxHtmlWindow> page;
    std::vector<HtmlBlock> blocks;
    AtkObject* document;
};
