#include "app/Language.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include <cstdlib>
#include <cstring>

namespace
{
// True when the messages locale is the C one (the first of LC_ALL, LC_MESSAGES and LANG that
// is set, as the C library resolves it) and no LANGUAGE list asks for another: the texts
// are then the program's own, and looking through every installed language for catalogues
// only costs start-up time.
bool WantsUntranslatedTexts()
{
    const char* languages = std::getenv("LANGUAGE");
    if (languages && *languages)
        return false;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::strcmp(value, "C") == 0 || std::strcmp(value, "POSIX") == 0 ||
                   std::strncmp(value, "C.", 2) == 0;
    }
    return true;
}
} // namespace

void UseRunnersLanguage()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    wxUILocale::UseDefault();
    if (WantsUntranslatedTexts())
        return;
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
