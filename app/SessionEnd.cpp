#include "app/Strivora.h"

#include <wx/log.h>

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>

namespace
{
// Closes the window once the main loop runs: a close during start-up (a nested loop may
// run the request) would leave the loop nothing to end on.
void CloseWhenRunning()
{
    if (!wxTheApp->IsMainLoopRunning() || !wxTheApp->GetTopWindow())
    {
        wxTheApp->CallAfter(&CloseWhenRunning);
        return;
    }
    wxTheApp->GetTopWindow()->Close(true);
}

// Runs in the main loop, not in the signal handler: GLib turns the signal into an event.
gboolean OnTerminate(gpointer)
{
    // A message box waits in a loop of its own; it is answered first, so the close below
    // is not held up behind it.
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
        if (GTK_IS_DIALOG(item->data))
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_DELETE_EVENT);
    g_list_free(windows);
    // A message not shown yet would open its box after the window is gone and hold the end
    // up for ever: such messages are dropped, and any from the exit go to the terminal.
    if (dynamic_cast<wxLogGui*>(wxLog::GetActiveTarget()))
        delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallAfter(&CloseWhenRunning);
    return G_SOURCE_CONTINUE;
}
} // namespace

void MyApp::CloseOnSessionEnd()
{
    // The settings are saved at exit, so a session end must go through the normal close.
    g_unix_signal_add(SIGTERM, OnTerminate, nullptr);
}
