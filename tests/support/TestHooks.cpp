/*
 * Connects wx to GoogleTest: assertions become test failures, log records go to LogRecorder, and a
 * listener empties it as each test starts.
 */
#include "TestHooks.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

namespace
{
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    // The failure is not fatal: the test runs on after the assertion.
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}

class ClearLogBeforeEachTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { LogRecorder::Get().Clear(); }
};
} // namespace

void InstallTestHooks()
{
    wxSetAssertHandler(FailOnAssert);
    // Never a dialog: everything logged goes into the recorder.
    delete wxLog::SetActiveTarget(&LogRecorder::Get());
    wxLog::SetLogLevel(wxLOG_Max);
    wxLog::SetVerbose(true);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new ClearLogBeforeEachTest);
}
