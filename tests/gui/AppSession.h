#pragma once

#include "app/Strivora.h"

#include <wx/fileconf.h>
#include <wx/sstream.h>

/// Starts and stops the application in this process the way the program does: OnInit,
/// then closing the frame and OnExit. Stops on destruction if still running.
class AppSession
{
public:
    AppSession() = default;
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    bool Start();
    /// Closes the frame as the runner would and runs the exit sequence.
    void Stop();

    MyApp& App() const { return wxGetApp(); }
    MyFrame& Frame() const { return *App().GetFrame(); }
    wxAuiPaneInfo& Pane(const wxString& name) const;

    /// Sends a command event as a button or menu item of that id would.
    void Click(int id, wxEventType type = wxEVT_BUTTON) const;
    /// Runs the update-UI handlers of the frame and its menus.
    void UpdateUI() const;

private:
    bool running = false;
};

/// The written settings file, parsed.
class StoreReader
{
public:
    StoreReader();
    wxString Text(const wxString& key) const;
    long Number(const wxString& key) const;
    bool Has(const wxString& key) const;

private:
    wxString text;
    std::unique_ptr<wxFileConfig> config;
};
