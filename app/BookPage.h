#pragma once

#include "user/SettingsFile.h"

#include "views/DeferredPane.h"

/// The book pane: the shop page named by the store key "BookPage", or, when none is set,
/// a small built-in page about the book, so nothing is fetched by default. The web engine
/// starts only when the pane is first on screen: most layouts never show it.
class BookPane : public DeferredPane
{
public:
    BookPane(wxWindow* parent, const wxString& address);

    /// Creates the page's view now if it does not exist yet.
    void ShowPage() { GetContent(); }
    /// The web view or, without a web engine, the plain page; null until shown.
    wxWindow* GetPageView() const { return MadeContent(); }
};

/// The book pane for the address stored in the settings.
BookPane* CreateBookPage(wxWindow* parent, const SettingsFile& settings);
