// A week of trainings marked done and skipped in the program: the table, the calendar, the
// chart and the status bar show it, and a restart finds it all.
#include "AppSeam.h"
#include "AppSession.h"
#include "DamagedPage.h"
#include "FitSamples.h"
#include "GuiSupport.h"
#include "LogRecorder.h"
#include "LonePanes.h"
#include "TestHome.h"

#include "app/PaneNames.h"
#include "app/RunImportCommands.h"
#include "app/Strivora.h"
#include "model/TrainingType.h"
#include "traininglog/PlannedRun.h"
#include "traininglog/TrainingLog.h"
#include "user/RunnerLog.h"
#include "views/LogRunDialog.h"
#include "views/MonthCalendar.h"
#include "views/TodayPane.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeeklyLoadChart.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/ffile.h>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace
{
wxDateTime RaceFourSundaysAhead()
{
    wxDateTime race = wxDateTime::Today() + wxDateSpan::Weeks(4);
    while (race.GetWeekDay() != wxDateTime::Sun)
        race += wxDateSpan::Day();
    return race;
}

// A 10 km race four Sundays ahead: the plan's first weeks are past.
std::string StoreWithRaceAhead()
{
    const wxDateTime race = RaceFourSundaysAhead();
    return "LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\nLevel=0\n"
           "Distance=1\nPulse=170\nRaceDate=" +
           std::string(race.FormatISODate().utf8_str()) + "\n";
}

template <class Window> Window& Made(AppSession& session, const char* name)
{
    Window* window = Seam(session.App()).GetPanes().Get<Window>(name);
    if (!window)
        throw std::runtime_error(std::string("no pane ") + name);
    return *window;
}
} // namespace

