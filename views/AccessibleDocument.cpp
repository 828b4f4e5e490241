/*
 * Builds a small ATK tree for an HTML window: one document object standing for the window's
 * widget, with a child object for each block. Show fills the tree and picks the first block; after
 * that, key presses go through Find to MoveTo, which changes the current index, notifies ATK and
 * scrolls. ATK's questions arrive through the callbacks set in the class_init functions and are
 * answered from DocumentContents, which the C++ class and the GObject types share. A block is
 * known by its index, the same there as in the class's own list, so both must be refilled
 * together.
 */
#include "views/AccessibleDocument.h"

#include "views/OwnAccessible.h"

#include <wx/html/htmlcell.h>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <string>

// GLib's type macros cast the C way.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace
{
// The vectors run in parallel: entry i of each describes block i. The block callbacks index them
// without a range check, so they must be filled and cleared together.
struct DocumentContents
{
    std::vector<std::string> texts;
    std::vector<AtkRole> roles;
    std::vector<int> levels;
    // One reference is held on each entry and given up in DropBlocks.
    std::vector<AtkObject*> blocks;
    int current = -1;
};
} // namespace

extern "C"
{
    // The page: the window's own accessible object, so it has the window's place in the tree,
    // its focus and its extents; its children are the blocks.
    typedef struct
    {
        // Has to stay first: GObject treats a pointer to the instance as a pointer to its parent
        // type.
        GtkWidgetAccessible parent;
        DocumentContents* contents;
    } StrivoraDocument;

    typedef struct
    {
        GtkWidgetAccessibleClass parent;
    } StrivoraDocumentClass;

    // A block: its text lives in the document; a block of a page no longer shown reads as
    // defunct.
    typedef struct
    {
        AtkObject parent;
        // Not a counted reference: the document already holds its blocks, and counting back would
        // keep both alive. Null marks the block as defunct.
        StrivoraDocument* document;
        int index;
    } StrivoraBlock;

    typedef struct
    {
        AtkObjectClass parent;
    } StrivoraBlockClass;

    // Each macro makes the get_type function and the parent_class pointer, and declares the init
    // and class_init functions defined further down.
    G_DEFINE_TYPE(StrivoraBlock, strivora_block, ATK_TYPE_OBJECT)
    G_DEFINE_TYPE(StrivoraDocument, strivora_document, GTK_TYPE_WIDGET_ACCESSIBLE)
}

namespace
{
// The cast checks nothing at run time, so the object must really be a StrivoraBlock.
StrivoraBlock* AsBlock(AtkObject* object)
{
    return reinterpret_cast<StrivoraBlock*>(object);
}

StrivoraDocument* AsDocument(AtkObject* object)
{
    return reinterpret_cast<StrivoraDocument*>(object);
}

bool DocumentHasFocus(StrivoraDocument* document)
{
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(document));
    return widget && gtk_widget_has_focus(widget);
}

AtkRole RoleOf(HtmlBlock::Kind kind)
{
    switch (kind)
    {
    case HtmlBlock::Kind::Heading:
        return ATK_ROLE_HEADING;
    case HtmlBlock::Kind::Link:
        return ATK_ROLE_LINK;
    case HtmlBlock::Kind::Paragraph:
        // Leads to the return below, which also gives a value not listed here the paragraph role.
        break;
    }
    return ATK_ROLE_PARAGRAPH;
}

// A reader may still hold a block, so it is cut off from the document before our reference is
// released. A survivor then answers as defunct instead of indexing contents that have been
// replaced.
void DropBlocks(DocumentContents& contents)
{
    for (AtkObject* block : contents.blocks)
    {
        AsBlock(block)->document = nullptr;
        g_object_unref(block);
    }
    contents.blocks.clear();
}
} // namespace

