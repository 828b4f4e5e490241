#include "app/StartupGate.h"

#include <wx/app.h>
#include <wx/toplevel.h>

namespace
{
// Long enough for any window manager to place a window, short enough that a desktop without
// one does not keep the runner waiting.
constexpr int FallbackMilliseconds = 3000;
} // namespace

StartupGate::StartupGate()
{
    fallback.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Open(); });
}

void StartupGate::Watch(wxTopLevelWindow& frame)
{
    watched = &frame;
    frame.Bind(wxEVT_ACTIVATE,
               [this](wxActivateEvent& event)
               {
                   event.Skip();
                   // The window manager is done with the frame once it hands it the focus;
                   // what it sends along with that is handled first.
                   if (event.GetActive() && !open)
                       wxTheApp->CallAfter([this] { Open(); });
               });
    fallback.StartOnce(FallbackMilliseconds);
}

void StartupGate::WhenOpen(const std::function<void()>& action)
{
    if (open)
        wxTheApp->CallAfter(action);
    else
        waiting.push_back(action);
}

void StartupGate::Open()
{
    if (open || !watched)
        return;
    open = true;
    fallback.Stop();
    std::vector<std::function<void()>> actions;
    actions.swap(waiting);
    for (const auto& action : actions)
        action();
}

void StartupGate::Reset()
{
    fallback.Stop();
    waiting.clear();
    watched = nullptr;
}