TEST(TrainingLogInTheProgram, AWeekMarkedDoneAndSkippedShowsEverywhereAndStays)
{
    TestHome::UseFresh();
    TestHome::WriteStore(StoreWithRaceAhead().c_str());
    std::vector<wxDateTime> days;
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        const Plan& plan = *session.App().GetPlan();
        const Week& week = plan.weeks.front();
        ASSERT_TRUE(week.trainings.back().date.IsEarlierThan(wxDateTime::Today()));
        for (const Training& training : week.trainings)
            if (training.type != 0)
                days.push_back(training.date);
        ASSERT_GE(days.size(), 3u);

        session.App().GetAuiManager()->GetPane(PaneName::Today).Show();
        session.App().GetAuiManager()->Update();
        TodayPane& today = Made<TodayPane>(session, PaneName::Today);
        // The form answered as a runner would: 8.2 km, effort 6, a note.
        today.askRun = [](LogEntry& entry, const wxString&, bool&)
        {
            entry.distanceMetres = 8200;
            entry.effort = 6;
            entry.notes = "windy";
            return true;
        };
        // What each button did is said in the status bar, which a screen reader speaks.
        auto said = [&session] { return session.Frame().GetStatusBar()->GetStatusText(0); };
        for (size_t i = 0; i < days.size(); ++i)
        {
            session.App().SelectDate(days[i]);
            const wxString name = TrainingTypes()[plan.GetTrainingsOn(days[i]).front()->type].name;
            if (i + 1 < days.size())
            {
                today.LogDone();
                EXPECT_TRUE(said().StartsWith("Logged: " + name + ", ")) << said();
                EXPECT_TRUE(said().Contains("8.2 km, effort 6")) << said();
            }
            else
            {
                today.LogSkipped();
                EXPECT_EQ(said(), "Logged as skipped: " + name);
            }
        }
        EXPECT_TRUE(today.GetOutcomeText().StartsWith("Skipped")) << today.GetOutcomeText();
        session.App().SelectDate(days[0]);
        EXPECT_TRUE(today.GetOutcomeText().StartsWith("Done: ")) << today.GetOutcomeText();
        EXPECT_TRUE(today.GetOutcomeText().Contains("8.2 km, effort 6")) << today.GetOutcomeText();

        // A run on a day the plan leaves free is an extra run.
        wxDateTime freeDay;
        for (wxDateTime day = days.front(); day.IsEarlierThan(days.back());
             day += wxDateSpan::Day())
            if (plan.GetTrainingsOn(day).empty() || plan.GetTrainingsOn(day).front()->type == 0)
                freeDay = day;
        ASSERT_TRUE(freeDay.IsValid()) << "the first week has no rest day";
        session.App().SelectDate(freeDay);
        today.LogExtraRun();
        EXPECT_EQ(today.GetOutcomeText(), "Extra run: 8.2 km, effort 6");
        // Logged by mistake: chosen from the day's runs and removed, which leaves none.
        std::vector<wxString> offered;
        today.chooseRun = [&offered](const wxArrayString& choices)
        {
            offered.assign(choices.begin(), choices.end());
            return 1;
        };
        today.askRun = [](LogEntry&, const wxString&, bool& remove)
        {
            remove = true;
            return true;
        };
        today.LogExtraRun();
        EXPECT_EQ(offered, (std::vector<wxString>{"A new run", "Extra run: 8.2 km, effort 6"}));
        EXPECT_EQ(today.GetOutcomeText(), "");
        EXPECT_EQ(said(), "Removed from the log: Extra run");
        offered.clear();
        today.LogExtraRun();
        EXPECT_TRUE(offered.empty()) << "no run left to choose from, so no list is offered";
        EXPECT_EQ(today.GetOutcomeText(), "") << "a removal answered for a new run writes nothing";

        // The status bar speaks of the week of today.
        EXPECT_TRUE(session.Frame().GetStatusBar()->GetStatusText(2).StartsWith("This week: 0 of "))
            << session.Frame().GetStatusBar()->GetStatusText(2);
        session.Stop();
    }

    // After a restart: the table's marks, the calendar's days and the chart's first week.
    AppSession session;
    ASSERT_TRUE(session.Start());
    TrainingProgramGrid& table = Made<TrainingProgramGrid>(session, PaneName::TrainingTable);
    MonthCalendar& calendar = Made<MonthCalendar>(session, PaneName::Calendar);
    WeeklyLoadChart& chart = Made<WeeklyLoadChart>(session, PaneName::WeeklyLoad);
    for (size_t i = 0; i < days.size(); ++i)
    {
        SCOPED_TRACE(days[i].FormatISODate());
        const bool skipped = i + 1 == days.size();
        const int row = table.FindDateRow(days[i]);
        ASSERT_GE(row, 0);
        EXPECT_EQ(table.OutcomeOfRow(row), skipped ? Outcome::Skipped : Outcome::Done);
        EXPECT_TRUE(table.RowDetails(row).StartsWith(skipped ? "Skipped" : "Done: "))
            << table.RowDetails(row);

        calendar.ShowDay(days[i]);
        const wxString described = calendar.GetGrid().DescribeDay(days[i]);
        EXPECT_TRUE(described.Contains(skipped ? "; Skipped" : "; Done, 8.2 km")) << described;
    }
    // Week 1: all but the skipped one run (the runner has no paces, so the plan's distance is
    // not known and no distance is compared).
    const wxString week = chart.DescribeWeek(0);
    EXPECT_TRUE(
        week.EndsWith(wxString::Format("\n%d of %d done", int(days.size()) - 1, int(days.size()))))
        << week;
    // A week still ahead says nothing of progress.
    EXPECT_FALSE(chart.DescribeWeek(chart.GetLoads().size() - 1).Contains(" done"));
}

// The month calendar and the table alone, on a 10 km plan whose race is four Sundays ahead.
class CalendarPane : public LonePanes
{
protected:
    CalendarPane()
    {
        RaceSettings settings;
        settings.distance = Km10;
        settings.level = Low;
        settings.pulse = 170;
        settings.raceDate = RaceFourSundaysAhead();
        runnerPlan.ApplyRaceSettings(settings);
    }
};

