#include "app/HelpPane.h"

#include "app/HelpBook.h"
#include "user/SettingsFile.h"
#include "views/Accessibility.h"

#include <wx/translation.h>
#include <wx/filename.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <functional>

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
    // So is the page: its title is its name and its text the description, renewed when
    // another page is painted.
    wxHtmlWindow* page = window->GetHtmlWindow();
    Accessibility::SetRole(*page, Accessibility::Role::Document);
    page->Bind(wxEVT_PAINT,
               [this, page](wxPaintEvent& event)
               {
                   if (page->GetOpenedPage() != readablePage)
                   {
                       readablePage = page->GetOpenedPage();
                       Accessibility::SetName(*page, page->GetOpenedPageTitle());
                       Accessibility::SetDescription(*page, page->ToText());
                   }
                   event.Skip();
               });
}

void HelpPane::Reset()
{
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
