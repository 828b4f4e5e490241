// The run page of a three-hour run (10 800 samples): opened (made, laid out, first painted)
// and redrawn after a resize and a zoom; the fitness chart of a five-year log redrawn.
// The runs list of 8 000 runs: shown (read, laid out, painted), sorted again, and one run
// written while it shows. Medians of many runs, in milliseconds. Run under a virtual
// display: runs_bench [runs]
#include "RecordedRun.h"

#include "traininglog/BestEfforts.h"
#include "traininglog/RunMeasures.h"
#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"
#include "views/FitnessChart.h"
#include "views/RunChart.h"
#include "views/RunPage.h"
#include "views/RunsPane.h"
#include "views/TotalsPane.h"

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <gtk/gtk.h>

namespace
{
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Draws a chart as its paint does, into a picture of its window's size: the toolkit paints
// a window under a virtual display when it pleases, so the drawing is timed on its own.
template <class Chart> void Paint(Chart& chart)
{
    wxBitmap picture(chart.GetClientSize());
    wxMemoryDC dc(picture);
    chart.Draw(dc);
}

LogEntry ARun(int day)
{
    LogEntry run;
    run.day = wxDateTime::Today() - wxDateSpan::Days(day / 2);
    run.status = LogStatus::Extra;
    run.durationSeconds = 2400 + day % 7 * 300;
    run.movingSeconds = run.durationSeconds - 30;
    run.distanceMetres = 6000 + day % 11 * 900;
    run.averagePulse = 130 + day % 30;
    run.ascentMetres = day % 200;
    run.effort = 1 + day % 9;
    run.source = wxString::Format("run-%05d.fit", day);
    return run;
}

// Ten years and more of runs, two a day: the list shown, sorted again, and a run added.
void RunsList(wxFrame& owner, const wxString& folder, int times)
{
    constexpr int Runs = 8000;
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan plans(data, log);
    log.Open(folder + "/list.sqlite3");
    std::vector<LogEntry> entries;
    for (int day = 0; day < Runs; ++day)
    {
        entries.push_back(ARun(day));
        entries.back().user = data.GetUserName();
        // Two runs of a day are two runs, not one imported twice.
        entries.back().created = entries.back().day + wxTimeSpan::Hours(6 + day % 2);
    }
    if (log.ImportEntries(entries) != Runs)
        std::printf("the log did not take the runs\n");
    // The same write into a log no list follows, for what the write alone costs.
    RunnerData aloneData;
    RunnerLog alone(aloneData);
    alone.Open(folder + "/alone.sqlite3");
    std::vector<double> shown, read, sorted, added, writeAlone;
    for (int i = 0; i < times; ++i)
    {
        RunsPane* pane = nullptr;
        shown.push_back(Milliseconds(
            [&]
            {
                pane = new RunsPane(&owner, data, plans, log);
                pane->SetSize(1240, 700);
                pane->Layout();
                wxGrid& grid = pane->GetGrid();
                grid.Refresh();
                grid.Update();
            }));
        // A screen reader reads the cell under the cursor after the fill.
        read.push_back(Milliseconds(
            [&]
            {
                AtkObject* table =
                    gtk_widget_get_accessible(pane->GetGrid().GetGridWindow()->GetHandle());
                if (!ATK_IS_TABLE(table))
                    return;
                AtkObject* cell = atk_table_ref_at(ATK_TABLE(table), 0, 0);
                if (cell)
                {
                    atk_object_get_name(cell);
                    g_object_unref(cell);
                }
            }));
        sorted.push_back(Milliseconds(
            [&]
            {
                pane->SortBy(i % 2 ? RunColumn::Distance : RunColumn::Pace, i % 3 == 0);
                pane->GetGrid().Refresh();
                pane->GetGrid().Update();
            }));
        pane->SortBy(RunColumn::Date);
        LogEntry one = ARun(i);
        added.push_back(Milliseconds(
            [&]
            {
                log.Save(one);
                pane->GetGrid().Update();
            }));
        writeAlone.push_back(Milliseconds([&] { alone.Save(one); }));
        if (pane->GetShownRows().size() != static_cast<size_t>(Runs + i + 1) ||
            pane->FillCount() != 1)
            std::printf("the list did not follow the log: %zu rows, %d fills\n",
                        pane->GetShownRows().size(), pane->FillCount());
        pane->Destroy();
        wxTheApp->ProcessIdle();
    }
    std::printf("runs list of %d runs: shown median %.1f ms, sorted again %.1f ms, a run written "
                "while shown %.2f ms (the log's write alone %.2f ms), its first cell read by a "
                "screen reader %.2f ms (%d runs)\n",
                Runs, Median(shown), Median(sorted), Median(added), Median(writeAlone), Median(read),
                times);
}

// The totals of the same log, a row per week of its twenty years: made and drawn, and once
// more per month.
void TotalsOfTheList(wxFrame& owner, const wxString& folder, int times)
{
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan plans(data, log);
    log.Open(folder + "/list.sqlite3");
    std::vector<double> shown, perMonth;
    size_t weeks = 0;
    for (int i = 0; i < times; ++i)
    {
        TotalsPane* pane = nullptr;
        shown.push_back(Milliseconds(
            [&]
            {
                pane = new TotalsPane(&owner, data, plans, log);
                pane->SetSize(1240, 400);
                pane->Layout();
                pane->GetGrid().Refresh();
                pane->GetGrid().Update();
            }));
        weeks = pane->GetTotals().size();
        perMonth.push_back(Milliseconds(
            [&]
            {
                pane->ShowPer(TotalsPeriod::Month);
                pane->GetGrid().Refresh();
                pane->GetGrid().Update();
            }));
        pane->Destroy();
        wxTheApp->ProcessIdle();
    }
    std::printf("totals of the same log, %zu weeks: shown median %.1f ms, per month %.1f ms "
                "(%d runs)\n",
                weeks, Median(shown), Median(perMonth), times);
}

class RunsBench : public wxApp
{
public:
    bool OnInit() override
    {
        const int runs = argc > 1 ? std::max(3, std::atoi(argv[1].utf8_str())) : 21;
        const RunSamples run = RecordedRun(3 * 3600);
        LogEntry entry;
        entry.day = wxDateTime(1, wxDateTime::Jun, 2026);
        entry.status = LogStatus::Extra;
        entry.durationSeconds = 3 * 3600;
        entry.distanceMetres = run.samples.back().metres;
        auto* owner = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 800));
        owner->Show();
        std::vector<double> open, resize, zoom;
        for (int i = 0; i < runs; ++i)
        {
            RunPage* page = nullptr;
            open.push_back(Milliseconds(
                [&]
                {
                    page = new RunPage(owner, entry, run, nullptr, ZoneGuide(), Km);
                    page->Show();
                    Paint(page->GetChart());
                }));
            RunChart& chart = page->GetChart();
            resize.push_back(Milliseconds(
                [&]
                {
                    page->SetSize(i % 2 ? wxSize(1100, 760) : wxSize(1000, 700));
                    page->Layout();
                    Paint(chart);
                }));
            zoom.push_back(Milliseconds(
                [&]
                {
                    chart.ShowRange(i * 500.0, i * 500.0 + 10000);
                    Paint(chart);
                }));
            page->Destroy();
            wxTheApp->ProcessIdle();
        }
        std::printf("run page of a 3-hour run (%zu samples): open median %.1f ms; redraw after "
                    "resize %.2f ms, after zoom %.2f ms (%d runs)\n",
                    run.samples.size(), Median(open), Median(resize), Median(zoom), runs);

