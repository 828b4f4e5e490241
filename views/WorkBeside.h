#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

/// The name of the small window that says what is being waited for.
constexpr const char* WorkBesideName = "work beside";

/// Runs `work` on a thread of its own, so a slow server never freezes the window. Work that
/// takes longer than a moment gets a small window saying `what` with a Cancel button (Escape
/// too); Cancel sets the flag the work hands to its requests, which then end. The result,
/// or nothing when cancelled.
template <class Result>
std::optional<Result> WorkBeside(wxWindow* parent, const wxString& title, const wxString& what,
                                 std::function<Result(std::shared_ptr<std::atomic<bool>>)> work)
{
    struct Shared
    {
        std::mutex lock;
        std::condition_variable finished;
        std::optional<Result> result;
        bool done = false;
        // Touched on the window's thread only.
        wxDialog* waiting = nullptr;
    };
    auto shared = std::make_shared<Shared>();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::thread worker(
        [shared, stop, work = std::move(work)]
        {
            Result result = work(stop);
            {
                const std::lock_guard<std::mutex> guard(shared->lock);
                shared->result = std::move(result);
                shared->done = true;
                shared->finished.notify_all();
            }
            wxTheApp->CallAfter(
                [shared]
                {
                    if (shared->waiting)
                        shared->waiting->EndModal(wxID_OK);
                });
        });
    bool done = false;
    {
        // A quick answer needs no window of its own.
        std::unique_lock<std::mutex> guard(shared->lock);
        done = shared->finished.wait_for(guard, std::chrono::milliseconds(200),
                                         [&shared] { return shared->done; });
    }
    bool cancelled = false;
    if (!done)
    {
        wxDialog busy(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                      wxCAPTION | wxSYSTEM_MENU, WorkBesideName);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        const int gap = busy.FromDIP(8);
        sizer->Add(new wxStaticText(&busy, wxID_ANY, what), 0, wxALL, gap);
        auto* gauge = new wxGauge(&busy, wxID_ANY, 100, wxDefaultPosition,
                                  wxSize(busy.FromDIP(280), -1));
        sizer->Add(gauge, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
        sizer->Add(busy.CreateStdDialogButtonSizer(wxCANCEL), 0, wxEXPAND | wxALL, gap);
        busy.SetSizerAndFit(sizer);
        wxTimer pulse;
        pulse.Bind(wxEVT_TIMER, [gauge](wxTimerEvent&) { gauge->Pulse(); });
        pulse.Start(100);
        bool finishedMeanwhile = false;
        {
            const std::lock_guard<std::mutex> guard(shared->lock);
            finishedMeanwhile = shared->done;
        }
        // The worker's word that it ended reaches this window through the event loop.
        shared->waiting = &busy;
        cancelled = !finishedMeanwhile && busy.ShowModal() == wxID_CANCEL;
        shared->waiting = nullptr;
        if (cancelled)
            stop->store(true);
    }
    // A cancelled request ends within a moment of its flag.
    worker.join();
    if (cancelled)
        return std::nullopt;
    return std::move(shared->result);
}
