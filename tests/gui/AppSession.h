#pragma once

#include "AppSeam.h"
#include "app/Strivora.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <stdexcept>
#include <string>
#include <vector>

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

    /// How the first start's setup is answered: skipped unless a test says otherwise.
    std::function<std::optional<FirstStartChoices>()> firstStartAnswer = []
    { return std::optional<FirstStartChoices>(); };
    /// How often the setup was offered; it comes in the main loop, after Start.
    int firstStartOffers = 0;
    /// How a race closer than its plan is answered at Update, and the questions asked.
    LateStartAnswer lateStartAnswer = LateStartAnswer::StartInWeek;
    std::vector<LateStart> lateStartQuestions;
    /// How the plan commands' Yes or No questions are answered, and the questions asked.
    bool confirmAnswer = true;
    std::vector<wxString> questionsAsked;
    MyFrame& Frame() const { return *App().GetFrame(); }
    wxAuiPaneInfo& Pane(const wxString& name) const;

    /// Sends a command event as a button or menu item of that id would.
    void Click(int id, wxEventType type = wxEVT_BUTTON) const;
    /// Runs the update-UI handlers of the frame and its menus.
    void UpdateUI() const;

private:
    bool running = false;
};

/// A test of the whole application, started on a fresh home from the settings file the
/// test names; a runner who has started this version before unless it says otherwise.
class AppTest : public testing::Test
{
protected:
    static constexpr const char* KnownRunner = "LastMajorVersion=1\nLastMinorVersion=8\n";
    explicit AppTest(const char* storeText = KnownRunner) : store(storeText) {}
    void SetUp() override;

    /// A pane by name, made now if it waits; the test fails when there is none of that type.
    template <class Window> Window& Pane(const char* name)
    {
        if (auto* window = Seam(session.App()).GetPanes().Get<Window>(name))
            return *window;
        throw std::runtime_error(std::string("no such pane: ") + name);
    }
    RunnerData& Data() { return Seam(session.App()).GetRunnerData(); }
    RunnerPlan& PlanOwner() { return Seam(session.App()).GetRunnerPlan(); }
    const Plan& CurrentPlan() { return *session.App().GetPlan(); }

    AppSession session;

private:
    const char* store;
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