TEST_F(CalendarPane, MovesByKeyboardAndShowsTheChosenDayElsewhere)
{
    MonthGrid& grid = Make<MonthCalendar>(PaneName::Calendar).GetGrid();
    TrainingProgramGrid& table = Make<TrainingProgramGrid>(PaneName::TrainingTable);
    const wxDateTime start(15, wxDateTime::Jan, 2027);
    const struct
    {
        int key;
        wxDateTime expected;
    } cases[] = {
        {WXK_RIGHT, wxDateTime(16, wxDateTime::Jan, 2027)},
        {WXK_LEFT, wxDateTime(14, wxDateTime::Jan, 2027)},
        {WXK_DOWN, wxDateTime(22, wxDateTime::Jan, 2027)},
        {WXK_UP, wxDateTime(8, wxDateTime::Jan, 2027)},
        {WXK_PAGEDOWN, wxDateTime(15, wxDateTime::Feb, 2027)},
        {WXK_PAGEUP, wxDateTime(15, wxDateTime::Dec, 2026)},
        {WXK_HOME, wxDateTime::Today()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        grid.Select(start);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = c.key;
        grid.GetEventHandler()->ProcessEvent(key);
        EXPECT_TRUE(grid.GetSelected().IsSameDate(c.expected)) << grid.GetSelected().FormatISODate();
        // Monday first: the first day in view is a Monday on or before the 1st of the month.
        const MonthGrid::Day& first = grid.GetDays().front();
        EXPECT_EQ(first.date.GetWeekDay(), wxDateTime::Mon);
        EXPECT_TRUE(first.date.GetDay() == 1 || !first.inMonth);
    }

    // Enter shows the chosen day in the table.
    const Plan& plan = *runnerPlan.GetPlan();
    const wxDateTime trainingDay = plan.weeks[1].trainings[1].date;
    grid.Select(trainingDay);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    grid.GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(table.GetGridCursorRow(), table.FindDateRow(trainingDay));
    // A day chosen elsewhere turns the calendar to its month.
    const wxDateTime race = plan.weeks.back().trainings.back().date;
    chosenDay.Choose(race, 0);
    EXPECT_TRUE(grid.GetSelected().IsSameDate(race));
    EXPECT_EQ(grid.GetMonth().GetMonth(), race.GetMonth());
}

TEST_F(CalendarPane, ATrainingDraggedOntoAnotherDayMovesThere)
{
    MonthCalendar& calendar = Make<MonthCalendar>(PaneName::Calendar);
    calendar.SetSize(calendar.GetBestSize());
    MonthGrid& grid = calendar.GetGrid();
    grid.SetSize(grid.GetBestSize());
    std::vector<wxString> moves;
    grid.onMoveSaid = [&moves](const wxString& text) { moves.push_back(text); };
    // A training with a rest day after it, in the same month.
    const Plan& plan = *runnerPlan.GetPlan();
    wxDateTime from;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
        {
            const auto next = plan.GetTrainingsOn(training.date + wxDateSpan::Day());
            if (!from.IsValid() && training.type != 0 && next.size() == 1 && next[0]->type == 0 &&
                training.date.GetMonth() == next[0]->date.GetMonth() &&
                plan.WeekOf(*next[0]) == &week)
                from = training.date.GetDateOnly();
        }
    ASSERT_TRUE(from.IsValid());
    const wxDateTime to = from + wxDateSpan::Day();
    const int type = plan.GetTrainingsOn(from)[0]->type;
    grid.Select(from);
    const wxRect source = grid.DayRect(from);
    const wxRect target = grid.DayRect(to);
    ASSERT_FALSE(source.IsEmpty());
    ASSERT_FALSE(target.IsEmpty());
    const auto mouse = [&grid](wxEventType kind, const wxPoint& at)
    { SendLeftButton(grid, kind, at); };
    mouse(wxEVT_LEFT_DOWN, source.GetPosition() + wxPoint(source.width / 2, source.height / 2));
    mouse(wxEVT_MOTION, target.GetPosition() + wxPoint(target.width / 2, target.height / 2));
    mouse(wxEVT_LEFT_UP, target.GetPosition() + wxPoint(target.width / 2, target.height / 2));
    const auto there = runnerPlan.GetPlan()->GetTrainingsOn(to);
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there[0]->type, type);
    EXPECT_EQ(runnerPlan.GetPlan()->GetTrainingsOn(from)[0]->type, 0) << "a rest day now";
    ASSERT_FALSE(moves.empty());
    EXPECT_TRUE(moves.back().StartsWith("Moved: ")) << moves.back();
    EXPECT_TRUE(grid.GetSelected().IsSameDate(to));

    // A click without a drag moves nothing.
    moves.clear();
    mouse(wxEVT_LEFT_DOWN, target.GetPosition() + wxPoint(target.width / 2, target.height / 2));
    mouse(wxEVT_LEFT_UP, target.GetPosition() + wxPoint(target.width / 2, target.height / 2));
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(runnerPlan.GetPlan()->GetTrainingsOn(to)[0]->type, type);
}

