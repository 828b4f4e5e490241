#include "AppSession.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "views/CommandIds.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

TEST(Export, SaveTrainingCalendar)
{
    const wxString home = TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();

    struct Row
    {
        const char* label;
        wxString answer;
        wxString written; // empty: nothing is written
        bool warns;
        bool errs;
        wxString lastDir;
    };
    const Row rows[] = {
        {"cancelled", "", "", false, false, ""},
        {"csv file", home + "/spring.csv", home + "/spring.csv", false, false, home},
        {"no extension", home + "/sub/autumn", "", false, true, home},
        {"extension added", home + "/autumn", home + "/autumn.csv", false, false, home},
        {"other extension", home + "/winter.txt", "", true, false, home},
        {"unwritable", "/nonexistent-strivora/plan.csv", "", false, true, home},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        LogRecorder::Get().Clear();
        wxString askedDir;
        wxString askedName;
        wxString askedMessage;
        app.SetSaveFileChooser(
            [&](const wxString& message, const wxString& dir, const wxString& name)
            {
                askedMessage = message;
                askedDir = dir;
                askedName = name;
                return row.answer;
            });
        const wxString dirBefore = app.GetLastDir();
        session.Click(ID_EXPORT_CALENDAR, wxEVT_MENU);
        EXPECT_EQ(askedMessage, "Save training plan");
        EXPECT_EQ(askedDir, dirBefore);
        EXPECT_EQ(askedName, app.GetPlan()->GetSummary());
        if (!row.written.empty())
        {
            EXPECT_TRUE(wxFileName::FileExists(row.written));
        }
        EXPECT_EQ(LogRecorder::Get().Warnings().size(), row.warns ? 1u : 0u);
        EXPECT_EQ(!LogRecorder::Get().Errors().empty(), row.errs);
        EXPECT_EQ(app.GetLastDir(), row.lastDir);
    }
    EXPECT_FALSE(wxFileName::FileExists(home + "/winter.txt"));
    EXPECT_TRUE(LogRecorder::Get().Errors().size() >= 1);

    // The settings panel's Export button runs the same command.
    app.SetSaveFileChooser([&](const wxString&, const wxString&, const wxString&)
                           { return home + "/button.csv"; });
    session.Click(ID_EXPORT_CALENDAR, wxEVT_BUTTON);
    EXPECT_TRUE(wxFileName::FileExists(home + "/button.csv"));
}