extern "C"
{
    // The pointer returned belongs to the string in texts and lasts only until that vector is
    // cleared or the document is finalized.
    static const gchar* strivora_block_get_name(AtkObject* object)
    {
        StrivoraBlock* block = AsBlock(object);
        return block->document
                   ? block->document->contents->texts[static_cast<size_t>(block->index)].c_str()
                   : "";
    }

    static AtkObject* strivora_block_get_parent(AtkObject* object)
    {
        StrivoraBlock* block = AsBlock(object);
        return block->document ? ATK_OBJECT(block->document) : nullptr;
    }

    static gint strivora_block_get_index_in_parent(AtkObject* object)
    {
        StrivoraBlock* block = AsBlock(object);
        return block->document ? block->index : -1;
    }

    // A block of level 2 gives the single pair "level" = "2"; a defunct block, or a level of 0 or
    // less, gives no set.
    static AtkAttributeSet* strivora_block_get_attributes(AtkObject* object)
    {
        StrivoraBlock* block = AsBlock(object);
        if (!block->document)
            return nullptr;
        const int level = block->document->contents->levels[static_cast<size_t>(block->index)];
        if (level <= 0)
            return nullptr;
        // The caller frees the set together with its name and value, so both are allocated copies
        // and not literals.
        auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
        attribute->name = g_strdup("level");
        attribute->value = g_strdup_printf("%d", level);
        return g_slist_append(nullptr, attribute);
    }

    static AtkStateSet* strivora_block_ref_state_set(AtkObject* object)
    {
        AtkStateSet* states = atk_state_set_new();
        StrivoraBlock* block = AsBlock(object);
        if (!block->document)
        {
            atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
            return states;
        }
        for (AtkStateType state : {ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ENABLED,
                                   ATK_STATE_SENSITIVE, ATK_STATE_FOCUSABLE,
                                   ATK_STATE_SELECTABLE, ATK_STATE_MULTI_LINE})
            atk_state_set_add_state(states, state);
        if (block->document->contents->roles[static_cast<size_t>(block->index)] == ATK_ROLE_LINK)
            atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        // Selected follows the current index alone; focused also needs the window's focus, so a
        // block can stay selected while the focus is elsewhere.
        if (block->document->contents->current == block->index)
        {
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
            if (DocumentHasFocus(block->document))
                atk_state_set_add_state(states, ATK_STATE_FOCUSED);
        }
        return states;
    }

    static void strivora_block_class_init(StrivoraBlockClass* klass)
    {
        AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
        object->get_name = strivora_block_get_name;
        object->get_parent = strivora_block_get_parent;
        object->get_index_in_parent = strivora_block_get_index_in_parent;
        object->get_attributes = strivora_block_get_attributes;
        object->ref_state_set = strivora_block_ref_state_set;
    }

    // Detached until Show sets both fields.
    static void strivora_block_init(StrivoraBlock* block)
    {
        block->document = nullptr;
        block->index = -1;
    }

    static gint strivora_document_get_n_children(AtkObject* object)
    {
        return static_cast<gint>(AsDocument(object)->contents->blocks.size());
    }

    // The caller gets a reference of its own and must release it; an index outside the list gives
    // null.
    static AtkObject* strivora_document_ref_child(AtkObject* object, gint index)
    {
        const DocumentContents& contents = *AsDocument(object)->contents;
        if (index < 0 || static_cast<size_t>(index) >= contents.blocks.size())
            return nullptr;
        return ATK_OBJECT(g_object_ref(contents.blocks[static_cast<size_t>(index)]));
    }

    static AtkStateSet* strivora_document_ref_state_set(AtkObject* object)
    {
        AtkStateSet* states =
            ATK_OBJECT_CLASS(strivora_document_parent_class)->ref_state_set(object);
        // The blocks say which of them is current.
        atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
        return states;
    }

    // The blocks are detached while the contents still exist, then the contents go; the parent
    // class cleans up its own part last.
    static void strivora_document_finalize(GObject* object)
    {
        DocumentContents* contents = AsDocument(ATK_OBJECT(object))->contents;
        DropBlocks(*contents);
        delete contents;
        G_OBJECT_CLASS(strivora_document_parent_class)->finalize(object);
    }

    static void strivora_document_class_init(StrivoraDocumentClass* klass)
    {
        AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
        object->get_n_children = strivora_document_get_n_children;
        object->ref_child = strivora_document_ref_child;
        object->ref_state_set = strivora_document_ref_state_set;
        G_OBJECT_CLASS(klass)->finalize = strivora_document_finalize;
    }

    static void strivora_document_init(StrivoraDocument* document)
    {
        // GLib allocates the instance as plain memory and runs no C++ constructors, so the vectors
        // live in a separate object made with new.
        document->contents = new DocumentContents;
    }
}

AccessibleDocument::AccessibleDocument(wxHtmlWindow& shown) : page(&shown), document(nullptr)
{
    // The inner window takes the focus and the keys.
    GtkWidget* widget = shown.m_wxwindow ? shown.m_wxwindow : shown.GetHandle();
    // The reference made here is the class's own, released in the destructor.
    document = ATK_OBJECT(g_object_new(strivora_document_get_type(), "widget", widget, nullptr));
    atk_object_initialize(document, widget);
    atk_object_set_role(document, ATK_ROLE_DOCUMENT_TEXT);
    AnswerWith(widget, document);
    shown.Bind(wxEVT_KEY_DOWN, &AccessibleDocument::OnKeyDown, this);
    shown.Bind(wxEVT_SET_FOCUS, &AccessibleDocument::OnFocus, this);
}