TEST(LogRunForm, GivesBackTheRunAsStartedInEitherUnit)
{
    LogEntry start;
    start.id = 7;
    start.day = wxDateTime(12, wxDateTime::Jan, 2027);
    start.plannedUid = "w3-d2-0-1-0-20270307@strivora";
    start.status = LogStatus::Partly;
    start.durationSeconds = 3725;
    start.distanceMetres = 10000;
    start.averagePulse = 150;
    start.maximumPulse = 171;
    start.effort = 6;
    start.notes = "windy";
    for (const Unit unit : {Km, Miles})
    {
        SCOPED_TRACE(unit == Km ? "km" : "miles");
        LogRunDialog form(nullptr, start, unit, "Long Run");
        const LogEntry entry = form.GetEntry();
        EXPECT_EQ(entry.id, start.id);
        EXPECT_EQ(entry.plannedUid, start.plannedUid);
        EXPECT_EQ(entry.status, LogStatus::Partly);
        EXPECT_EQ(entry.durationSeconds, 3725);
        // Shown to a hundredth of the unit: 6.21 miles are 9994 m.
        EXPECT_NEAR(entry.distanceMetres, 10000, unit == Km ? 0 : 8);
        EXPECT_EQ(entry.averagePulse, 150);
        EXPECT_EQ(entry.maximumPulse, 171);
        EXPECT_EQ(entry.effort, 6);
        EXPECT_EQ(entry.notes, "windy");
    }
}

TEST(LogRunForm, EditingSaysWhichTrainingItWasAndWhetherItCountsForRecords)
{
    LogEntry start;
    start.id = 9;
    start.day = wxDateTime(13, wxDateTime::Jan, 2027);
    start.status = LogStatus::Extra;
    start.durationSeconds = 2400;
    start.distanceMetres = 8000;
    start.leftOutOfRecords = true;
    const std::vector<TrainingChoice> week = {{"uid-tempo", "Tue 2027-01-12: Tempo Run"},
                                              {"uid-easy", "Wed 2027-01-13: Recovery Run"}};
    LogRunDialog form(nullptr, start, Km, "Edit run", week, true);
    wxChoice* training = form.GetTrainingChoice();
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->GetSelection(), 0) << "an extra run";
    EXPECT_FALSE(form.CountsForRecords());
    const struct
    {
        const char* label;
        int chosen;
        const char* uid;
        LogStatus status;
    } cases[] = {
        {"a training of its week", 2, "uid-easy", LogStatus::Done},
        {"another one", 1, "uid-tempo", LogStatus::Done},
        {"an extra run again", 0, "", LogStatus::Extra},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        training->SetSelection(c.chosen);
        const LogEntry entry = form.GetEntry();
        EXPECT_EQ(entry.plannedUid, c.uid);
        EXPECT_EQ(entry.status, c.status);
        EXPECT_EQ(entry.durationSeconds, 2400) << "the rest as it was";
    }

    // A run of a training no longer in the plan keeps it unless another is chosen.
    start.plannedUid = "uid-of-an-earlier-plan";
    start.status = LogStatus::Partly;
    LogRunDialog earlier(nullptr, start, Km, "Edit run", week, true);
    EXPECT_EQ(earlier.GetEntry().plannedUid, "uid-of-an-earlier-plan");
    EXPECT_EQ(earlier.GetEntry().status, LogStatus::Partly);

    // From the Today pane the form asks neither.
    LogRunDialog today(nullptr, start, Km, "Long Run");
    EXPECT_EQ(today.GetTrainingChoice(), nullptr);
    EXPECT_TRUE(today.CountsForRecords());
}

