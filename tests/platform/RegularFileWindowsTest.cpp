/*
 * Sets up a file, a folder and an open named pipe, then passes their paths, along with a missing
 * file, a device and an empty name, to ReadRegularFile. Each case compares both the bytes and the
 * error text, so a refusal must also leave the bytes empty.
 */
#include "platform/RegularFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <wx/file.h>

#include <windows.h>

// What the runner names on Windows: a file of any name read whole, anything else refused
// with its reason before a byte is read, never waited on.
TEST(RegularFile, WindowsReadsOnlyAFileAndSaysWhatElseItFound)
{
    const TempFolder folder;
    const wxString file =
        folder.File(wxString::FromUTF8("L\xC3\xA4ufe \xE6\x97\xA5\xE6\x9C\xAC.gpx"));
    // The temporary wxFile closes at the end of this statement, before the reads below. The six
    // bytes fit a limit of 100 and are one too many for the limit of 5.
    ASSERT_TRUE(wxFile(file, wxFile::write).Write("<gpx/>", 6));
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("runs")));
    // The process id keeps two test programs running at once from using the same pipe name.
    const wxString pipeName =
        wxString::Format("\\\\.\\pipe\\strivora-test-%lu", GetCurrentProcessId());
    const HANDLE pipe = CreateNamedPipeW(pipeName.wc_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 4,
                                         512, 512, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, pipe);

    const struct
    {
        const char* label;
        wxString path;
        size_t limit;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"a file named outside ASCII", file, 100, "<gpx/>", ""},
        {"more bytes than allowed", file, 5, "", "the file is too large (0 MB)"},
        {"a folder", folder.File("runs"), 100, "", "it is a folder, not a file"},
        {"nothing there", folder.File("gone.fit"), 100, "", "the file does not exist"},
        {"the null device", "NUL", 100, "", "it is a device, not a file"},
        {"a pipe", pipeName, 100, "", "it is a pipe, not a file"},
        {"no name", "", 100, "", "the file's name cannot be used"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const RegularFileRead read = ReadRegularFile(c.path, c.limit);
        EXPECT_EQ(c.bytes, read.bytes);
        EXPECT_EQ(c.error, read.error);
    }
    // The pipe's name exists only while a handle to it is open, so it is closed after the loop.
    // The loop uses EXPECT, which carries on after a failure and still gets here.
    CloseHandle(pipe);
}
