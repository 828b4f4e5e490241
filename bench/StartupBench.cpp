// The real application, closed as soon as its frame is shown: measures start-up and a
// clean exit as one process. Run by bench/startup.sh beside the floor program.
#include "app/Strivora.h"

class StartupBenchApp : public MyApp
{
public:
    bool OnInit() override
    {
        if (!MyApp::OnInit())
            return false;
        // Queued behind the first paint of the shown frame.
        CallAfter([this] { GetFrame()->Close(true); });
        return true;
    }
};

int main(int argc, char** argv)
{
    wxApp::SetInstance(new StartupBenchApp);
    return wxEntry(argc, argv);
}
