#include "app/HelpPane.h"

#include "app/HelpBook.h"
#include "user/SettingsFile.h"
#include "views/Accessibility.h"

#include <wx/translation.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <functional>
#include <vector>

wxHtmlHelpWindow* HelpPane::Create(wxWindow* parent, wxConfigBase& config)
{
    controller = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE | wxHF_FLAT_TOOLBAR,
                                                        wxGetTopLevelParent(parent));
    window = new wxHtmlHelpWindow;
    window->UseConfig(&config, SettingsFile::HelpGroup());
    controller->SetHelpWindow(window);
    window->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxTAB_TRAVERSAL | wxNO_BORDER, wxHF_DEFAULT_STYLE);
    // Reading the book is left to the first time the pane is on screen: most layouts never
    // show it, and a start should not pay for it.
    bookLoaded = false;
    auto loadWhenShown = [this](wxEvent& event)
    {
        if (!bookLoaded && window && window->IsShownOnScreen())
            window->CallAfter([this] { LoadBook(); });
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, loadWhenShown);
    window->Bind(wxEVT_SIZE, loadWhenShown);
    MakeReadable();
    return window;
}

void HelpPane::MakeReadable()
{
    Accessibility::NameIconButtons(*window);
    // The fields and lists of the Index and Search pages have no labels of their own: each
    // is named after its page.
    std::function<void(wxWindow&, const wxString&)> nameAfterPage =
        [&nameAfterPage](wxWindow& part, const wxString& page)
    {
        if (part.AcceptsFocusFromKeyboard() && Accessibility::GetName(part).empty())
            Accessibility::SetName(part, page);
        for (wxWindow* child : part.GetChildren())
            nameAfterPage(*child, page);
    };
    std::function<void(wxWindow&)> findPages = [&](wxWindow& part)
    {
        if (auto* pages = dynamic_cast<wxNotebook*>(&part))
        {
            for (size_t page = 0; page < pages->GetPageCount(); ++page)
                nameAfterPage(*pages->GetPage(page), pages->GetPageText(page));
            return;
        }
        for (wxWindow* child : part.GetChildren())
            findPages(*child);
    };
    findPages(*window);
    wxTreeCtrl* tree = window->GetTreeCtrl();
    Accessibility::SetRole(*tree, Accessibility::Role::Tree);
    Accessibility::SetName(*tree, _("Help contents"));
    // The tree is drawn by the toolkit: its name says which entry is selected.
    tree->Bind(wxEVT_TREE_SEL_CHANGED,
               [tree](wxTreeEvent& event)
               {
                   const wxTreeItemId item = tree->GetSelection();
                   Accessibility::SetName(*tree, item.IsOk()
                                                     ? wxString::Format(_("Help contents: %s"),
                                                                        tree->GetItemText(item))
                                                     : _("Help contents"));
                   event.Skip();
               });
    KeepTabInside();
    // So is the page: a document of headings, paragraphs and links, renewed when another
    // page is painted.
    wxHtmlWindow* page = window->GetHtmlWindow();
    Accessibility::SetName(*page->GetParent(), _("Help page"));
    document = std::make_unique<AccessibleDocument>(*page);
    // The page resolves a link against itself, inside the book's archive, as a click does.
    document->followLink = [page](const wxString& href) { page->LoadPage(href); };
    page->Bind(wxEVT_PAINT,
               [this, page](wxPaintEvent& event)
               {
                   if (page->GetOpenedPage() != readablePage)
                   {
                       readablePage = page->GetOpenedPage();
                       ReadOpenedPage();
                   }
                   event.Skip();
               });
}

namespace
{
void CollectFocusable(wxWindow& root, std::vector<wxWindow*>& found)
{
    if (!root.IsShown() || !root.IsEnabled())
        return;
    if (root.AcceptsFocusFromKeyboard() && root.GetChildren().empty())
    {
        found.push_back(&root);
        return;
    }
    for (wxWindow* child : root.GetChildren())
        CollectFocusable(*child, found);
    if (found.empty() && root.AcceptsFocusFromKeyboard())
        found.push_back(&root);
}

bool Inside(wxWindow* window, wxWindow* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}
} // namespace