TEST(RunFiles, DroppedFilesAreImportedMatchedAndReported)
{
    TestHome::UseFresh();
    TestHome::WriteStore(StoreWithRaceAhead().c_str());
    AppSession session;
    ASSERT_TRUE(session.Start());
    const Plan& plan = *session.App().GetPlan();
    const Week& week = plan.weeks.front();
    const Training* training = nullptr;
    for (const Training& candidate : week.trainings)
        if (!training && candidate.type != 0 && plan.GetTrainingsOn(candidate.date).size() == 1)
            training = &candidate;
    ASSERT_NE(training, nullptr);

    // A run that morning at 07:00 UTC, a walk the day after, a file that is none.
    const wxString folder = wxString(getenv("HOME"));
    const auto write = [&folder](const char* name, const std::string& bytes)
    {
        wxFFile file(folder + "/" + name, "wb");
        file.Write(bytes.data(), bytes.size());
        return folder + "/" + name;
    };
    FitSamples::Options run;
    run.start = static_cast<std::uint32_t>(training->date.GetTicks() - Fit::EpochOffset) + 7 * 3600;
    run.seconds = 1800;
    FitSamples::Options walk;
    walk.start = run.start + 86400;
    walk.seconds = run.seconds;
    walk.sessions.front() = FitSamples::Walking;
    wxArrayString files;
    files.Add(write("run.fit", FitSamples::Activity(run)));
    files.Add(write("walk.fit", FitSamples::Activity(walk)));
    files.Add(write("notes.txt", "not an activity"));

    wxString summary;
    wxString lines;
    Seam(session.App()).GetRunImports().showReport = [&](const wxString& s, const wxString& l)
    {
        summary = s;
        lines = l;
    };
    wxDropTarget* target = session.Frame().GetDropTarget();
    ASSERT_NE(target, nullptr);
    dynamic_cast<wxFileDropTarget&>(*target).OnDropFiles(0, 0, files);
    // Read on a thread of their own while the window goes on.
    EXPECT_TRUE(WaitFor([&] { return !summary.empty(); }));
    EXPECT_FALSE(Seam(session.App()).GetRunImports().IsImporting());
    EXPECT_EQ(summary, "1 of 3 files imported; runs: 1.");
    EXPECT_NE(lines.Find("run.fit: imported"), wxNOT_FOUND) << lines;
    EXPECT_NE(lines.Find("walk.fit: not a run"), wxNOT_FOUND) << lines;
    EXPECT_NE(lines.Find("notes.txt: unreadable"), wxNOT_FOUND) << lines;

    TrainingProgramGrid& table = Made<TrainingProgramGrid>(session, PaneName::TrainingTable);
    const int row = table.FindDateRow(training->date);
    EXPECT_EQ(table.OutcomeOfRow(row), Outcome::Done);
    EXPECT_TRUE(table.RowDetails(row).StartsWith("Done: 00:30:00")) << table.RowDetails(row);
    // A steady run without a stop, its pulse in the runner's zones (threshold 170).
    EXPECT_NE(table.RowDetails(row).Find("\nMoving time 30:00\nPulse zones: 0 "), wxNOT_FOUND)
        << table.RowDetails(row);

    // The same files again: the run is known, nothing new.
    summary.clear();
    Seam(session.App()).GetRunImports().Import(Seam(session.App()).GetRunnerLog(), files);
    EXPECT_TRUE(WaitFor([&] { return !summary.empty(); }));
    EXPECT_NE(lines.Find("run.fit: duplicate"), wxNOT_FOUND) << lines;
}

