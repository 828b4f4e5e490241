/*
 * Checks the settings file from its bytes on disk up to the user names and window layouts kept in
 * it. WriteFileAtomically fills a temporary file and renames it over the target, so a failure
 * leaves the old content; FailingCalls stands between it and the system to make one chosen step
 * fail. SettingsStore decides by what the path names whether to read and write, leaves damaged
 * lines out before the toolkit parses the text, and hands out a config that reaches the disk with
 * Save. Tests on disk work in a TempFolder, where counting the files shows what was left behind.
 */
#include "LogRecorder.h"
#include "TempFolder.h"
#include "WxPrint.h"
#include "model/AtomicFile.h"
#include "user/LayoutText.h"
#include "user/SettingsFile.h"
#include "user/SettingsStore.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Reads in binary, in blocks of up to 4096 bytes, until Read gives 0. A file that cannot be opened
// gives an empty string, just as an empty file does.
std::string ReadBytes(const wxString& path)
{
    std::string bytes;
    wxFFile file(path, "rb");
    char buffer[4096];
    size_t count = 0;
    while (file.IsOpened() && (count = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

// Replaces the whole content, byte for byte. The file is closed on return, so the next step of a
// test sees all of it.
void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// Fails the n-th call of the write's steps (1: create, 2: write, 3: sync, 4: close,
// 5: rename) with `error`.
class FailingCalls : public FileSystemCalls
{
public:
    FailingCalls(int failingStep, int errorNumber) : failAt(failingStep), error(errorNumber) {}
    // Reports failure as the system call does, with -1 and errno, and makes no file.
    int CreateTemporary(char* pattern) override
    {
        return Fail(1) ? -1 : FileSystemCalls::CreateTemporary(pattern);
    }
    long Write(int fd, const char* bytes, size_t size) override
    {
        // A full disk takes part of the data, then refuses.
        if (Fail(2))
        {
            FileSystemCalls::Write(fd, bytes, size / 2);
            return -1;
        }
        return FileSystemCalls::Write(fd, bytes, size);
    }
    int Sync(int fd) override { return Fail(3) ? -1 : FileSystemCalls::Sync(fd); }
    int Close(int fd) override
    {
        // Closes for real even when it is to fail, or the descriptor would stay open. Fail comes
        // after it so that the real close cannot overwrite the chosen errno.
        const int result = FileSystemCalls::Close(fd);
        return Fail(4) ? -1 : result;
    }
    int Rename(const char* from, const char* to) override
    {
        return Fail(5) ? -1 : FileSystemCalls::Rename(from, to);
    }

private:
    // Sets errno along with the answer, because the writer's message is expected to give its
    // reason from there.
    bool Fail(int step)
    {
        if (step != failAt)
            return false;
        errno = error;
        return true;
    }
    int failAt;
    int error;
};
} // namespace

TEST(AtomicFile, OldContentSurvivesAFailureAtAnyStep)
{
    struct Row
    {
        const char* label;
        int failAt;
        int error;
        const char* reason;
    };
    // The reasons are the C library's English texts for these error numbers, so the rows hold in
    // an untranslated locale.
    const Row rows[] = {
        {"no temporary file", 1, EACCES, "Permission denied"},
        {"disk full while writing", 2, ENOSPC, "No space left on device"},
        {"sync refused", 3, EIO, "Input/output error"},
        {"close refused", 4, EIO, "Input/output error"},
        {"rename refused", 5, EPERM, "Operation not permitted"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TempFolder folder;
        const wxString path = folder.File(".Strivora");
        WriteBytes(path, "Users=Old\n");
        FailingCalls calls(row.failAt, row.error);
        wxString error;
        EXPECT_FALSE(WriteFileAtomically(path, "Users=New\n", error, calls));
        EXPECT_EQ(error, wxString::Format("Could not write %s: %s", path, row.reason));
        EXPECT_EQ(ReadBytes(path), "Users=Old\n");
        EXPECT_EQ(folder.Files().size(), 1u) << "no temporary file left behind";
    }
}

TEST(AtomicFile, ReplacesTheTargetOfALinkAndKeepsItsMode)
{
    TempFolder folder;
    const wxString real = folder.File("dotfiles-strivora");
    const wxString link = folder.File(".Strivora");
    WriteBytes(real, "Users=Old\n");
    chmod(real.fn_str(), 0600);
    // A relative target is resolved from the folder of the link, not from the working directory.
    ASSERT_EQ(symlink("dotfiles-strivora", link.fn_str()), 0);
    wxString error;
    ASSERT_TRUE(WriteFileAtomically(link, "Users=New\n", error)) << error;
    EXPECT_EQ(ReadBytes(real), "Users=New\n");
    // NO_FOLLOW looks at the link itself. Renaming over the link instead of its target would have
    // left a plain file here and the old content in the target.
    EXPECT_TRUE(wxFileName::Exists(link, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    struct stat info;
    ASSERT_EQ(stat(real.fn_str(), &info), 0);
    // The rename puts another file in place of the old one, so the old mode has to be carried over
    // to it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.Files().size(), 2u);
}

TEST(AtomicFile, FollowsOnlyTheRunnersOwnLinksAndNoLinkUnderAChosenName)
{
    // Another user's links and files: made as root and handed to "nobody".
    const uid_t nobody = 65534;
    // The cases that need no root come first, because GTEST_SKIP leaves the whole test and not
    // just one case.
    const struct
    {
        const char* what;
        LinkRule rule;
        bool linkIsOthers;
        bool targetIsOthers;
        bool written;
    } cases[] = {
        {"the runner's own link, typed", LinkRule::FollowOwn, false, false, true},
        {"a link under a name the program chose", LinkRule::Refuse, false, false, false},
        {"another user's link, typed", LinkRule::FollowOwn, true, false, false},
        {"the runner's link to another user's file", LinkRule::FollowOwn, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const wxString real = folder.File("target");
        const wxString link = folder.File("workout.fit");
        WriteBytes(real, "old");
        ASSERT_EQ(symlink("target", link.fn_str()), 0);
        // lchown changes the owner of the link itself, while chown follows a link to its target.
        if ((c.linkIsOthers && lchown(link.fn_str(), nobody, nobody) != 0) ||
            (c.targetIsOthers && chown(real.fn_str(), nobody, nobody) != 0))
            GTEST_SKIP() << "files of another user can only be made as root";
        wxString error;
        // The real system calls are passed on just to reach the rule, the parameter after them.
        EXPECT_EQ(WriteFileAtomically(link, "new", error, FileSystemCalls::System(), c.rule),
                  c.written)
            << error;
        EXPECT_EQ(ReadBytes(real), c.written ? "new" : "old");
        // There is an error text exactly when nothing was written.
        EXPECT_EQ(error.empty(), c.written) << error;
        EXPECT_TRUE(wxFileName::Exists(link, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
        EXPECT_EQ(folder.Files().size(), 2u) << "no temporary file left behind";
    }
}

// Renaming over a pipe or a device would put a plain file in its place. Through the link to
// /dev/null that could hit the machine's own device when run as root, so the device is looked at
// again afterwards.
TEST(AtomicFile, NeverReplacesWhatIsNoRegularFile)
{
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("pipe").fn_str(), 0600), 0);
    wxFileName::Mkdir(folder.File("folder"));
    ASSERT_EQ(symlink("/dev/null", folder.File("null").fn_str()), 0);
    ASSERT_EQ(symlink("pipe", folder.File("to-pipe").fn_str()), 0);
    for (const char* name : {"pipe", "folder", "null", "to-pipe"})
    {
        SCOPED_TRACE(name);
        wxString error;
        EXPECT_FALSE(WriteFileAtomically(folder.File(name), "Users=New\n", error));
        EXPECT_EQ(error, wxString::Format("Could not write %s: it is not a regular file",
                                          folder.File(name)));
    }
    struct stat info;
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device is still a device";
    EXPECT_EQ(folder.Files().size(), 3u) << "pipe and links, no temporary file";
}

TEST(AtomicFile, LeftoversOfAKilledWriteAreRemovedWhenOld)
{
    TempFolder folder;
    const wxString store = folder.File(".Strivora");
    WriteBytes(store, "Users=Anna\n");
    struct Row
    {
        const char* name;
        bool old;
        bool removed;
    };
    // A leftover is named by a dot, the file's own name, .incomplete- and six letters or digits,
    // or by the six without that word. Name and age both have to fit: a1B2c is one character
    // short, an exclamation mark is neither letter nor digit, and a1B2c4 fits but is too young.
    const Row rows[] = {
        {"..Strivora.incomplete-a1B2c3", true, true},
        {"..StrivoraQx81Zp", true, true}, // as earlier versions named them
        {"..Strivora.incomplete-a1B2c4", false, false}, // a save under way elsewhere
        {".Strivora.damaged", true, false},
        {"..Strivora.incomplete-a1B2c", true, false},
        {"..StrivoraQx81Z!", true, false},
        {".plan.csv.incomplete-a1B2c3", true, false}, // another file's
        {"Strivora", true, false},
    };
    for (const Row& row : rows)
    {
        WriteBytes(folder.File(row.name), "partial");
        if (row.old)
        {
            // Set after the write, which would make the file new again. The creation time is left
            // alone by the null pointer.
            const wxDateTime hourAgo = wxDateTime::Now() - wxTimeSpan::Hour();
            wxFileName(folder.File(row.name)).SetTimes(&hourAgo, &hourAgo, nullptr);
        }
    }
    EXPECT_EQ(RemoveLeftoverTemporaries(store), 2);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Not equal, because the file has to exist exactly when it was not to be removed.
        EXPECT_NE(wxFileName::FileExists(folder.File(row.name)), row.removed);
    }
    EXPECT_TRUE(wxFileName::FileExists(store));
}

// Takes each kind of path through opening, changing and saving. A missing file is created, also
// behind a link to nothing. For the null device and for unusable paths the config still works in
// memory, but nothing reaches the disk.
TEST(SettingsStore, WhatThePathNamesDecidesReadingAndWriting)
{
    struct Row
    {
        const char* label;
        std::function<void(const TempFolder&)> make;
        SettingsStore::Kind kind;
        wxString problem;
    };
    const Row rows[] = {
        {"a file", [](const TempFolder& f) { WriteBytes(f.File(".Strivora"), "Users=Anna\n"); },
         SettingsStore::Kind::File, ""},
        {"nothing", [](const TempFolder&) {}, SettingsStore::Kind::Missing, ""},
        {"a link to nothing",
         [](const TempFolder& f) { symlink("missing", f.File(".Strivora").fn_str()); },
         SettingsStore::Kind::Missing, ""},
        {"a link to the null device",
         [](const TempFolder& f) { symlink("/dev/null", f.File(".Strivora").fn_str()); },
         SettingsStore::Kind::Discarded, ""},
        {"a folder", [](const TempFolder& f) { wxFileName::Mkdir(f.File(".Strivora")); },
         SettingsStore::Kind::Unusable, "it is not a regular file"},
        {"a link to a folder",
         [](const TempFolder& f)
         {
             wxFileName::Mkdir(f.File("dir"));
             symlink("dir", f.File(".Strivora").fn_str());
         },
         SettingsStore::Kind::Unusable, "it is not a regular file"},
        // Opening a pipe to read would wait for a writer for ever.
        {"a link to a pipe",
         [](const TempFolder& f)
         {
             mkfifo(f.File("pipe").fn_str(), 0600);
             symlink("pipe", f.File(".Strivora").fn_str());
         },
         SettingsStore::Kind::Unusable, "it is not a regular file"},
        {"a loop of links",
         [](const TempFolder& f) { symlink(".Strivora", f.File(".Strivora").fn_str()); },
         SettingsStore::Kind::Unusable, wxString(strerror(ELOOP), wxConvLocal)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TempFolder folder;
        row.make(folder);
        // Listed before the store is opened, so that the comparison at the end covers opening as
        // well as saving.
        const wxArrayString before = folder.Files();
        SettingsStore store(folder.File(".Strivora"));
        EXPECT_EQ(store.GetKind(), row.kind);
        EXPECT_EQ(store.Problem(), row.problem);
        EXPECT_EQ(store.DamagedLines(), 0);
        store.Config().Write("Users", "Bob");
        wxString error;
        // Save succeeds for each kind, even where it writes nothing. Whether the settings reach
        // the disk is told by IsKept, so success here must not be read as "written".
        EXPECT_TRUE(store.Save(error)) << error;
        // A copy of the damaged file may be made just where the path names a regular file.
        EXPECT_FALSE(store.KeepDamagedCopy() && row.kind != SettingsStore::Kind::File);
        const bool written = row.kind == SettingsStore::Kind::File ||
                             row.kind == SettingsStore::Kind::Missing;
        EXPECT_EQ(store.IsKept(), written);
        // The second store reads the path afresh, so the name comes from the disk and not from the
        // first store's memory.
        if (written)
            EXPECT_EQ(SettingsStore(folder.File(".Strivora")).Config().Read("Users", ""), "Bob");
        else
            EXPECT_EQ(folder.Files(), before) << "nothing written";
    }
}

TEST(SettingsStore, DamagedLinesAreLeftOut)
{
    struct Row
    {
        const char* label;
        std::string bytes;
        const char* clean;
        int damaged;
    };
    // The first of two equal keys wins. A repeated group header counts as one damaged line, and
    // its keys move up to the first group: with Anna, Bob and Anna again, Level=2 lands below
    // Pulse=170 and the count is 1. An unusable header takes its keys along, so "[Anna" and its
    // Pulse count 2. Names are compared without regard to case and with . and .. resolved. Byte
    // order marks, UTF-16 and CRLF are converted and are no damage. The UTF-16 text holds zero
    // bytes and so needs its explicit length of 18.
    const Row rows[] = {
        {"clean", "Users=Anna\n[Anna]\nPulse=170\n", "Users=Anna\n[Anna]\nPulse=170\n", 0},
        {"'=' expected", "Users=Anna\njunk line\n", "Users=Anna\n", 1},
        {"unexpected character", "Users=Anna\nPul\"se=3\n", "Users=Anna\n", 1},
        {"key twice", "[Anna]\nPulse=170\nPulse=180\n", "[Anna]\nPulse=170\n", 1},
        {"key twice in another case", "Users=Anna\nUserS=Bob\n", "Users=Anna\n", 1},
        {"group twice in another case", "[Anna]\nPulse=1\n[anna]\nLevel=2\n",
         "[Anna]\nPulse=1\nLevel=2\n", 1},
        {"group twice in another spelling", "[a/b]\nx=1\n[\\a/./b]\ny=2\n[c/../a/b]\nz=3\n",
         "[a/b]\nx=1\ny=2\nz=3\n", 2},
        {"header naming the root", "Users=A\n[/]\nPulse=1\n", "Users=A\n", 2},
        {"group twice", "[Anna]\nPulse=170\n[Bob]\nPulse=1\n[Anna]\nLevel=2\n",
         "[Anna]\nPulse=170\nLevel=2\n[Bob]\nPulse=1\n", 1},
        {"trailing backslash", "LastDir=/home/anna\\\nUsers=Anna\n", "Users=Anna\n", 1},
        {"broken header and its keys", "[Anna\nPulse=170\n[Bob]\nPulse=160\n", "[Bob]\nPulse=160\n",
         2},
        {"binary junk", std::string("Users=Anna\n\xff\xfe\x01\x02\nLevel=1\n", 24),
         "Users=Anna\nLevel=1\n", 1},
        {"control character", std::string("Users=An\x01na\nLevel=1\n"), "Level=1\n", 1},
        // Read by the toolkit's UTF-8 reader, refused by its writer.
        {"code point beyond Unicode", "Users=Anna\nUnit=1\xf4\xb3\x9a\x89\nLevel=1\n",
         "Users=Anna\nLevel=1\n", 1},
        {"encoded surrogate half", "Users=A\xed\xa0\x80\nLevel=1\n", "Level=1\n", 1},
        {"UTF-16 with its mark", std::string("\xff\xfeU\0s\0e\0r\0s\0=\0\xe9\0\n\0", 18),
         "Users=\xc3\xa9\n", 0},
        {"UTF-8 mark and CRLF", "\xef\xbb\xbfUsers=Anna\r\n", "Users=Anna\n", 0},
        {"escaped group name", "[Anna\\ Lee]\nPulse=170\n", "[Anna\\ Lee]\nPulse=170\n", 0},
        {"comments kept", "# mine\nUsers=Anna\n", "# mine\nUsers=Anna\n", 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Starts at a value no count can have, so a count left unset fails the row.
        int damaged = -1;
        EXPECT_EQ(CleanStoreText(row.bytes, damaged), wxString::FromUTF8(row.clean));
        EXPECT_EQ(damaged, row.damaged);
    }
}

TEST(SettingsStore, ReadsDamageOnceAndWritesItBackClean)
{
    TempFolder folder;
    const wxString path = folder.File(".Strivora");
    WriteBytes(path, "Users=Anna\njunk\n[Anna]\nPulse=170\n");
    // Drops what earlier tests logged, so that the check for errors speaks of this store alone.
    LogRecorder::Get().Clear();
    std::string written;
    {
        SettingsStore store(path);
        EXPECT_EQ(store.DamagedLines(), 1);
        EXPECT_TRUE(LogRecorder::Get().Errors().empty()) << "the toolkit saw no damage";
        EXPECT_EQ(store.Config().Read("Anna/Pulse", 0L), 170);
        // Has to come before Save, which replaces the damaged file; after that the line left out
        // could not be found anywhere.
        ASSERT_TRUE(store.KeepDamagedCopy());
        wxString error;
        ASSERT_TRUE(store.Save(error)) << error;
        written = ReadBytes(path);
    }
    EXPECT_EQ(ReadBytes(path + ".damaged"), "Users=Anna\njunk\n[Anna]\nPulse=170\n");
    // Cleaning has to settle after one round: the file written above shows no damage, and saving
    // it unchanged gives the same bytes.
    SettingsStore again(path);
    EXPECT_EQ(again.DamagedLines(), 0);
    wxString error;
    ASSERT_TRUE(again.Save(error));
    EXPECT_EQ(ReadBytes(path), written) << "a second start writes the same file";
}

TEST(SettingsStore, UserNamesThatReadBackAsThemselves)
{
    struct Row
    {
        const char* name;
        bool storable;
    };
    // A name becomes a group in the config, where a slash separates groups and . and .. are steps
    // in a path, so these cannot stand for a runner. Spaces inside a name are fine, at its ends
    // they are not. The empty name counts as storable.
    const Row rows[] = {
        {"Anna", true},        {"Anna Lee", true},     {"", true},
        {"J\xc3\xb6rg", true}, {"a/b", false},         {".", false},
        {"..", false},         {" Anna", false},       {"Anna ", false},
        {"[x]", false},        {"back\\slash", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsStorableUserName(wxString::FromUTF8(row.name)), row.storable);
    }
    wxFileConfig config;
    // The store does not tell "Anna" from "anna": the second would share the first's group.
    config.Write("Users", "Anna;../x;a/b;..;Bob;anna;Anna");
    int skipped = 0;
    // Of the seven names two are kept, in the order they were written. The count is 4 and not 5,
    // so one of the dropped entries goes uncounted.
    EXPECT_EQ(SettingsFile(config).ReadUserNames(&skipped), (std::vector<wxString>{"Anna", "Bob"}));
    EXPECT_EQ(skipped, 4);
}

TEST(LayoutText, OnlyLayoutsTheDockingManagerReads)
{
    struct Row
    {
        const char* label;
        const char* text;
        bool readable;
    };
    // A backslash makes the semicolon or bar after it part of the caption. Otherwise the check is
    // strict: the case of field names matters, a number has to be one to its last character, which
    // 1x is not, dock_size needs three numbers before its value, and a pane needs a name. One bad
    // field makes the whole text unreadable.
    const Row rows[] = {
        {"a layout",
         "layout2|name=Zones;caption=Zones;state=2044;dir=1;layer=1;row=0;pos=0;"
         "prop=100000;bestw=700;besth=230;minw=-1;minh=-1;maxw=-1;maxh=-1;"
         "floatx=-1;floaty=-1;floatw=-1;floath=-1|dock_size(1,1,0)=232|",
         true},
        {"escaped caption", "layout2|name=Table;caption=Plan\\; weeks \\| days;dir=5|", true},
        {"flipped byte in a field name", "layout2|name=Zones;staTe=2044|", false},
        {"flipped byte in a number", "layout2|name=Zones;dir=1x|", false},
        {"no header", "layout1|name=Zones|", false},
        {"bad dock size", "layout2|dock_size(1,1)=232|", false},
        {"pane without a name", "layout2|dir=1;layer=0|", false},
        {"empty", "", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(IsReadableLayout(row.text), row.readable);
    }
}