void HelpPane::KeepTabInside()
{
    // The help window is a plain window, which does not pass Tab on between its parts: the
    // focus stuck on it. Tab goes round the page, the tabs (Contents, Index, Search) and the
    // controls of the tab shown.
    auto onKey = [this](wxKeyEvent& event)
    {
        if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown() || !window)
        {
            event.Skip();
            return;
        }
        wxNotebook* tabs = nullptr;
        std::function<void(wxWindow&)> findTabs = [&](wxWindow& part)
        {
            if (auto* notebook = dynamic_cast<wxNotebook*>(&part))
                tabs = notebook;
            for (wxWindow* child : part.GetChildren())
                if (!tabs)
                    findTabs(*child);
        };
        findTabs(*window);
        std::vector<wxWindow*> ring{window->GetHtmlWindow()};
        if (tabs && tabs->IsShown())
        {
            ring.push_back(tabs);
            if (wxWindow* shownTab = tabs->GetCurrentPage())
                CollectFocusable(*shownTab, ring);
        }
        const int count = static_cast<int>(ring.size());
        int current = 0;
        wxWindow* focus = wxWindow::FindFocus();
        for (int index = count - 1; index >= 0; --index)
            if (Inside(focus, ring[static_cast<size_t>(index)]))
            {
                current = index;
                break;
            }
        const int step = event.ShiftDown() ? -1 : 1;
        ring[static_cast<size_t>(((current + step) % count + count) % count)]->SetFocusFromKbd();
    };
    std::function<void(wxWindow&)> bindAll = [&](wxWindow& part)
    {
        part.Bind(wxEVT_KEY_DOWN, onKey);
        for (wxWindow* child : part.GetChildren())
            bindAll(*child);
    };
    bindAll(*window);
}

void HelpPane::ReadOpenedPage()
{
    wxHtmlWindow* page = window ? window->GetHtmlWindow() : nullptr;
    if (!page || !document)
        return;
    std::string html;
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(files.OpenFile(page->GetOpenedPage()));
    if (wxInputStream* stream = file ? file->GetStream() : nullptr)
    {
        // The book is ours and small; a page of more than a megabyte is not one of its pages.
        constexpr size_t Limit = 1 << 20;
        char buffer[4096];
        while (html.size() < Limit && !stream->Eof())
        {
            stream->Read(buffer, sizeof buffer);
            if (stream->LastRead() == 0)
                break;
            html.append(buffer, stream->LastRead());
        }
    }
    document->Show(HtmlBlocks(html), page->GetOpenedPageTitle());
}

bool HelpPane::FocusPage()
{
    if (!window)
        return false;
    window->GetHtmlWindow()->SetFocusFromKbd();
    return true;
}

void HelpPane::Reset()
{
    document.reset();
    window = nullptr;
    controller.reset();
}

void HelpPane::LoadBook()
{
    if (bookLoaded || !controller || !window)
        return;
    bookLoaded = true;
    // A missing or unreadable book is not an error: the pane stays empty.
    const wxString book = FindHelpBook(HelpBookFolders());
    if (!book.empty())
    {
        wxLogNull noUnreadableBookMessage;
        // The book in the language of the program's texts, English where it has none.
        wxTranslations* translations = wxTranslations::Get();
        const wxString language =
            translations ? translations->GetBestTranslation("strivora", wxLANGUAGE_ENGLISH_US)
                         : wxString("en");
        const wxString opened = HelpBookIn(book, language);
        if (opened == book)
            controller->AddBook(wxFileName(book), false);
        else
            controller->AddBook(opened, false);
    }
    window->GetTreeCtrl()->ExpandAll();
    window->DisplayContents();
    FitPages();
}

namespace
{
// The width the tree needs to show every entry in full: the widest text at its depth, with
// room for the expander, the icon and the scroll bar.
int HelpTreeWidth(wxTreeCtrl& tree)
{
    int widest = 0;
    std::function<void(const wxTreeItemId&, int)> measure = [&](const wxTreeItemId& item, int depth)
    {
        if (!item.IsOk())
            return;
        widest = std::max(widest, tree.GetTextExtent(tree.GetItemText(item)).x +
                                      depth * static_cast<int>(tree.GetIndent()));
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
             child = tree.GetNextChild(item, cookie))
            measure(child, depth + 1);
    };
    measure(tree.GetRootItem(), 1);
    return widest + tree.FromDIP(80);
}
} // namespace

void HelpPane::FitPages()
{
    // The help window's notebook sizes its pages only once GTK has shown it; until then its
    // tree is 10 pixels wide, too narrow for its scroll bar, and GTK complains at the first
    // show. The pages get the notebook's size now.
    wxWindow* page = window ? window->GetTreeCtrl()->GetParent() : nullptr;
    wxWindow* notebook = page ? page->GetParent() : nullptr;
    if (!notebook)
        return;
    for (wxWindow* child : notebook->GetChildren())
    {
        child->SetSize(notebook->GetClientSize());
        child->Layout();
    }
    // The contents read in full: the sash leaves the tree the width of its longest entry.
    wxSplitterWindow* splitter = window->GetSplitterWindow();
    const int treeWidth = HelpTreeWidth(*window->GetTreeCtrl());
    if (splitter && splitter->GetSashPosition() < treeWidth)
        splitter->SetSashPosition(treeWidth);
}
