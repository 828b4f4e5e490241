#include "app/BookPage.h"

#include "app/WebViewModule.h"

#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace
{
wxString BuiltInBookPage()
{
    return wxString::Format(
        "<html><body style=\"font-family: sans-serif; margin: 16px;\">"
        "<h2>%s</h2><p>%s</p><p>%s</p><p>%s</p></body></html>",
        _("The method behind your plan"),
        _("Your training plan and its zones follow the method of the book \"Tembrel Running\" "
          "by Orvandel: most of your running is easy, in zones 1 and 2, so that the few hard "
          "sessions in zones 3 to 5 count."),
        _("The book explains why easy running builds endurance, how to find your lactate-"
          "threshold pulse and your zone paces, and what each kind of training does for you. If "
          "a training in your plan puzzles you, the book tells you why it is there."),
        _("This pane is for reading about the method beside your plan. Close it with the cross "
          "in its title bar if you do not need it; Help > Contents explains how Strivora works."));
}
/// The web view module's function, from beside the program (a build tree) or from the
/// module folder of an installation, both found from the program's own path; never from a
/// search path or the working folder, where another program could put a file.
CreateWebViewFunction LoadWebViewModule()
{
    // Opened once and never closed: the web engine's libraries it brings in register
    // classes and exit handlers with the toolkit, which must not outlive their code.
    static CreateWebViewFunction create = nullptr;
    static bool tried = false;
    if (tried)
        return create;
    tried = true;
    const wxString exeDir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    for (const wxString& dir : {exeDir, exeDir + "/" + STRIVORA_MODULE_RELATIVE_DIR})
    {
        const wxString path = dir + "/" + STRIVORA_WEB_VIEW_MODULE;
        if (!wxFileName::FileExists(path))
            continue;
        wxLogNull quiet;
        wxDynamicLibrary module;
        if (!module.Load(path, wxDL_NOW))
            continue;
        const wxDllType handle = module.Detach();
        create = reinterpret_cast<CreateWebViewFunction>(
            wxDynamicLibrary::RawGetSymbol(handle, STRIVORA_WEB_VIEW_FUNCTION));
        break;
    }
    return create;
}
} // namespace

BookPane::BookPane(wxWindow* parent, const wxString& address)
    : DeferredPane(parent,
                   [address](wxWindow* pane) -> wxWindow*
                   {
                       const wxString page = BuiltInBookPage();
                       if (CreateWebViewFunction create = LoadWebViewModule())
                           if (wxWindow* view = create(pane, &address, &page))
                               return view;
                       // Without a web engine the built-in page is shown as plain HTML.
                       auto* plain = new wxHtmlWindow(pane);
                       plain->SetPage(page);
                       return plain;
                   })
{
}

BookPane* CreateBookPage(wxWindow* parent, const SettingsFile& settings)
{
    return new BookPane(parent, settings.ReadBookPage());
}