        // Five years of daily runs in a log of its own; the chart over the last year and
        // the plan's weeks, redrawn.
        const wxString folder = wxFileName::CreateTempFileName("strivora-runs-bench");
        wxRemoveFile(folder);
        wxMkdir(folder);
        {
            RunnerData data;
            RunnerLog log(data);
            RunnerPlan plans(data, log);
            log.Open(folder + "/log.sqlite3");
            RaceSettings settings;
            settings.distance = Marathon;
            settings.raceDate = wxDateTime::Today() + wxDateSpan::Weeks(12);
            plans.ApplyRaceSettings(settings);
            std::vector<LogEntry> daily;
            for (int day = 0; day < 5 * 365; ++day)
            {
                LogEntry one;
                one.day = wxDateTime::Today() - wxDateSpan::Days(day);
                one.status = LogStatus::Extra;
                one.durationSeconds = 2400 + day % 7 * 300;
                one.effort = 1 + day % 9;
                daily.push_back(one);
            }
            log.ImportEntries(daily);
            auto* chart = new FitnessChart(owner, data, plans, log);
            chart->SetSize(1240, 260);
            std::vector<double> redraw, reload;
            for (int i = 0; i < runs; ++i)
            {
                redraw.push_back(Milliseconds([&] { Paint(*chart); }));
                reload.push_back(Milliseconds(
                    [&]
                    {
                        chart->SetToday(wxDateTime::Today());
                        Paint(*chart);
                    }));
            }
            std::printf("fitness chart, five-year log of %zu runs: redraw median %.2f ms, read "
                        "again and redrawn %.2f ms\n",
                        daily.size(), Median(redraw), Median(reload));
            chart->Destroy();
        }
        RunsList(*owner, folder, runs);
        TotalsOfTheList(*owner, folder, runs);
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        owner->Destroy();
        return false;
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(RunsBench);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
