// The Update command for a marathon High plan with every pane refreshed, against a floor:
// a plain wxGrid of the same shape filled with texts inside Freeze/Thaw. Also the process's
// resident memory after 10 and after 1000 Updates. Run under a virtual display.
#include "AppSeam.h"
#include "ResidentMemory.h"
#include "app/Strivora.h"
#include "views/CommandIds.h"
#include "views/MonthCalendar.h"
#include "views/SettingsPanel.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeekDayPanel.h"
#include "user/User.h"

#include <wx/calctrl.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/radiobox.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Takes its own copy, so the caller's samples keep their order. With an even count the upper of
// the two middle values is returned: 1, 2, 3, 4 gives index 2, the value 3. There must be at least
// one value.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the action once and waits for it to end. The steady clock is not moved by changes to the
// system time.
template <typename Action> double Milliseconds(Action action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv)
{
    // mkdtemp writes the real name over the X's, so home must be a writable array, and it holds
    // the path used below. HOME is set before the application object exists, so that settings
    // looked up there come from this new directory.
    char home[] = "/tmp/strivora-bench-XXXXXX";
    setenv("HOME", mkdtemp(home), 1);
    {
        // The inner scope closes the file, which puts its text on disk before the application
        // starts.
        wxFFile store(wxString(home) + "/.Strivora", "w");
        store.Write("LastMajorVersion=1\nLastMinorVersion=8\n");
    }
    // The application parses the command line; it gets none.
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    // wxEntryStart takes the count by reference, so it needs a variable of its own.
    int appArgc = 1;
    // The instance must be set before wxEntryStart, which otherwise creates the application object
    // itself.
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(appArgc, argv))
        return 1;
    // With logging off, no log dialog can open and wait for a click.
    wxLog::EnableLogging(false);
    MyApp& app = wxGetApp();
    // No wxEntry and no event loop run here, so OnInit is called by hand, as OnExit is at the end.
    if (!app.OnInit())
        return 1;

    CreateTrainingProgramDialog& panel =
        *Seam(app).GetPanes().Get<CreateTrainingProgramDialog>(PaneName::Settings);
    panel.distanceBox->SetSelection(Marathon);
    panel.levelBox->SetSelection(High);
    // Counting from today keeps the race ahead, whatever day the benchmark runs.
    panel.raceCalendar->SetDate(wxDateTime::Today() + wxDateSpan::Weeks(10));
    wxWindow* updateButton = panel.FindWindow(ID_CREATE_PROGRAM);
    auto update = [&]
    {
        // ProcessEvent returns when the handlers are done, so timing this call covers the whole
        // command.
        wxCommandEvent event(wxEVT_BUTTON, ID_CREATE_PROGRAM);
        event.SetEventObject(updateButton);
        updateButton->GetEventHandler()->ProcessEvent(event);
    };

    std::vector<double> updates;
    // The first ten runs warm up the program and are not timed.
    for (int i = 0; i < 10; ++i)
        update();
    const long residentAfter10 = ResidentKiB();
    for (int i = 10; i < 1000; ++i)
    {
        const double ms = Milliseconds(update);
        // Keeps the last runs: with 200, those from i = 800 on. Above 990 all timed runs are kept,
        // since the loop starts at 10.
        if (i >= 1000 - runs)
            updates.push_back(ms);
    }
    const long residentAfter1000 = ResidentKiB();

    // The variable has to exist; its value is not looked at.
    if (getenv("STRIVORA_BENCH_PARTS"))
    {
        std::vector<double> grid, week, aui;
        for (int i = 0; i < 20; ++i)
        {
            grid.push_back(Milliseconds(
                [&]
                { Seam(app).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable)->ShowPlan(); }));
            week.push_back(Milliseconds(
                [&] { Seam(app).GetPanes().Get<WeekDay>(PaneName::WeekDay)->ShowPlan(app.GetPlan()); }));
            aui.push_back(Milliseconds([&] { app.GetAuiManager()->Update(); }));
        }
        std::printf("parts: grid %.2f, week days %.2f, docking %.2f ms\n", Median(grid),
                    Median(week), Median(aui));
    }

    // A click in the pace converter changes only the converter's own value.
    std::vector<double> converterClicks;
    // The pace alternates between 4:30 and 5:30, so each call brings a new value.
    for (int i = 0; i < runs; ++i)
        converterClicks.push_back(
            Milliseconds([&] { Seam(app).GetRunnerData().SetCalculatorPace(4 + i % 2, 30); }));

    // The floor: the same number of rows and columns, plain texts, no colours or sizing.
    const TrainingProgramGrid& programGrid =
        *Seam(app).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable);
    // The frame owns the grid as its child and deletes it.
    auto* floor = new wxGrid(app.GetFrame(), wxID_ANY);
    floor->CreateGrid(programGrid.GetNumberRows(), programGrid.GetNumberCols());
    std::vector<double> floors;
    for (int i = 0; i < runs; ++i)
    {
        floors.push_back(Milliseconds(
            [&]
            {
                // Reading the texts from the program's grid is part of the measured time.
                floor->Freeze();
                floor->ClearGrid();
                for (int row = 0; row < floor->GetNumberRows(); ++row)
                    for (int column = 0; column < floor->GetNumberCols(); ++column)
                        floor->SetCellValue(row, column, programGrid.GetCellValue(row, column));
                floor->Thaw();
            }));
    }

    // For context: the same floor sized by the toolkit's own AutoSize.
    std::vector<double> sizedFloors;
    for (int i = 0; i < 20; ++i)
        sizedFloors.push_back(Milliseconds(
            [&]
            {
                floor->Freeze();
                floor->AutoSize();
                floor->Thaw();
            }));

    // A month of the calendar pane painted, with a month of logged runs, at the size the
    // "Training" layout gives it, into a bitmap as the window's buffered paint does.
    MonthGrid& month = Seam(app).GetPanes().Get<MonthCalendar>(PaneName::Calendar)->GetGrid();
    // Every month has 28 days, so each date is valid.
    for (int day = 1; day <= 28; ++day)
    {
        LogEntry run;
        run.day = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day),
                             wxDateTime::Today().GetMonth(), wxDateTime::Today().GetYear());
        run.status = LogStatus::Extra;
        run.durationSeconds = 3000;
        run.distanceMetres = 9000;
        Seam(app).GetRunnerLog().Save(run);
    }
    // Size and layout come before the bitmap, which takes its size from the month's window as laid
    // out.
    app.GetFrame()->SetSize(1600, 1200);
    app.GetAuiManager()->LoadPerspective(Seam(app).GetLayouts().perspectives["Training"], true);
    app.GetAuiManager()->Update();
    month.Select(wxDateTime::Today());
    wxBitmap canvas(month.GetClientSize());
    std::vector<double> paints;
    for (int i = 0; i < 50; ++i)
        paints.push_back(Milliseconds(
            [&]
            {
                // The DC lets go of the bitmap at the end of each run; a bitmap can be selected
                // into one DC at a time.
                wxMemoryDC dc(canvas);
                month.Draw(dc);
            }));

    const double updateMs = Median(updates);
    const double floorMs = Median(floors);
    std::printf("grid %d rows x %d columns\n", programGrid.GetNumberRows(),
                programGrid.GetNumberCols());
    std::printf("Update median %.2f ms, floor median %.2f ms, ratio %.2f\n", updateMs, floorMs,
                updateMs / floorMs);
    std::printf("floor AutoSize alone median %.2f ms\n", Median(sizedFloors));
    std::printf("converter click median %.3f ms\n", Median(converterClicks));
    std::printf("calendar month paint (%d x %d) median %.2f ms\n", month.GetClientSize().x,
                month.GetClientSize().y, Median(paints));
    std::printf("resident after 10 Updates %ld KiB, after 1000 Updates %ld KiB\n", residentAfter10,
                residentAfter1000);

    // Close(true) cannot be vetoed, but a frame is deleted later, in idle time. Without an event
    // loop that takes the ProcessIdle call, which must come before wxEntryCleanup.
    app.GetFrame()->Close(true);
    app.ProcessIdle();
    app.OnExit();
    wxEntryCleanup();
    return 0;
}