TEST(RunFiles, AnImportGoesOnBesideTheWindowAndStopsWhenAsked)
{
    TestHome::UseFresh();
    TestHome::WriteStore(StoreWithRaceAhead().c_str());
    AppSession session;
    ASSERT_TRUE(session.Start());
    // Sixty hour-long runs of a second a sample, on sixty days: seconds of reading in all.
    const wxString folder = wxString(getenv("HOME"));
    wxArrayString files;
    for (int day = 0; day < 60; ++day)
    {
        FitSamples::Options run;
        run.start = static_cast<std::uint32_t>(
            (wxDateTime::Today() - wxDateSpan::Days(200 - day)).GetTicks() - Fit::EpochOffset);
        run.seconds = 3600;
        const std::string bytes = FitSamples::Activity(run);
        const wxString path = wxString::Format("%s/run%02d.fit", folder, day);
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        files.Add(path);
    }
    wxString summary;
    Seam(session.App()).GetRunImports().showReport = [&](const wxString& s, const wxString&)
    { summary = s; };

    RunImportCommands& imports = Seam(session.App()).GetRunImports();
    auto logged = [&session]
    {
        return Seam(session.App()).GetRunnerLog()
            .Entries(wxDateTime::Today() - wxDateSpan::Days(300), wxDateTime::Today())
            .size();
    };
    // The call returns before the files are read; stopped at once, the import ends after
    // the file being read and says so.
    imports.Import(Seam(session.App()).GetRunnerLog(), files);
    EXPECT_TRUE(imports.IsImporting());
    imports.Stop();
    EXPECT_TRUE(WaitFor([&] { return !summary.empty(); }));
    EXPECT_FALSE(imports.IsImporting());
    EXPECT_TRUE(summary.Contains("Stopped after")) << summary;
    EXPECT_LT(logged(), 60u) << "the files after the stop are not read";

    // Again, to the end: the status bar says so as the call returns, and the window's
    // events go on while the files are read (how many polls that takes is up to the
    // machine, so only that each one is answered is checked).
    summary.clear();
    imports.Import(Seam(session.App()).GetRunnerLog(), files);
    const wxString status = session.Frame().GetStatusBar()->GetStatusText(0);
    EXPECT_EQ(status, "Importing 60 files...");
    while (imports.IsImporting())
    {
        bool answered = false;
        wxTheApp->CallAfter([&answered] { answered = true; });
        EXPECT_TRUE(WaitFor([&] { return answered; }));
    }
    EXPECT_TRUE(summary.EndsWith("of 60 files imported; runs: " +
                                 summary.BeforeFirst(' ') + ".")) << summary;
    EXPECT_EQ(logged(), 60u);
}

// The whole file is checked beside the window: damage the start does not look for (the runs'
// samples) is said once, on the window's thread, with its count; the runs stay listed.
TEST(TrainingLogInTheProgram, TheCheckBesideTheWindowSaysDamageTheStartLeftUnread)
{
    TestHome::UseFresh();
    const wxString path = TrainingLog::DefaultPath();
    {
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        for (int run = 0; run < 40; ++run)
        {
            LogEntry entry;
            entry.user = "Default";
            entry.day = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(1 + run % 28),
                                   wxDateTime::Jan, 2026);
            entry.status = LogStatus::Extra;
            entry.durationSeconds = 600;
            auto samples = std::make_shared<RunSamples>();
            for (int second = 0; second < 600; ++second)
            {
                RunSample sample;
                sample.seconds = second;
                sample.metres = second * 3.1 + run;
                sample.heartRate = 120 + (second * 7 + run) % 50;
                samples->samples.push_back(sample);
            }
            entry.samples = samples;
            ASSERT_TRUE(log.Add(entry));
        }
    }
    ASSERT_NO_FATAL_FAILURE(DamageRootPageOf(path, "samples"));
    LogRecorder::Get().Clear();
    RunnerData data;
    RunnerLog log(data);
    EXPECT_TRUE(log.Open(path).empty()) << "the start's own check passes";
    log.CheckInFull(0);
    EXPECT_TRUE(WaitFor([] { return !LogRecorder::Get().Warnings().empty(); }));
    ASSERT_EQ(LogRecorder::Get().Warnings().size(), 1u);
    EXPECT_TRUE(LogRecorder::Get().Warnings()[0].Contains(path));
    EXPECT_TRUE(LogRecorder::Get().Warnings()[0].Contains("damaged place"));
    LogRecorder::Get().Clear();
}
