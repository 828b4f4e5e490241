#include "AppSession.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "views/CommandIds.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/statusbr.h>

namespace
{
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
    const wxString home = TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    const Plan& plan = *app.GetPlan();
    const wxString summary = plan.GetSummary();
    const int trainings = static_cast<int>(plan.csvLines.GetLineCount()) - 1;
    wxFileName::Mkdir(home + "/sub");
    {
        wxFFile existing(home + "/keep.csv", "wb");
        existing.Write("old");
    }

    struct Row
    {
        const char* label;
        wxString answer;
        bool replace;     // the answer to "replace it?", when asked
        wxString written; // empty: nothing is written
        bool asked;
        bool errs;
        wxString lastDir;
    };
    const Row rows[] = {
        {"cancelled", "", false, "", false, false, ""},
        {"proposed name accepted", home + "/" + summary, false, home + "/" + summary + ".csv",
         false, false, home},
        {"csv file in a folder", home + "/sub/spring.csv", false, home + "/sub/spring.csv", false,
         false, home + "/sub"},
        {"extension in capitals", home + "/LOUD.CSV", false, home + "/LOUD.CSV", false, false,
         home},
        {"other extension gets .csv", home + "/winter.txt", false, home + "/winter.txt.csv", false,
         false, home},
        {"appended name exists: kept", home + "/keep", false, "", true, false, home},
        {"appended name exists: replaced", home + "/keep", true, home + "/keep.csv", true, false,
         home},
        {"unwritable", "/nonexistent-strivora/plan.csv", false, "", false, true, home},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        LogRecorder::Get().Clear();
        wxString askedDir;
        wxString askedName;
        app.SetSaveFileChooser(
            [&](const wxString& message, const wxString& dir, const wxString& name)
            {
                EXPECT_EQ(message, "Save training plan");
                askedDir = dir;
                askedName = name;
                return row.answer;
            });
        bool asked = false;
        app.SetReplaceConfirmer(
            [&](const wxString& path)
            {
                EXPECT_EQ(path, home + "/keep.csv");
                asked = true;
                return row.replace;
            });
        session.Frame().SetStatusText(wxString(), 0);
        const wxString dirBefore = app.GetLastDir();
        session.Click(ID_EXPORT_CALENDAR, wxEVT_MENU);
        EXPECT_EQ(askedDir, dirBefore);
        EXPECT_EQ(askedName, summary + ".csv");
        EXPECT_EQ(asked, row.asked);
        const wxString status = session.Frame().GetStatusBar()->GetStatusText(0);
        if (!row.written.empty())
        {
            const wxString text = ReadFile(row.written);
            EXPECT_TRUE(text.StartsWith("Subject,Start Date,All Day Event,")) << text.Left(80);
            EXPECT_EQ(status, wxString::Format("Saved %d trainings to %s", trainings,
                                               row.written));
        }
        else
            EXPECT_EQ(status, "");
        if (row.asked && !row.replace)
            EXPECT_EQ(ReadFile(home + "/keep.csv"), "old") << "never overwritten silently";
        EXPECT_EQ(!LogRecorder::Get().Errors().empty(), row.errs);
        EXPECT_EQ(app.GetLastDir(), row.lastDir);
    }
    EXPECT_TRUE(LogRecorder::Get().Contains(
        wxLOG_Error, "Could not write /nonexistent-strivora/plan.csv: No such file or directory"));
    EXPECT_FALSE(wxFileName::FileExists(home + "/winter.txt"));
    wxArrayString leftovers;
    wxDir::GetAllFiles(home, &leftovers, ".*", wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& file : leftovers)
        EXPECT_FALSE(wxFileName(file).GetFullName().StartsWith(".")) << "temporary file " << file;

    // The settings panel's Export button runs the same command.
    app.SetSaveFileChooser([&](const wxString&, const wxString&, const wxString&)
                           { return home + "/button.csv"; });
    session.Click(ID_EXPORT_CALENDAR, wxEVT_BUTTON);
    EXPECT_TRUE(wxFileName::FileExists(home + "/button.csv"));
}
