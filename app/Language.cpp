#include "app/Language.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

void UseRunnersLanguage()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    wxUILocale::UseDefault();
    // Both folders are found from the program's own path, never from the working folder.
    const wxString exeDir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(exeDir + "/../locale");
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(exeDir + "/../share/locale");
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    // The toolkit's own dialogs (file chooser buttons, print preview) in the same language.
    translations->AddStdCatalog();
    translations->AddCatalog("strivora");
}
