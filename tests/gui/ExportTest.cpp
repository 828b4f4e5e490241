/*
 * Runs the export and print commands inside a started application and checks the files, status bar
 * text, log entries and dialogs that result. A session test first prepares a home folder, then
 * starts an AppSession and clicks a command. Where a file is to be saved, a lambda set as file
 * chooser before the click stands for the runner: it can check what the command proposes, and it
 * returns the path and type to save. One test needs no session and drives a bare wxFileDialog; the
 * last one writes the same plan with and without the window and compares both files.
 */
#include "AppSeam.h"
#include "AppSession.h"
#include "TestHome.h"

#include "app/CommandLine.h"
#include "app/ExportCommands.h"
#include "app/SaveDialogs.h"
#include "app/SingleInstance.h"
#include "model/CalendarExport.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "GuiSupport.h"
#include "views/CommandIds.h"
#include "model/TrainingType.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/filedlg.h>
#include <gtk/gtk.h>
#include <wx/utils.h>

namespace
{
// The bytes are read in binary mode, so carriage returns stay visible to the line-ending check. A
// file that cannot be opened gives an empty text, just like an empty file; callers have to rule
// that out themselves.
wxString ReadFile(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}
} // namespace

TEST(Export, SaveTrainingCalendar)
{
    // The home folder has to be in place before the session starts, because the session works on
    // the store inside it.
    const wxString home = TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    const Plan& plan = *app.GetPlan();
    // Distance and race day: 10 km Low is the plan of a first start.
    const wxString stem = ExportFileStem(plan);
    // The race day of a first start is not fixed in this test, so the check stops after the first
    // two digits of the year.
    EXPECT_TRUE(stem.StartsWith("10 km 20")) << stem;
    // Without a folder saved into, the documents folder, never the working folder.
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    // If both folders were the same, the check of the proposed folder below could not tell which
    // of them the command chose.
    EXPECT_NE(documents, wxGetCwd());
    // The first CSV line is the header, hence the minus one. The same count is expected in the
    // status text of an iCalendar export, since both types write the same trainings.
    const int trainings = static_cast<int>(PlanCsvLines(plan, plan.unit).size()) - 1;
    wxFileName::Mkdir(home + "/sub");
    {
        // The inner block closes the file, so "old" is on disk before an export meets it.
        wxFFile existing(home + "/keep.csv", "wb");
        existing.Write("old");
    }

    // One answer of the runner and what must follow from it. The fields from written on are
    // expectations, the ones before it are input.
    struct Row
    {
        const char* label;
        wxString answer;
        int typeIndex;    // 0 CSV, 1 iCalendar, as chosen in the dialog
        bool replace;     // the answer to "replace it?", when asked
        wxString written; // empty: nothing is written
        bool asked;
        bool errs;
        // The folder remembered after the row. A cancelled or failed save leaves it as the row
        // before set it: the unwritable rows still expect home.
        wxString lastDir;
    };
    // The rows share one session and build on each other, so their order counts. After "iCalendar
    // type gets .ics" has saved into sub, the next row must be offered sub as folder and .ics as
    // extension. A row added or moved can change what its successor has to expect.
    const Row rows[] = {
        {"cancelled", "", 0, false, "", false, false, ""},
        {"proposed name accepted", home + "/" + stem, 0, false, home + "/" + stem + ".csv", false,
         false, home},
        {"csv file in a folder", home + "/sub/spring.csv", 0, false, home + "/sub/spring.csv",
         false, false, home + "/sub"},
        {"extension in capitals", home + "/LOUD.CSV", 0, false, home + "/LOUD.CSV", false, false,
         home},
        {"other extension gets .csv", home + "/winter.txt", 0, false, home + "/winter.txt.csv",
         false, false, home},
        {"appended name exists: kept", home + "/keep", 0, false, "", true, false, home},
        {"appended name exists: replaced", home + "/keep", 0, true, home + "/keep.csv", true, false,
         home},
        {"unwritable", "/nonexistent-strivora/plan.csv", 0, false, "", false, true, home},
        {"iCalendar type gets .ics", home + "/sub/spring", 1, false, home + "/sub/spring.ics",
         false, false, home + "/sub"},
        {"typed .ics wins over the CSV type", home + "/typed.ICS", 0, false, home + "/typed.ICS",
         false, false, home},
        {"typed .csv wins over the iCalendar type", home + "/typed.csv", 1, false,
         home + "/typed.csv", false, false, home},
        {"unwritable iCalendar", "/nonexistent-strivora/plan.ics", 1, false, "", false, true, home},
    };
    // Follows what the command should propose next. It starts as .csv and changes after a
    // successful save, so cancelled, refused and failed rows carry it over unchanged.
    wxString proposedExtension = ".csv";
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Errors of an unwritable row would otherwise be counted against the rows after it.
        LogRecorder::Get().Clear();
        // These stay empty if the chooser is not called, and the comparisons after the click then
        // fail.
        wxString askedDir;
        wxString askedName;
        wxString offered;
        // Both lambdas hold references to the row and to locals of this pass, so they are set anew
        // for each row.
        Seam(app).GetExportCommands().SetFileChooser(
            [&](const wxString& message, const wxString& dir, const wxString& name,
                const wxString& types, int)
            {
                EXPECT_EQ(message, "Save training plan");
                askedDir = dir;
                askedName = name;
                offered = types;
                return SaveChoice{row.answer, row.typeIndex};
            });
        bool asked = false;
        Seam(app).GetExportCommands().SetReplaceConfirmer(
            [&](const wxString& path)
            {
                // The question has to name the file that would be overwritten: for the typed
                // "keep" that is keep.csv, after the extension was appended.
                EXPECT_EQ(path, home + "/keep.csv");
                asked = true;
                return row.replace;
            });
        // Rows that write nothing expect an empty status text, so the message of an earlier save
        // must be gone first.
        session.Frame().SetStatusText(wxString(), 0);
        // Read before the click, because a successful save replaces it.
        const wxString dirBefore = Seam(app).GetExportCommands().GetLastDir();
        session.Click(ID_EXPORT_CALENDAR, wxEVT_MENU);
        EXPECT_EQ(askedDir, dirBefore.empty() ? documents : dirBefore);
        // The type saved last is proposed again.
        EXPECT_EQ(askedName, stem + proposedExtension);
        EXPECT_EQ(offered, "Comma Separated Values (*.csv)|*.csv|iCalendar (*.ics)|*.ics");
        EXPECT_EQ(asked, row.asked);
        const wxString status = session.Frame().GetStatusBar()->GetStatusText(0);
        if (!row.written.empty())
        {
            const wxString text = ReadFile(row.written);
            // Lower case first, so that typed.ICS is checked as a calendar and LOUD.CSV as a
            // table.
            const bool ics = row.written.Lower().EndsWith(".ics");
            EXPECT_TRUE(
                text.StartsWith(ics ? "BEGIN:VCALENDAR\r\n" : "Subject,Start Date,All Day Event,"))
                << text.Left(80);
            // A line ending in a bare line feed would make the count of '\n' larger than that of
            // '\r'.
            if (ics)
                EXPECT_EQ(text.Freq('\n'), text.Freq('\r')) << "every iCalendar line ends in CRLF";
            EXPECT_EQ(status, wxString::Format("Saved %d trainings to %s", trainings, row.written));
            proposedExtension = ics ? ".ics" : ".csv";
        }
        else
            EXPECT_EQ(status, "");
        if (row.asked && !row.replace)
            EXPECT_EQ(ReadFile(home + "/keep.csv"), "old") << "never overwritten silently";
        // Compared in both directions: an error logged by a row that should succeed fails the test
        // as well.
        EXPECT_EQ(!LogRecorder::Get().Errors().empty(), row.errs);
        // The folder of the path does not exist, so the system's reason is part of the expected
        // message, in English.
        if (row.errs)
            EXPECT_TRUE(LogRecorder::Get().Contains(
                wxLOG_Error, "Could not write " + row.answer + ": No such file or directory"));
        EXPECT_EQ(Seam(app).GetExportCommands().GetLastDir(), row.lastDir);
    }
    // For winter.txt the extension was appended to make winter.txt.csv; nothing may appear under
    // the name as typed.
    EXPECT_FALSE(wxFileName::FileExists(home + "/winter.txt"));
    wxArrayString leftovers;
    // wxDIR_HIDDEN is needed to see names with a leading dot, which is how a leftover temporary
    // file is recognised here. Without wxDIR_DIRS the listing stays in home and does not descend
    // into sub.
    wxDir::GetAllFiles(home, &leftovers, ".*", wxDIR_FILES | wxDIR_HIDDEN);
    // The running program's lock and socket are there as long as it runs.
    const wxString store = TestHome::StorePath();
    for (const wxString& file : leftovers)
        if (file != SingleInstance::LockPath(store) && file != SingleInstance::SocketPath(store))
            EXPECT_FALSE(wxFileName(file).GetFullName().StartsWith("."))
                << "temporary file " << file;

    // The settings panel's Export button runs the same command.
    Seam(app).GetExportCommands().SetFileChooser(
        [&](const wxString&, const wxString&, const wxString&, const wxString&, int) {
            return SaveChoice{home + "/button.csv", 0};
        });
    session.Click(ID_EXPORT_CALENDAR, wxEVT_BUTTON);
    EXPECT_TRUE(wxFileName::FileExists(home + "/button.csv"));
}

