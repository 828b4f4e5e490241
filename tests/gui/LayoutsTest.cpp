#include "AppSession.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "app/PaneNames.h"
#include "views/CommandIds.h"
#include "views/TodayCaption.h"

#include <gtest/gtest.h>

namespace
{
// Answers the layout dialogs the way a test row says, and remembers what was asked.
struct ScriptedDialogs
{
    wxString name;
    wxString chosenName;
    std::vector<wxString> chosenNames;
    wxString proposal;
    wxString initialName;

    LayoutDialogs Make()
    {
        LayoutDialogs dialogs;
        dialogs.askName = [this](const wxString&, const wxString&, const wxString& proposed)
        {
            proposal = proposed;
            return name;
        };
        dialogs.chooseOne =
            [this](const wxString&, const wxString&, const wxArrayString& names, int initial)
        {
            initialName = names[initial];
            return names.Index(chosenName);
        };
        dialogs.chooseMany = [this](const wxString&, const wxString&, const wxArrayString& names)
        {
            wxArrayInt selected;
            for (const wxString& chosen : chosenNames)
                selected.push_back(names.Index(chosen));
            return selected;
        };
        return dialogs;
    }
};

std::vector<wxString> Names(const Layouts& layouts)
{
    std::vector<wxString> names;
    for (const auto& entry : layouts.perspectives)
        names.push_back(entry.first);
    return names;
}
} // namespace

TEST(Layouts, FirstStartBuildsFiveAndOpensInCreate)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    Layouts& layouts = session.App().GetLayouts();
    EXPECT_EQ(Names(layouts),
              (std::vector<wxString>{"Calculator", "Create", "Default", "Help", "Training"}));
    EXPECT_EQ(layouts.currentPerspective, "Create");

    namespace P = PaneName;
    const char* panes[] = {P::Zones, P::TrainingType, P::Settings,      P::Today, P::WeekDay,
                           P::Book,  P::Calculator,   P::TrainingTable, P::Help};
    // Shown per pane in the order above, for each built-in layout.
    const std::pair<const char*, std::vector<bool>> rows[] = {
        {"Default", {true, true, true, true, true, true, true, true, true}},
        {"Create", {true, false, true, false, true, false, false, true, true}},
        {"Training", {true, true, false, true, false, false, false, true, false}},
        {"Calculator", {false, false, false, false, false, false, true, false, false}},
        {"Help", {false, false, false, false, false, true, false, false, true}},
    };
    wxAuiManager& manager = *session.App().GetAuiManager();
    for (const auto& [layout, shown] : rows)
    {
        SCOPED_TRACE(layout);
        manager.LoadPerspective(layouts.perspectives[layout], true);
        for (size_t i = 0; i < 9; ++i)
            EXPECT_EQ(manager.GetPane(panes[i]).IsShown(), shown[i]) << panes[i];
    }
    manager.LoadPerspective(layouts.perspectives["Create"], true);
    EXPECT_EQ(manager.GetPane(P::Settings).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(manager.GetPane(P::WeekDay).dock_direction, wxAUI_DOCK_BOTTOM);
    manager.LoadPerspective(layouts.perspectives["Calculator"], true);
    EXPECT_TRUE(manager.GetPane(P::Calculator).IsMaximized());
    manager.LoadPerspective(layouts.perspectives["Help"], true);
    EXPECT_EQ(manager.GetPane(P::Help).dock_direction, wxAUI_DOCK_CENTRE);
}

TEST(Layouts, LoadPreselectsTheLayoutInUseAndRefreshesCaptions)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    ScriptedDialogs answers;
    session.App().SetLayoutDialogs(answers.Make());

    // Another day in the today pane; the layout text carries stale captions as well.
    session.App().SelectDate(wxDateTime::Today() + wxDateSpan::Days(3), nullptr, 0);
    session.Pane(PaneName::TrainingTable).Caption("stale");
    session.App().GetLayouts().perspectives["Training"] =
        session.App().GetAuiManager()->SavePerspective();

    answers.chosenName = "Training";
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(answers.initialName, "Create");
    EXPECT_EQ(session.App().GetLayouts().currentPerspective, "Training");
    EXPECT_EQ(session.Pane(PaneName::TrainingTable).caption, session.App().GetPlan()->GetSummary());
    EXPECT_EQ(session.Pane(PaneName::Today).caption, TodayCaption(wxDateTime::Today()));

    answers.chosenName = "";
    session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(answers.initialName, "Training");
    EXPECT_EQ(session.App().GetLayouts().currentPerspective, "Training")
        << "cancel changes nothing";
}

