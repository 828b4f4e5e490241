#include "app/SessionEnd.h"

#include "app/ProgramLog.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <memory>
#include <vector>

namespace
{
bool ending = false;
bool closeRequested = false;
// The log target that was active when the session ended: it may be inside its own Flush,
// showing a box, so it lives on until the process ends.
std::unique_ptr<wxLog> retiredLog;

// Every modal dialog the toolkit shows passes here, in and out; the last one in is the one
// whose loop runs.
class OpenDialogs : public wxModalDialogHook
{
public:
    wxDialog* Innermost() const { return dialogs.empty() ? nullptr : dialogs.back(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        // Nobody is there to answer it any more.
        if (ending)
            return wxID_CANCEL;
        dialogs.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        for (auto it = dialogs.begin(); it != dialogs.end(); ++it)
            if (*it == dialog)
            {
                dialogs.erase(it);
                break;
            }
    }

private:
    std::vector<wxDialog*> dialogs;
};

OpenDialogs& TheOpenDialogs()
{
    static OpenDialogs open;
    return open;
}

// Answers the innermost dialog only: ending an outer one would stop the loop of the inner.
void AnswerInnermost(wxDialog& dialog)
{
    if (dialog.IsModal())
        dialog.EndModal(wxID_CANCEL);
    else if (GtkWidget* widget = static_cast<GtkWidget*>(dialog.GetHandle());
             widget && GTK_IS_DIALOG(widget))
        // A native box in a loop of GTK's own (message boxes).
        gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_DELETE_EVENT);
}

// A dialog of GTK's that no toolkit dialog stands for; answered all the same.
bool AnswerForeignDialogs()
{
    bool answered = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)) &&
            gtk_window_get_modal(GTK_WINDOW(item->data)))
        {
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_DELETE_EVENT);
            answered = true;
        }
    g_list_free(windows);
    return answered;
}

bool MainLoopInCharge()
{
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return wxTheApp && wxTheApp->IsMainLoopRunning() && active && active->IsMain() &&
           wxTheApp->GetTopWindow();
}

// One step towards the end, repeated until the windows are gone: the dialogs are answered
// one by one from the inside out, then the windows close as the runner would close them,
// so the settings are saved on the way out.
gboolean EndStep(gpointer)
{
    if (wxDialog* dialog = TheOpenDialogs().Innermost())
    {
        AnswerInnermost(*dialog);
        return G_SOURCE_CONTINUE;
    }
    if (AnswerForeignDialogs() || !MainLoopInCharge())
        return G_SOURCE_CONTINUE;
    // The main window takes the others with it and ends the main loop. Closed from the
    // toolkit's own event processing: closed from here, the main loop never noticed that its
    // last window was gone.
    if (!closeRequested)
    {
        closeRequested = true;
        wxTheApp->CallAfter(
            []
            {
                closeRequested = false;
                if (MainLoopInCharge() && !wxPendingDelete.Member(wxTheApp->GetTopWindow()))
                    wxTheApp->GetTopWindow()->Close(true);
            });
    }
    return G_SOURCE_CONTINUE;
}

gboolean OnSignal(gpointer)
{
    if (ending)
        return G_SOURCE_CONTINUE;
    ending = true;
    // Messages waiting for a box would open it after the window is gone and hold the end up
    // for ever; they and any from the exit go to the terminal. Replacing the target flushes
    // the old one, so it is emptied first.
    if (auto* log = dynamic_cast<ProgramLog*>(wxLog::GetActiveTarget()))
    {
        log->WritePendingTo(stderr);
        retiredLog.reset(wxLog::SetActiveTarget(new wxLogStderr));
    }
    EndStep(nullptr);
    g_timeout_add(20, EndStep, nullptr);
    return G_SOURCE_CONTINUE;
}
} // namespace

void EndSessionOnSignals()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    TheOpenDialogs().Register();
    // GLib turns each signal into an event of the main context: the work runs in whichever
    // loop is turning, never inside the signal handler.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        g_unix_signal_add(signal, OnSignal, nullptr);
}

bool IsSessionEnding()
{
    return ending;
}