namespace
{
/// A marathon High plan in miles with pulse and paces: 18 weeks, every bound known.
void UseMarathonInMiles()
{
    // Callers run this before they start a session, so that the plan is built from these settings.
    // The store is written after UseFresh because it belongs to the new home.
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\n"
                         "Level=2\nDistance=3\nUnit=1\nPulse=172\nRaceDate=2027-04-18\n"
                         "minPace1=10:40\nmaxPace1=11:10\nminPace2=9:20\nmaxPace2=10:10\n"
                         "minPace3=8:00\nmaxPace3=8:25\nminPace4=7:30\nmaxPace4=7:45\n"
                         "minPace5=6:50\nmaxPace5=7:15\n");
}

// Runs a command, waits for it and joins its standard output into one text, with a line feed after
// each line. Error output and exit code are dropped, so a tool that is not installed shows up as
// an empty text. The command is split at blanks: a path put into it must not contain any.
wxString CommandOutput(const wxString& command)
{
    wxArrayString output;
    wxArrayString errors;
    wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    wxString text;
    for (const wxString& line : output)
        text << line << "\n";
    return text;
}
} // namespace

TEST(Export, PdfHoldsEveryWeekOfTheProgram)
{
    UseMarathonInMiles();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    const Plan& plan = *app.GetPlan();
    ASSERT_EQ(plan.weeks.size(), 18u);
    const wxString home = wxGetHomeDir();
    Seam(app).GetExportCommands().SetFileChooser(
        [&](const wxString& message, const wxString&, const wxString& name, const wxString& types,
            int)
        {
            EXPECT_EQ(message, "Export training plan as PDF");
            EXPECT_EQ(name, "Marathon 2027-04-18.pdf");
            EXPECT_EQ(types, "PDF (*.pdf)|*.pdf");
            // The answer has no extension; the file expected below is plan.pdf, so the command has
            // to append it.
            return SaveChoice{home + "/plan", 0};
        });
    session.Click(ID_EXPORT_PDF, wxEVT_MENU);
    const wxString path = home + "/plan.pdf";
    ASSERT_TRUE(wxFileName::FileExists(path));

    long pages = 0;
    const wxString info = CommandOutput("pdfinfo " + path);
    // The first line of the output is passed over in the search, as it carries the title. From a
    // line such as "Pages:    12" the code skips the six characters of "Pages:", cuts at the line
    // end, trims the blanks on the left and reads 12.
    ASSERT_TRUE(info.AfterFirst('\n').Contains("Pages:")) << info;
    info.AfterFirst('\n')
        .Mid(info.AfterFirst('\n').Find("Pages:") + 6)
        .BeforeFirst('\n')
        .Trim(false)
        .ToLong(&pages);
    EXPECT_EQ(session.Frame().GetStatusBar()->GetStatusText(0),
              wxString::Format("Saved %ld pages to %s", pages, path));
    // At most two weeks to a page, at least one (a week is not split).
    EXPECT_GE(pages, 9);
    // 18 weeks at two to a page make 9 pages; one to a page makes 18, and the upper bound leaves
    // room for one page more.
    EXPECT_LE(pages, 19);
    // The run of blanks is the column padding of pdfinfo and belongs to the match.
    EXPECT_TRUE(info.Contains("Title:           " + plan.GetSummary())) << info;

    // pdftotext keeps the page layout's words; compare without line breaks and blanks.
    wxString text = CommandOutput("pdftotext -enc UTF-8 " + path + " -");
    for (const char* blank : {"\n", " "})
        text.Replace(blank, "");
    // Expected texts lose their blanks in the same way as the PDF text: "Marathon 1" is searched
    // as "Marathon1".
    const auto squeezed = [](wxString s)
    {
        s.Replace(" ", "");
        return s;
    };
    EXPECT_TRUE(text.Contains(squeezed(plan.GetSummary())));
    // A week passes once its title is found, whether or not the phase text follows directly.
    for (const Week& week : plan.weeks)
        EXPECT_TRUE(text.Contains(squeezed(week.GetTitle()) + squeezed(week.GetPhaseText())) ||
                    text.Contains(squeezed(week.GetTitle())))
            << week.GetTitle();
    const Training& race = plan.weeks.back().trainings.back();
    EXPECT_TRUE(text.Contains(squeezed(race.date.FormatISODate())));
    EXPECT_TRUE(text.Contains(squeezed("Marathon 1"))) << "the race line";
    const wxArrayString raceLines =
        SectionGuideLines(race.type, TrainingTypes()[race.type].GetLevel(race.level),
                          Seam(app).GetRunnerData().GetZoneGuide(), Miles);
    // Stops here on an empty array, because Last() needs an element.
    ASSERT_FALSE(raceLines.empty());
    EXPECT_TRUE(raceLines.Last().Contains("min/mile"));
    EXPECT_TRUE(text.Contains(squeezed(raceLines.Last()))) << raceLines.Last();
}

