#pragma once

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

private:
    /// Names the window's buttons, tree and page for a screen reader.
    void MakeReadable();

    std::unique_ptr<wxHtmlHelpController> controller;
    wxString readablePage;
    wxHtmlHelpWindow* window = nullptr;
    bool bookLoaded = false;
};
