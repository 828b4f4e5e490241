// Takes screenshots of the running application for a developer to look at: starts it with
// a marathon High plan and paces, then shows each view and saves the screen as a PNG.
// Usage, on a display: gui_screenshots <folder>
#include "AppSeam.h"
#include "AppSession.h"
#include "TestHome.h"

#include "app/PaneNames.h"
#include "traininglog/PlannedRun.h"
#include "model/TrainingType.h"
#include "views/LogRunDialog.h"
#include "views/Calculator.h"
#include "views/CommandIds.h"
#include "views/FirstStartWizard.h"
#include "views/SettingsPanel.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeekDayPanel.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"

#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>

namespace
{
// Gives the window 600 ms to finish its layout and painting before a picture is taken. wxYield
// delivers the queued events, since main itself does not run the application's main loop. A top
// window has to exist by now, because its pointer is used unchecked.
void Settle()
{
    wxStopWatch watch;
    while (watch.Time() < 600)
    {
        wxTheApp->GetTopWindow()->Refresh();
        wxTheApp->GetTopWindow()->Update();
        wxYield();
        wxMilliSleep(20);
    }
}

// Settles first, then has ImageMagick's import copy the root window, which is the whole screen, so
// open dialogs are in the picture too. The call is synchronous: otherwise the next view could be
// on the screen before this one is saved.
void Shoot(const wxString& folder, const wxString& name)
{
    Settle();
    // Arguments as a list: a folder with blanks or quotes stays one argument.
    const wxString path = folder + "/" + name + ".png";
    const wchar_t* command[] = {L"import", L"-window", L"root", path.wc_str(), nullptr};
    // wxExecute gives the command's exit code, or -1 if it could not be started. A failed picture
    // is reported and the run goes on to the next view.
    if (wxExecute(command, wxEXEC_SYNC) != 0)
        std::fprintf(stderr, "could not save %s\n", static_cast<const char*>(name.utf8_str()));
}
// Lists shown windows whose size is too small to draw their own parts.
void ListCrampedWindows(wxWindow* window, int depth = 0)
{
    // A hidden window ends the walk here, so its children are not listed even if they count as
    // shown themselves.
    if (!window->IsShown())
        return;
    const wxSize size = window->GetSize();
    // One side under 40 pixels is enough. The width given to %*s indents by nesting: at depth 3
    // the line starts with six blanks.
    if (size.x < 40 || size.y < 40)
        std::fprintf(stderr, "%*s%s \"%s\" %d x %d\n", depth * 2, "",
                     static_cast<const char*>(
                         window->GetClassInfo()->GetClassName()
                             ? wxString(window->GetClassInfo()->GetClassName()).utf8_str()
                             : ""),
                     static_cast<const char*>(window->GetName().utf8_str()), size.x, size.y);
    for (wxWindow* child : window->GetChildren())
        ListCrampedWindows(child, depth + 1);
}
} // namespace

