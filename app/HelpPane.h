#pragma once

#include "views/AccessibleDocument.h"

#include <wx/html/helpctrl.h>

#include <memory>

class wxConfigBase;
class wxHtmlHelpWindow;

/// The help book in a docked pane: the toolkit's help window and its controller. The book is
/// read the first time the pane is on screen, or when the Help command asks for it.
class HelpPane
{
public:
    HelpPane() = default;
    HelpPane(const HelpPane&) = delete;
    HelpPane& operator=(const HelpPane&) = delete;

    /// Makes the help window in `parent`; it keeps its own settings in `config`.
    wxHtmlHelpWindow* Create(wxWindow* parent, wxConfigBase& config);
    /// Reads the book into the window, once.
    void LoadBook();
    /// Gives the window's pages their sizes before GTK first shows them.
    void FitPages();
    /// Forgets the window (gone with its frame) and the controller.
    void Reset();
    /// The page, with the focus, as F1 shows it; false without a window.
    bool FocusPage();
    /// The page as a screen reader walks it; null before the window is made.
    AccessibleDocument* GetDocument() { return document.get(); }

private:
    /// Names the window's buttons, tree and page for a screen reader.
    void MakeReadable();

    /// Tab and Shift+Tab go round the page and the navigation's controls.
    void KeepTabInside();
    /// The blocks of the page just opened, for the page's reader.
    void ReadOpenedPage();

    std::unique_ptr<wxHtmlHelpController> controller;
    std::unique_ptr<AccessibleDocument> document;
    wxString readablePage;
    wxHtmlHelpWindow* window = nullptr;
    bool bookLoaded = false;
};
