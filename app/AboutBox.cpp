/*
 * Fills in the toolkit's about dialog data from the given title, translated credits and a
 * description of the running system; showing the box is left to the caller.
 */
#include "app/AboutBox.h"

#include "app/Icons.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/utils.h>

wxAboutDialogInfo MakeAboutInfo(const wxString& title)
{
    wxAboutDialogInfo info;
    info.SetName(title);
    info.SetCopyright(_("(C) 2026 The Strivora developers\nTraining plans (C) 2026 The Strivora "
                        "coaching team, used with permission"));
    info.AddDeveloper(_("The Strivora developers"));
    // The title replaces the first %s and the operating system's description the second, so a
    // translation must keep both.
    info.SetDescription(wxString::Format(
        _("The training plans and concepts are based on the book \"Tembrel Running\" by Orvandel "
          "(2014).\nTo get the most out of %s you are strongly recommended to buy a copy of this "
          "book!\n\n%s"),
        title, wxGetOsDescription()));
    // Drawn at the size the box shows it, so it stays sharp.
    wxIcon icon;
    icon.CopyFromBitmap(LoadIconBitmap(128));
    info.SetIcon(icon);
    return info;
}
