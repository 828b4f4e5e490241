#include "app/CommandLine.h"
#include "app/SessionEnd.h"
#include "app/Strivora.h"
#include "platform/FileNameBytes.h"

#include <string>
#include <vector>

namespace
{
// The arguments as the toolkit takes them. Its own conversion turns a file name that is not
// UTF-8 into an empty text; this one keeps the name's bytes, so the file is opened or named.
class Arguments
{
public:
    Arguments(int count, char** bytes)
    {
        for (int i = 0; i < count; ++i)
            texts.push_back(FileNameFromBytes(bytes[i]).ToStdWstring());
        for (std::wstring& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
    }

    wxChar** Get() { return pointers.data(); }

private:
    std::vector<std::wstring> texts;
    std::vector<wxChar*> pointers;
};
} // namespace

int main(int argc, char** argv)
{
    // First of all, so that a logout during start-up still ends with the settings saved.
    EndSessionOnSignals();
    Arguments arguments(argc, argv);
    // --help, --version and --export need no window, nor a display.
    if (const std::optional<int> status = RunWithoutWindow(argc, arguments.Get()))
        return *status;
    // A release build runs without assertions and without debug-level logging.
    wxDISABLE_DEBUG_SUPPORT();
    wxApp::SetInstance(new MyApp);
    return wxEntry(argc, arguments.Get());
}
