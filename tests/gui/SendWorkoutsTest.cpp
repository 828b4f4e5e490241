// File > Send workouts to watch: the watch plugged in is proposed, the chosen days become
// workout files there, and a folder that cannot be written says so.
#include "AppSeam.h"
#include "AppSession.h"
#include "TempFolder.h"
#include "TestHome.h"

#include "app/Strivora.h"
#include "fit/FitDecoder.h"
#include "views/CommandIds.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

TEST(SendWorkouts, TheChosenDaysGoToTheWatchPluggedIn)
{
    TestHome::UseFresh();
    // A 10 km race six Sundays ahead, threshold pulse 170.
    wxDateTime race = wxDateTime::Today() + wxDateSpan::Weeks(6);
    // Moves on to a Sunday, so that the week chosen further down runs from a Sunday to a Saturday
    // whatever day the test runs.
    while (race.GetWeekDay() != wxDateTime::Sun)
        race += wxDateSpan::Day();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\n"
                         "Level=0\nDistance=1\nPulse=170\nRaceDate=" +
                         race.FormatISODate() + "\n");
    AppSession session;
    ASSERT_TRUE(session.Start());
    const Plan& plan = *session.App().GetPlan();

    TempFolder mounts;
    const wxString watch = mounts.File("WATCH/GARMIN/NewFiles");
    ASSERT_TRUE(wxFileName::Mkdir(watch, 0700, wxPATH_MKDIR_FULL));
    WorkoutCommands& commands = Seam(session.App()).GetWorkoutCommands();
    // The search for a watch sees only the temporary folder, so a device really plugged in cannot
    // change the result.
    commands.mountRoots = [&mounts]
    {
        wxArrayString roots;
        roots.Add(mounts.File(""));
        return roots;
    };
    WorkoutChoice proposed;
    // Two weeks before the race; with six days added below, the choice covers seven days, both
    // ends included.
    wxDateTime first = race - wxDateSpan::Weeks(2);
    commands.askChoice = [&](const WorkoutChoice& offered, bool pacesKnown)
    {
        proposed = offered;
        // The store above has no pace lines. The proposal by pulse, checked further down, goes
        // with that.
        EXPECT_FALSE(pacesKnown) << "no paces entered";
        WorkoutChoice choice = offered;
        choice.first = first;
        choice.last = first + wxDateSpan::Days(6);
        return std::optional<WorkoutChoice>(choice);
    };
    wxString message;
    // Starts as true, so that the test also fails if no result is ever shown.
    bool failed = true;
    commands.showResult = [&](const wxString& text, bool failure)
    {
        message = text;
        failed = failure;
    };
    wxCommandEvent send(wxEVT_MENU, ID_SEND_WORKOUTS);
    // The command has finished when this returns, so the results are checked without a wait.
    session.App().ProcessEvent(send);

    EXPECT_EQ(proposed.folder, watch) << "a root named with its slash";
    EXPECT_EQ(proposed.kind, TargetKind::Pulse);
    EXPECT_TRUE(proposed.first.IsSameDate(plan.weeks.front().trainings.front().date));
    size_t trainings = 0;
    // Counts the same seven days with an open end: earlier than `first` plus 7 is the same as up
    // to `first` plus 6. Entries of type 0 are not workouts.
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            trainings += training.type != 0 && !training.date.IsEarlierThan(first) &&
                         training.date.IsEarlierThan(first + wxDateSpan::Days(7));
    // Without this, a week with no training would let the comparisons pass with 0 files.
    ASSERT_GT(trainings, 0u);
    EXPECT_FALSE(failed) << message;
    EXPECT_EQ(message, wxString::Format("%zu workouts written to %s.", trainings, watch));
    wxArrayString files;
    wxDir::GetAllFiles(watch, &files, "*.fit");
    EXPECT_EQ(files.size(), trainings);
    for (const wxString& path : files)
    {
        wxFFile file(path, "rb");
        // Sized to the whole file first, as the decoder is given all bytes at once.
        std::string bytes(static_cast<size_t>(file.Length()), '\0');
        file.Read(bytes.data(), bytes.size());
        EXPECT_TRUE(DecodeFit(bytes).error.empty()) << path;
    }

    // The watch unplugged before the files were written.
    wxFileName::Rmdir(mounts.File("WATCH"), wxPATH_RMDIR_RECURSIVE);
    // The first proposal is used again with the folder that has just been removed, as if the watch
    // was pulled out after the choice.
    commands.askChoice = [&](const WorkoutChoice&, bool)
    {
        WorkoutChoice choice = proposed;
        choice.folder = watch;
        return std::optional<WorkoutChoice>(choice);
    };
    session.App().ProcessEvent(send);
    // The first sending left this false, so true can only come from the second.
    EXPECT_TRUE(failed);
    EXPECT_NE(message.Find(watch), wxNOT_FOUND) << message;
    EXPECT_NE(message.Find("0 workouts written"), wxNOT_FOUND) << message;
}
