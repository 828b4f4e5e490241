// The program as it ships, made to be ended by a signal at a chosen moment: it opens what
// the moment names and, when a modal dialog of it enters, sends itself the signal (or, with
// --announce, prints "open" and waits for one from outside). Used by the session-end test
// and the hunt script in bench/.
//
// Usage: signal_probe <moment> [--announce]
//   startup             the signal arrives while the program starts, before its window
//   idle                the window is up and nothing is open
//   welcome             the first start's welcome box (start without settings)
//   messages            two messages waiting, shown in one box of several
//   save-perspective    the name dialog of "Save perspective"
//   load-perspective    the layout chooser
//   delete-perspective  the chooser of layouts to delete
//   export              the file dialog of the calendar export
//   about               the about box
// A moment may end in "+twice" (a second SIGTERM and a SIGINT follow the first), "+int"
// or "+hup" (that signal instead of SIGTERM).
#include "app/SessionEnd.h"
#include "app/Strivora.h"
#include "views/CommandIds.h"

#include <wx/log.h>
#include <wx/modalhook.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
std::string moment;
bool announce = false;
int signalToSend = SIGTERM;
bool twice = false;

void SendSignal()
{
    if (announce)
    {
        std::printf("open\n");
        std::fflush(stdout);
        return;
    }
    raise(signalToSend);
    if (twice)
    {
        raise(SIGTERM);
        raise(SIGINT);
    }
}

// Registered after the program's own hook, so it hears of a dialog first.
class SignalOnDialog : public wxModalDialogHook
{
protected:
    int Enter(wxDialog*) override
    {
        if (!sent)
        {
            sent = true;
            SendSignal();
        }
        return wxID_NONE;
    }

private:
    bool sent = false;
};

class ProbeApp : public MyApp
{
public:
    bool OnInit() override
    {
        if (moment == "startup")
            SendSignal();
        if (!MyApp::OnInit())
            return false;
        CallAfter([this] { Act(); });
        return true;
    }

private:
    void Post(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        wxPostEvent(GetFrame(), event);
    }

    void Act()
    {
        if (moment == "idle")
            SendSignal();
        else if (moment == "messages")
        {
            wxLogWarning("The first of two messages.");
            wxLogWarning("The second of two messages.");
        }
        else if (moment == "save-perspective")
            Post(ID_SAVE_PERSPECTIVE);
        else if (moment == "load-perspective")
            Post(ID_LOAD_PERSPECTIVE);
        else if (moment == "delete-perspective")
            Post(ID_DELETE_PERSPECTIVE);
        else if (moment == "export")
            Post(ID_EXPORT_CALENDAR);
        else if (moment == "about")
        {
            // The about box is no modal dialog; the signal follows its opening.
            Post(wxID_ABOUT);
            CallAfter([] { CallAfterAbout(); });
        }
    }

    static void CallAfterAbout() { SendSignal(); }
};
} // namespace

int main(int argc, char** argv)
{
    EndSessionOnSignals();
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: signal_probe <moment> [--announce]\n");
        return 2;
    }
    moment = argv[1];
    const std::string::size_type plus = moment.find('+');
    if (plus != std::string::npos)
    {
        const std::string variant = moment.substr(plus + 1);
        moment.erase(plus);
        twice = variant == "twice";
        if (variant == "int")
            signalToSend = SIGINT;
        if (variant == "hup")
            signalToSend = SIGHUP;
    }
    announce = argc > 2 && std::strcmp(argv[2], "--announce") == 0;
    SignalOnDialog hook;
    hook.Register();
    // The program's own command line is empty.
    int programArgc = 1;
    wxDISABLE_DEBUG_SUPPORT();
    wxApp::SetInstance(new ProbeApp);
    return wxEntry(programArgc, argv);
}