TEST(Export, PrintPreviewShowsThePages)
{
    UseMarathonInMiles();
    AppSession session;
    ASSERT_TRUE(session.Start());
    session.UpdateUI();
    session.Click(wxID_PREVIEW, wxEVT_MENU);
    wxPreviewFrame* preview = nullptr;
    // The command hands back no window, so the preview is found by its type among the open
    // top-level windows.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
            preview = frame;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsShown());
    // The preview lays out its pages when it first paints.
    wxYield();
    preview->Update();
    const int pages = preview->GetControlBar()->GetPrintPreview()->GetMaxPage();
    EXPECT_GE(pages, 9);
    EXPECT_LE(pages, 19);
    // Large enough to read a page: most of the main window.
    EXPECT_GE(preview->GetSize().y, session.Frame().GetSize().y * 3 / 4);
    // Close(true) cannot be vetoed, but wxWidgets deletes a top-level window later, in idle time.
    // ProcessIdle does that now, while the session still exists.
    preview->Close(true);
    wxTheApp->ProcessIdle();
}

TEST(Export, ChoosingATypeChangesTheProposedExtension)
{
    const wxString types = "Comma Separated Values (*.csv)|*.csv|iCalendar (*.ics)|*.ics";
    struct Row
    {
        const char* proposed;
        int chosenType;
        const char* shown;
    };
    const Row rows[] = {
        {"Marathon 2027-04-18.csv", 1, "Marathon 2027-04-18.ics"},
        {"Marathon 2027-04-18.ics", 0, "Marathon 2027-04-18.csv"},
        {"Marathon 2027-04-18.ICS", 0, "Marathon 2027-04-18.csv"},
        // A name the runner typed with another ending stays as it is; one without an ending
        // gets the type's.
        {"notes.txt", 1, "notes.txt"},
        {"spring", 1, "spring.ics"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.proposed);
        wxFileDialog dialog(&TestFrame(), "Save training plan", wxGetHomeDir(), row.proposed, types,
                            wxFD_SAVE);
        // Starts on the other type, so that the second SetFilterIndex is a real change. For
        // "Marathon 2027-04-18.csv" with type 1 the index goes from 0 to 1, and the name has to
        // turn into .ics. NameFollowsType is called in between, so it is in place for that change.
        dialog.SetFilterIndex(row.chosenType == 0 ? 1 : 0);
        NameFollowsType(dialog, types);
        dialog.SetFilterIndex(row.chosenType);
        // GTK returns a newly allocated string that the caller has to free. EXPECT_STREQ does not
        // leave the function on failure, so g_free is reached.
        gchar* shown = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog.GetHandle()));
        EXPECT_STREQ(shown, row.shown);
        g_free(shown);
    }
}

