/*
 * Builds the standard save dialogs and keeps the proposed file name in step with the chosen file
 * type. The extensions parsed from the types string are attached to the dialog's GTK widget, and a
 * handler on its filter property swaps one extension for another by position. The handler
 * therefore relies on GTK listing the filters in the same order as the types string.
 */
#include "app/SaveDialogs.h"

#include <gtk/gtk.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <vector>

namespace
{
// The extensions of the types offered, in their order: ".csv" for
// "Comma Separated Values (*.csv)|*.csv|...".
std::vector<wxString> OfferedExtensions(const wxString& types)
{
    const wxArrayString parts = wxSplit(types, '|', '\0');
    std::vector<wxString> extensions;
    // Descriptions sit at even positions and patterns at odd ones, so "CSV|*.csv|All|*" gives
    // ".csv" and an empty string. The empty entry stays in the list to keep later indexes aligned
    // with the filters.
    for (size_t i = 1; i < parts.size(); i += 2)
        extensions.push_back(parts[i].AfterFirst('*').Lower());
    return extensions;
}

void OnTypeChosen(GtkFileChooser* chooser, GParamSpec*, gpointer data)
{
    const auto& extensions = *static_cast<const std::vector<wxString>*>(data);
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    const int index = g_slist_index(filters, gtk_file_chooser_get_filter(chooser));
    g_slist_free(filters);
    // The index is -1 when no listed filter is selected; the upper bound keeps the lookup below
    // within the list.
    if (index < 0 || static_cast<size_t>(index) >= extensions.size())
        return;
    gchar* typed = gtk_file_chooser_get_current_name(chooser);
    const wxString name = wxString::FromUTF8(typed ? typed : "");
    g_free(typed);
    // Only a name that ends in one of the offered extensions is changed: a typed extension of
    // another kind is the runner's own.
    for (const wxString& extension : extensions)
        if (!extension.empty() && name.Lower().EndsWith(extension))
        {
            // With ".ics" newly chosen, "plan.csv" keeps its first 8 - 4 = 4 characters and
            // becomes "plan.ics".
            const wxString renamed = name.Left(name.length() - extension.length()) +
                                     extensions[static_cast<size_t>(index)];
            gtk_file_chooser_set_current_name(chooser, renamed.utf8_str());
            return;
        }
}
} // namespace

void NameFollowsType(wxFileDialog& dialog, const wxString& types)
{
    // On the heap because the handler reads it while the dialog runs, after this function has
    // returned.
    auto* extensions = new std::vector<wxString>(OfferedExtensions(types));
    GObject* chooser = G_OBJECT(dialog.GetHandle());
    // The list lives as long as the dialog's widget.
    g_object_set_data_full(chooser, "strivora-extensions", extensions,
                           [](gpointer data) { delete static_cast<std::vector<wxString>*>(data); });
    g_signal_connect(chooser, "notify::filter", G_CALLBACK(OnTypeChosen), extensions);
}

SaveDialogs SaveDialogs::Standard(std::function<wxWindow*()> parent)
{
    SaveDialogs dialogs;
    // The lambda keeps the getter, not a window, so these dialogs can be set up before the main
    // window exists.
    dialogs.chooseFile = [parent](const wxString& message, const wxString& dir,
                                  const wxString& name, const wxString& types, int typeIndex)
    {
        wxFileDialog dialog(parent(), message, dir, name, types, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        dialog.SetFilterIndex(typeIndex);
        // Connected after the initial type is set, so that selection does not itself rename the
        // proposed file.
        NameFollowsType(dialog, types);
        SaveChoice choice;
        if (dialog.ShowModal() == wxID_OK)
            choice = {dialog.GetPath(), dialog.GetFilterIndex()};
        return choice;
    };
    dialogs.confirmReplace = [parent](const wxString& path)
    {
        return wxMessageBox(wxString::Format(_("A file named %s already exists.\nDo you want to "
                                               "replace it?"),
                                             path),
                            _("Save training plan"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                            parent()) == wxYES;
    };
    return dialogs;
}
