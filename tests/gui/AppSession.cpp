#include "AppSeam.h"
#include "AppSession.h"

#include "LogRecorder.h"
#include "TestHome.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "views/SettingsPanel.h"

AppSession::~AppSession()
{
    if (running)
        Stop();
}

void AppTest::SetUp()
{
    TestHome::UseFresh();
    TestHome::WriteStore(store);
    ASSERT_TRUE(session.Start());
    LogRecorder::Get().Clear();
}

bool AppSession::Start()
{
    Seam(App()).SetFirstStartSetup(
        [this](wxWindow*, const User&)
        {
            ++firstStartOffers;
            return firstStartAnswer();
        });
    Seam(App()).SetLateStartQuestion(
        [this](wxWindow*, const LateStart& late)
        {
            lateStartQuestions.push_back(late);
            return lateStartAnswer;
        });
    // Yes or No questions of the plan commands are answered as the test says, and kept.
    Seam(App()).GetPlanCommands().Questions().confirm =
        [this](wxWindow*, const wxString& question, const wxString&)
        {
            questionsAsked.push_back(question);
            return confirmAnswer;
        };
    running = App().OnInit();
    // What a window manager does once it has placed the window: the start's messages and
    // setup then open over it.
    if (running && App().GetTopWindow())
    {
        wxActivateEvent activated(wxEVT_ACTIVATE, true);
        App().GetTopWindow()->GetEventHandler()->ProcessEvent(activated);
    }
    return running;
}

void AppSession::Stop()
{
    if (!running)
        return;
    running = false;
    Frame().Close(true);
    // The frame is deleted with the pending objects, as the main loop would at idle time.
    App().ProcessIdle();
    App().OnExit();
}

wxAuiPaneInfo& AppSession::Pane(const wxString& name) const
{
    return App().GetAuiManager()->GetPane(name);
}

void AppSession::Click(int id, wxEventType type) const
{
    wxCommandEvent event(type, id);
    if (type == wxEVT_BUTTON)
    {
        // A button's event starts at the button and climbs to the frame and the app.
        if (wxWindow* button = Seam(App()).GetPanes()
                                   .Get<CreateTrainingProgramDialog>(PaneName::Settings)
                                   ->FindWindow(id))
        {
            event.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(event);
            return;
        }
    }
    event.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(event);
}

void AppSession::UpdateUI() const
{
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* menuBar = Frame().GetMenuBar();
    for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
        menuBar->GetMenu(i)->UpdateUI(&Frame());
}

StoreReader::StoreReader() : text(TestHome::ReadStore())
{
    wxStringInputStream stream(text);
    config = std::make_unique<wxFileConfig>(stream);
}

wxString StoreReader::Text(const wxString& key) const
{
    return config->Read(key, wxString());
}

long StoreReader::Number(const wxString& key) const
{
    long value = -999;
    config->Read(key, &value);
    return value;
}

bool StoreReader::Has(const wxString& key) const
{
    return config->HasEntry(key);
}