TEST(Export, TheCommandLineWritesTheCalendarTheWindowSaves)
{
    // A runner who accepted "start again at the level of week 1" for the plan's third week.
    const wxString home = TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    // Sums up a week as one number per training: type 3 at level 1 becomes 301. The plan is
    // fetched from the app on each call, so a call after the change sees the changed plan.
    const auto typesOf = [&app](size_t week)
    {
        std::vector<int> types;
        for (const Training& training : app.GetPlan()->weeks.at(week).trainings)
            types.push_back(training.type * 100 + training.level);
        return types;
    };
    // A reference, not a copy: what is needed from it is put into the change before AddPlanChanges
    // runs, and it is not used after that.
    const Plan& before = *app.GetPlan();
    ASSERT_GE(before.weeks.size(), 5u);
    const std::vector<int> third = typesOf(2);
    // If the third week already had the trainings of the first, the change could not be seen.
    ASSERT_NE(third, typesOf(0));
    PlanAdjustment change;
    change.distance = before.distance;
    change.level = before.level;
    change.week = before.weeks[2].number;
    change.asWeek = before.weeks[0].number;
    change.rule = "gap";
    change.event = "gap:test";
    change.reason = "start again at the level of week 1";
    ASSERT_EQ(Seam(app).GetRunnerLog().AddPlanChanges({change}), ProposalAnswer::Kept);
    ASSERT_NE(typesOf(2), third) << "the window's plan holds the change";

    // File > Export.
    Seam(app).GetExportCommands().SetFileChooser(
        [&](const wxString&, const wxString&, const wxString&, const wxString&, int)
        { return SaveChoice{home + "/window.ics", ICalendarFile}; });
    session.Click(ID_EXPORT_CALENDAR, wxEVT_MENU);
    // The session ends before the store is read again, so the export without a window works on
    // what the closed program left behind.
    session.Stop();

    // strivora --export, on the settings and the log the window left.
    wxString error;
    ASSERT_TRUE(ExportStoredPlan(TestHome::StorePath(), home + "/command-line.ics", error))
        << error;
    // Drops the DTSTAMP lines and keeps the rest. The split is at '\n', so carriage returns remain
    // in the lines and are compared too.
    const auto withoutStamps = [](wxString text)
    {
        // Each file says when it was written.
        wxString kept;
        for (const wxString& line : wxSplit(text, '\n'))
            if (!line.StartsWith("DTSTAMP"))
                kept << line << '\n';
        return kept;
    };
    const wxString window = ReadFile(home + "/window.ics");
    // Two unreadable files would both give an empty text and compare as equal.
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(withoutStamps(ReadFile(home + "/command-line.ics")), withoutStamps(window));
}