int main(int argc, char** argv)
{
    const wxString folder = argc > 1 ? wxString(argv[1]) : wxString("/tmp");
    // With wxPATH_MKDIR_FULL missing parent folders are made as well, and a folder that exists
    // already counts as success.
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    // wxWidgets is told of the program name alone, so it does not take the folder for an argument
    // of its own.
    int appArgc = 1;
    TestHome::UseFresh();
    // An older version: the built-in layouts are rebuilt, without the first-start welcome.
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=7\nUsers=Default\n[Default]\n"
                         "Level=2\nDistance=3\nPulse=172\nRaceDate=" +
                         (wxDateTime::Today() + wxDateSpan::Weeks(12)).FormatISODate() +
                         "\nminPace1=6:40\nmaxPace1=7:00\nminPace2=5:50\nmaxPace2=6:20\n"
                         "minPace3=5:00\nmaxPace3=5:15\nminPace4=4:40\nmaxPace4=4:50\n"
                         "minPace5=4:15\nmaxPace5=4:30\n");
    // The application object must be set before wxEntryStart, which would otherwise try to create
    // one. wxWidgets owns it from here and deletes it in wxEntryCleanup.
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(appArgc, argv))
        return 1;
    {
        // The inner block ends the session, and the wizard with it, before wxEntryCleanup takes
        // the library down.
        AppSession session;
        if (!session.Start())
            return 1;
        MyApp& app = session.App();
        Shoot(folder, "main");
        // Setting the variable to any value, even an empty one, turns the size listing on.
        if (getenv("STRIVORA_SIZES"))
        {
            ListCrampedWindows(&session.Frame());
            // Row labels plus columns: the width a table needs to show its columns without
            // scrolling sideways.
            auto contentWidth = [](wxGrid* grid)
            {
                int width = grid->GetRowLabelSize();
                for (int column = 0; column < grid->GetNumberCols(); ++column)
                    width += grid->GetColSize(column);
                return width;
            };
            std::fprintf(
                stderr, "table %d, zones %d, week days %d\n",
                contentWidth(Seam(app).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable)),
                contentWidth(&Seam(app).GetPanes().Get<ZonesPane>(PaneName::Zones)->Grid()),
                contentWidth(Seam(app).GetPanes().Get<WeekDay>(PaneName::WeekDay)->grid));
            wxWindow* panel = reinterpret_cast<wxWindow*>(
                Seam(app).GetPanes().Get<CreateTrainingProgramDialog>(PaneName::Settings));
            std::fprintf(stderr, "settings size %d x %d, best %d x %d, min %d x %d\n",
                         panel->GetSize().x, panel->GetSize().y, panel->GetBestSize().x,
                         panel->GetBestSize().y, panel->GetMinSize().x, panel->GetMinSize().y);
        }
        // The zone paces a 45:00 10 km gives, the Predict page's starting result.
        Seam(app).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->predictor->confirmOverwrite = []
        { return true; };
        // The overwrite question was given its answer above, so it does not hold up the run. The
        // paces matter later too, when PlannedRun reads them for the logged runs.
        Seam(app).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->predictor->UseAsTrainingPaces();
        Seam(app).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->SetSelection(1);
        Shoot(folder, "calculator-convert");
        Seam(app).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->SetSelection(0);
        Shoot(folder, "calculator-predict");
        // The printed pages: the preview window, and the PDF beside the screenshots.
        Seam(app).GetExportCommands().SetFileChooser(
            [&](const wxString&, const wxString&, const wxString&, const wxString&, int) {
                return SaveChoice{folder + "/plan.pdf", 0};
            });
        wxCommandEvent exportPdf(wxEVT_MENU, ID_EXPORT_PDF);
        // ProcessEvent runs the handler before it returns, so the file chooser has to be in place
        // by now.
        app.ProcessEvent(exportPdf);
        wxCommandEvent preview(wxEVT_MENU, wxID_PREVIEW);
        app.ProcessEvent(preview);
        Shoot(folder, "print-preview");
        // Close(true) cannot be vetoed. A preview left open would cover the views that follow.
        for (wxWindow* window : wxTopLevelWindows)
            if (window != &session.Frame())
                window->Close(true);
        // Weeks of logged runs: most done, some cut short or skipped, the last week not logged
        // (missed), so the table, the calendar and the chart show all kinds.
        {
            RunnerData& data = Seam(app).GetRunnerData();
            const Plan& plan = *Seam(app).GetRunnerPlan().GetPlan();
            const wxDateTime today = wxDateTime::Today();
            int n = 0;
            for (const Week& week : plan.weeks)
                for (const Training& training : week.trainings)
                {
                    // Days of type 0 are passed over, and so is the last week: if today is the
                    // 20th, the latest run logged is from the 12th. n counts the logged runs, not
                    // the days.
                    if (training.type == 0 || !training.date.IsEarlierThan(today - wxDateSpan::Week()))
                        continue;
                    LogEntry run = PlannedRun(plan, week, training, data.GetZonePaces(), Km);
                    ++n;
                    // Runs 3, 10 and 17 are skipped; runs 4, 9 and 14 are cut short. Run 24 fits
                    // both rules and is skipped, because this test comes first.
                    if (n % 7 == 3)
                    {
                        run.status = LogStatus::Skipped;
                        run.durationSeconds = 0;
                        run.distanceMetres = 0;
                    }
                    else if (n % 5 == 4)
                    {
                        run.status = LogStatus::Partly;
                        // Multiplying before dividing matters, as 2 / 3 alone is 0 in whole
                        // numbers: 2700 seconds become 1800.
                        run.durationSeconds = run.durationSeconds * 2 / 3;
                        run.distanceMetres = std::round(run.distanceMetres * 2 / 3);
                    }
                    // Varied but repeatable values: a pulse from 140 to 151 and an effort from 3
                    // to 7. Run 12 gets 140 and 5.
                    run.averagePulse = 140 + n % 12;
                    run.effort = 3 + n % 5;
                    Seam(session.App()).GetRunnerLog().Save(run);
                }
            // The date is taken from the plan itself, so a training is expected on it and
            // trainings[0] is read unchecked. The plan needs at least two weeks, the second with
            // at least two trainings.
            const std::vector<const Training*> trainings =
                plan.GetTrainingsOn(plan.weeks[1].trainings[1].date);
            LogRunDialog form(&session.Frame(),
                              PlannedRun(plan, *plan.WeekOf(*trainings[0]), *trainings[0],
                                         data.GetZonePaces(), Km),
                              Km, TrainingTypes()[trainings[0]->type].name);
            // Queued before ShowModal, whose own event loop then runs it with the form open. After
            // ShowModal it would come too late, since that call does not return until the form is
            // ended.
            form.CallAfter(
                [&]
                {
                    Shoot(folder, "log-run");
                    form.EndModal(wxID_CANCEL);
                });
            form.ShowModal();
        }
        for (const char* name : {"Create", "Training", "Runs", "Calculator", "Help", "Default"})
        {
            app.GetAuiManager()->LoadPerspective(Seam(app).GetLayouts().perspectives[name], true);
            app.GetAuiManager()->Update();
            Shoot(folder, wxString("layout-") + name);
        }
        // The first start's setup, page by page, then cancelled.
        FirstStartWizard wizard(&session.Frame(), Seam(app).GetRunnerData().GetUser());
        wizard.CallAfter(
            [&]
            {
                int page = 1;
                // Follows the pages by GetNext until there is none, numbering the pictures from 1.
                for (wxWizardPage* shown = wizard.firstPage; shown;
                     shown = shown->GetNext(), ++page)
                {
                    // RunWizard has already put the first page up, so that one is not shown again.
                    if (shown != wizard.GetCurrentPage())
                        wizard.ShowPage(shown);
                    Shoot(folder, wxString::Format("first-start-%d", page));
                }
                wizard.EndModal(wxID_CANCEL);
            });
        wizard.RunWizard(wizard.firstPage);
    }
    // The library goes down first, so the program is finished with its home folder when that is
    // removed.
    wxEntryCleanup();
    TestHome::RemoveAll();
    return 0;
}
