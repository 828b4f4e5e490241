#pragma once

#include <wx/timer.h>

#include <functional>
#include <vector>

class wxTopLevelWindow;

/// Holds back what opens over the main window at start (the setup, start-up messages) until
/// the window manager has put that window on the screen. A dialog mapped while the window
/// manager is still placing its parent can be stacked on top and yet never drawn (seen under
/// Openbox: the setup stayed invisible, and the main window dead to clicks, until Alt+Tab).
class StartupGate
{
public:
    StartupGate();
    StartupGate(const StartupGate&) = delete;
    StartupGate& operator=(const StartupGate&) = delete;

    /// Opens once `frame` is first activated, or after a few seconds where nothing
    /// activates it (no window manager that gives it the focus).
    void Watch(wxTopLevelWindow& frame);
    /// Runs `action` in the main loop once the gate is open; at once when it is.
    void WhenOpen(const std::function<void()>& action);
    bool IsOpen() const { return open; }
    /// Drops what waits (the program ends).
    void Reset();

private:
    void Open();

    bool open = false;
    wxTopLevelWindow* watched = nullptr;
    wxTimer fallback;
    std::vector<std::function<void()>> waiting;
};
