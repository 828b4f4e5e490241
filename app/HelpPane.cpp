#include "app/Strivora.h"

#include "app/HelpBook.h"

#include <wx/filename.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <functional>

void MyApp::CreateHelp(wxWindow* parent)
{
    helpController =
        std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE | wxHF_FLAT_TOOLBAR, frame);
    helpWindow = new wxHtmlHelpWindow;
    helpWindow->UseConfig(&store->Config(), SettingsFile::HelpGroup());
    helpController->SetHelpWindow(helpWindow);
    helpWindow->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxNO_BORDER, wxHF_DEFAULT_STYLE);
    // Reading the book is left to the first time the pane is on screen: most layouts never
    // show it, and a start should not pay for it.
    helpBookLoaded = false;
    auto loadWhenShown = [this](wxEvent& event)
    {
        if (!helpBookLoaded && helpWindow && helpWindow->IsShownOnScreen())
            CallAfter([this] { LoadHelpBook(); });
        event.Skip();
    };
    helpWindow->Bind(wxEVT_PAINT, loadWhenShown);
    helpWindow->Bind(wxEVT_SIZE, loadWhenShown);
}

void MyApp::LoadHelpBook()
{
    GetHelpController();
    if (helpBookLoaded || !helpController || !helpWindow)
        return;
    helpBookLoaded = true;
    // A missing or unreadable book is not an error: the pane stays empty.
    const wxString book = FindHelpBook(HelpBookFolders());
    if (!book.empty())
    {
        wxLogNull noUnreadableBookMessage;
        helpController->AddBook(wxFileName(book), false);
    }
    helpWindow->GetTreeCtrl()->ExpandAll();
    helpWindow->DisplayContents();
    FitHelpPages();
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

void MyApp::FitHelpPages()
{
    // The help window's notebook sizes its pages only once GTK has shown it; until then its
    // tree is 10 pixels wide, too narrow for its scroll bar, and GTK complains at the first
    // show. The pages get the notebook's size now.
    wxWindow* page = helpWindow ? helpWindow->GetTreeCtrl()->GetParent() : nullptr;
    wxWindow* notebook = page ? page->GetParent() : nullptr;
    if (!notebook)
        return;
    for (wxWindow* child : notebook->GetChildren())
    {
        child->SetSize(notebook->GetClientSize());
        child->Layout();
    }
    // The contents read in full: the sash leaves the tree the width of its longest entry.
    wxSplitterWindow* splitter = helpWindow->GetSplitterWindow();
    const int treeWidth = HelpTreeWidth(*helpWindow->GetTreeCtrl());
    if (splitter && splitter->GetSashPosition() < treeWidth)
        splitter->SetSashPosition(treeWidth);
}