AccessibleDocument::~AccessibleDocument()
{
    // A destroyed window has cleared the weak reference and its bindings are gone with it; one
    // still alive must stop calling this object.
    if (page)
    {
        page->Unbind(wxEVT_KEY_DOWN, &AccessibleDocument::OnKeyDown, this);
        page->Unbind(wxEVT_SET_FOCUS, &AccessibleDocument::OnFocus, this);
    }
    g_object_unref(document);
}

void AccessibleDocument::Show(const std::vector<HtmlBlock>& shownBlocks, const wxString& title)
{
    // Kept besides the ATK contents because Find, ScrollTo and the Enter key need the kind, the
    // wxString text and the href.
    blocks = shownBlocks;
    DocumentContents& contents = *AsDocument(document)->contents;
    DropBlocks(contents);
    contents.texts.clear();
    contents.roles.clear();
    contents.levels.clear();
    for (size_t index = 0; index < blocks.size(); ++index)
    {
        const HtmlBlock& block = blocks[index];
        // ATK strings are UTF-8; the bytes are copied before the temporary buffer goes.
        contents.texts.emplace_back(block.text.utf8_str().data());
        contents.roles.push_back(RoleOf(block.kind));
        contents.levels.push_back(block.level);
        auto* child = reinterpret_cast<StrivoraBlock*>(
            g_object_new(strivora_block_get_type(), nullptr));
        child->document = AsDocument(document);
        child->index = static_cast<int>(index);
        atk_object_set_role(ATK_OBJECT(child), RoleOf(block.kind));
        contents.blocks.push_back(ATK_OBJECT(child));
    }
    // Must be reset before MoveTo, which would otherwise take the old index for a block of the new
    // page and report it as deselected.
    contents.current = -1;
    atk_object_set_name(document, title.utf8_str());
    // Sent once for the whole page, after the vectors are full, so a listener that asks for
    // children at once finds them.
    g_signal_emit_by_name(document, "children-changed::add", 0, nullptr);
    if (!blocks.empty())
        MoveTo(0);
}

int AccessibleDocument::Current() const
{
    return AsDocument(document)->contents->current;
}

int AccessibleDocument::Find(int step, const std::function<bool(const HtmlBlock&)>& wanted) const
{
    const int count = static_cast<int>(blocks.size());
    // Starts one step past the current block and does not wrap. With heading, paragraph, link,
    // heading and current 1, a search for headings gives 3 for step 1 and 0 for step -1.
    for (int index = Current() + step; index >= 0 && index < count; index += step)
        if (wanted(blocks[static_cast<size_t>(index)]))
            return index;
    return -1;
}

void AccessibleDocument::MoveTo(int index)
{
    DocumentContents& contents = *AsDocument(document)->contents;
    if (index < 0 || static_cast<size_t>(index) >= contents.blocks.size())
        return;
    const bool focused = DocumentHasFocus(AsDocument(document));
    // Moving to the block that is already current reports no loss of selection, only the notices
    // below.
    if (contents.current >= 0 && contents.current != index)
    {
        AtkObject* previous = contents.blocks[static_cast<size_t>(contents.current)];
        atk_object_notify_state_change(previous, ATK_STATE_SELECTED, FALSE);
        atk_object_notify_state_change(previous, ATK_STATE_FOCUSED, FALSE);
    }
    // Set before the new block's notices, so a listener asking for its states in reply sees it as
    // selected.
    contents.current = index;
    AtkObject* block = contents.blocks[static_cast<size_t>(index)];
    atk_object_notify_state_change(block, ATK_STATE_SELECTED, TRUE);
    // Without the window's focus only the selection is reported; OnFocus sends these two once the
    // focus arrives.
    if (focused)
    {
        atk_object_notify_state_change(block, ATK_STATE_FOCUSED, TRUE);
        g_signal_emit_by_name(document, "active-descendant-changed", block);
    }
    ScrollTo(index);
}

