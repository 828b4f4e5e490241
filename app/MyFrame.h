#pragma once

#include <wx/aui/aui.h>
#include <wx/frame.h>

#include <boost/shared_ptr.hpp>

#include <functional>

using AuiManagerPtr = boost::shared_ptr<wxAuiManager>;

/// The program's only top-level window: menus (made from the command table), status bar and
/// the docking manager.
class MyFrame : public wxFrame
{
public:
    explicit MyFrame(const wxString& title);
    ~MyFrame() override;

    void SetAuiManager(const AuiManagerPtr& manager);
    /// What a command did: in the status bar's message field, and spoken by a screen reader.
    void Announce(const wxString& message);
    AuiManagerPtr GetAuiManager() const { return auiManager; }
    /// Into full screen or out of it; the choice is kept at once.
    void ToggleFullScreen();
    /// Told of the runner's full-screen choice, to keep it at once.
    std::function<void(bool fullScreen)> onFullScreenChosen;

    /// Everything but the menu bar is hidden in full screen.
    static constexpr long FullScreenStyle = wxFULLSCREEN_NOTOOLBAR | wxFULLSCREEN_NOSTATUSBAR |
                                            wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION;

private:
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;

    AuiManagerPtr auiManager;

    wxDECLARE_EVENT_TABLE();
};