TEST(Layouts, SaveAndDelete)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    ScriptedDialogs answers;
    session.App().SetLayoutDialogs(answers.Make());
    Layouts& layouts = session.App().GetLayouts();

    answers.name = "";
    session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(answers.proposal, "Perspective 6");
    EXPECT_EQ(layouts.perspectives.size(), 5u) << "cancelled";

    answers.name = "Mine";
    session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(layouts.perspectives["Mine"], session.App().GetAuiManager()->SavePerspective());
    EXPECT_EQ(layouts.currentPerspective, "Create");

    LogRecorder::Get().Clear();
    answers.chosenNames = {"Default", "Mine"};
    session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(LogRecorder::Get().Warnings(),
              std::vector<wxString>{"You can not delete the default perspective!"});
    EXPECT_EQ(Names(layouts),
              (std::vector<wxString>{"Calculator", "Create", "Default", "Help", "Training"}));

    answers.chosenNames = {"Calculator", "Create", "Help", "Training"};
    session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    EXPECT_EQ(Names(layouts), std::vector<wxString>{"Default"});
    session.Stop();

    StoreReader store;
    EXPECT_EQ(store.Text("PerspectiveName0"), "Default");
    EXPECT_FALSE(store.Has("PerspectiveName1"));
    EXPECT_FALSE(store.Has("PerspectiveName4"));
    EXPECT_EQ(store.Text("LastPerspective"), "") << "the deleted layout in use is forgotten";

    AppSession restarted;
    ASSERT_TRUE(restarted.Start());
    EXPECT_EQ(Names(restarted.App().GetLayouts()), std::vector<wxString>{"Default"});
    EXPECT_EQ(restarted.App().GetLayouts().currentPerspective, "Create");
}

TEST(Layouts, EverySavedLayoutSurvivesARestart)
{
    TestHome::UseFresh();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        ScriptedDialogs answers;
        answers.name = "Alpha";
        session.App().SetLayoutDialogs(answers.Make());
        session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
        answers.name = "Zulu";
        session.App().SetLayoutDialogs(answers.Make());
        session.Click(ID_SAVE_PERSPECTIVE, wxEVT_MENU);
    }
    EXPECT_EQ(StoreReader().Text("PerspectiveName6"), "Zulu");
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(Names(session.App().GetLayouts()),
                  (std::vector<wxString>{"Alpha", "Calculator", "Create", "Default", "Help",
                                         "Training", "Zulu"}));
        // Fewer layouts afterwards: the names beyond them go, so nothing stale comes back.
        ScriptedDialogs answers;
        answers.chosenNames = {"Alpha", "Zulu", "Help"};
        session.App().SetLayoutDialogs(answers.Make());
        session.Click(ID_DELETE_PERSPECTIVE, wxEVT_MENU);
    }
    StoreReader store;
    EXPECT_EQ(store.Text("PerspectiveName3"), "Training");
    EXPECT_FALSE(store.Has("PerspectiveName4"));
    EXPECT_FALSE(store.Has("PerspectiveName6"));
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(session.App().GetLayouts().perspectives.size(), 4u);
}

TEST(Layouts, SecondStartRestoresTheLayoutInUse)
{
    TestHome::UseFresh();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        ScriptedDialogs answers;
        answers.chosenName = "Training";
        session.App().SetLayoutDialogs(answers.Make());
        session.Click(ID_LOAD_PERSPECTIVE, wxEVT_MENU);
    }
    EXPECT_EQ(StoreReader().Text("LastPerspective"), "Training");
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(session.App().GetLayouts().currentPerspective, "Training");
    EXPECT_FALSE(session.Pane(PaneName::Settings).IsShown());
    EXPECT_TRUE(session.Pane(PaneName::Today).IsShown());
    EXPECT_EQ(session.Pane(PaneName::TrainingTable).caption, session.App().GetPlan()->GetSummary());
}

TEST(Layouts, HelpPaneComesBackAfterClosing)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    session.Click(ID_HELP, wxEVT_MENU);
    ASSERT_TRUE(session.Pane(PaneName::Help).IsFloating());
    // The close button hides the pane; the window stays. The floating frame goes at idle.
    session.App().GetAuiManager()->ClosePane(session.Pane(PaneName::Help));
    session.App().ProcessIdle();
    EXPECT_FALSE(session.Pane(PaneName::Help).IsShown());
    ASSERT_TRUE(session.Pane(PaneName::Help).IsOk()) << "not destroyed on close";
    session.Click(ID_HELP, wxEVT_MENU);
    EXPECT_TRUE(session.Pane(PaneName::Help).IsShown());
    EXPECT_TRUE(session.Pane(PaneName::Help).IsFloating());
}