void AccessibleDocument::ScrollTo(int index)
{
    // The block's first word, found among the page's words in order after those of the
    // blocks before it.
    const wxHtmlContainerCell* root = page ? page->GetInternalRepresentation() : nullptr;
    if (!root)
        return;
    // Each entry pairs a cell's text with its vertical position in the page, in pixels.
    std::vector<std::pair<wxString, int>> words;
    for (wxHtmlTerminalCellsInterator cell(root, nullptr); cell; ++cell)
        words.emplace_back(cell->ConvertToText(nullptr), cell->GetAbsPos().y);
    size_t from = 0;
    for (int before = 0; before <= index; ++before)
    {
        const HtmlBlock& block = blocks[static_cast<size_t>(before)];
        // Earlier links are passed over and do not move the search position; only the target
        // itself may be a link.
        if (block.kind == HtmlBlock::Kind::Link && before != index)
            continue;
        const wxString first = block.text.BeforeFirst(' ');
        size_t found = from;
        while (found < words.size() && words[found].first != first)
            ++found;
        // A first word that is not found leaves the search position as it was; if it is the
        // target's, the page does not scroll.
        if (found == words.size())
            continue;
        if (before == index)
        {
            int unitX = 1;
            int unitY = 1;
            page->GetScrollPixelsPerUnit(&unitX, &unitY);
            int viewX = 0;
            int viewY = 0;
            page->GetViewStart(&viewX, &viewY);
            const int top = words[found].second;
            const int height = page->GetClientSize().y;
            // The view start counts scroll units, the positions pixels. With a unit of 10, a view
            // start of 20 and a height of 400, a word from 200 to 500 stays put; one at 700
            // scrolls to unit 60, a quarter of the height above it. The -1 leaves the horizontal
            // position alone.
            if (unitY > 0 && (top < viewY * unitY || top > viewY * unitY + height * 3 / 4))
                page->Scroll(-1, std::max(0, top - height / 4) / unitY);
            return;
        }
        from = found + 1;
    }
}

void AccessibleDocument::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    DocumentContents& contents = *AsDocument(document)->contents;
    if (contents.current < 0 || static_cast<size_t>(contents.current) >= contents.blocks.size())
        return;
    // Once the window has the focus, the block read is the current one.
    AtkObject* block = contents.blocks[static_cast<size_t>(contents.current)];
    // Runs after the focus event has been handled. The current block can change before then, so
    // the captured pointer, which holds no reference, is compared first and the notice dropped if
    // it differs.
    page->CallAfter(
        [this, block]
        {
            DocumentContents& now = *AsDocument(document)->contents;
            if (now.current < 0 || now.blocks[static_cast<size_t>(now.current)] != block)
                return;
            atk_object_notify_state_change(block, ATK_STATE_FOCUSED, TRUE);
            g_signal_emit_by_name(document, "active-descendant-changed", block);
        });
}

void AccessibleDocument::OnKeyDown(wxKeyEvent& event)
{
    // Skipped keys go on to the window's usual handling; the ones handled below do not, so the
    // arrows move by block instead of scrolling.
    if (event.ControlDown() || event.AltDown() || blocks.empty())
    {
        event.Skip();
        return;
    }
    // The key code is 'H' or 'K' with or without Shift, so the direction has to be read
    // separately.
    const bool back = event.ShiftDown();
    auto isHeading = [](const HtmlBlock& block) { return block.kind == HtmlBlock::Kind::Heading; };
    auto isLink = [](const HtmlBlock& block) { return block.kind == HtmlBlock::Kind::Link; };
    auto any = [](const HtmlBlock&) { return true; };
    int target = -1;
    switch (event.GetKeyCode())
    {
    case WXK_DOWN:
        target = Find(1, any);
        break;
    case WXK_UP:
        target = Find(-1, any);
        break;
    case WXK_HOME:
        target = 0;
        break;
    case WXK_END:
        target = static_cast<int>(blocks.size()) - 1;
        break;
    case 'H':
        target = Find(back ? -1 : 1, isHeading);
        break;
    case 'K':
        target = Find(back ? -1 : 1, isLink);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter on a block that is not a link, or with no followLink set, is passed on.
        if (Current() >= 0 && isLink(blocks[static_cast<size_t>(Current())]) && followLink)
        {
            followLink(blocks[static_cast<size_t>(Current())].href);
            return;
        }
        event.Skip();
        return;
    default:
        // Page Up and Down scroll, Tab leaves.
        event.Skip();
        return;
    }
    // Find gives -1 when nothing lies that way: the current block stays and the bell says so.
    if (target >= 0)
        MoveTo(target);
    else
        wxBell();
}
