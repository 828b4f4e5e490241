/*
 * Puts broken settings files, odd things in place of the file, or a broken training log into a
 * fresh home, starts the application on them and checks what it holds, what it tells the runner
 * and what it leaves on disk. A session usually lives in an inner block, because its destructor
 * runs the exit and the file is read after that. LogRecorder is shared by all sessions, so it is
 * cleared before a start whose messages are counted. CleanStoreText serves as the judge of a
 * written file: it has to find no damage there. Many tests start twice, since the first start may
 * repair and report but the second has to be quiet and change nothing.
 */
#include "AppSeam.h"
#include "AppSession.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "traininglog/LogEntry.h"
#include "user/SettingsStore.h"
#include "user/User.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One settings file as text; the label names the row in a failure.
struct DamagedStore
{
    const char* label;
    wxString text;
};

// All but the last two stores begin with valid version lines, so the damage under test is the only
// unusual thing about them. The huge value is 100 × 1024 characters long.
std::vector<DamagedStore> DamagedStores()
{
    const wxString huge(wxUniChar('x'), 100 * 1024);
    const wxString known = "LastMajorVersion=1\nLastMinorVersion=8\n";
    return {
        {"garbage integers",
         known + "Users=Default\n[Default]\nUnit=abc\nLevel=9x\nDistance=--\nPulse=q\n"
                 "CalcSpeedMin=zz\nCalcSpeedSec=1e9\n"},
        {"out of tables",
         known + "Users=Default\n[Default]\nUnit=2\nLevel=3\nDistance=-1\nPulse=-40\n"},
        {"huge numbers", known +
                             "Users=Default\n[Default]\nUnit=99999999999999\nLevel=-99999999999\n"
                             "Distance=4\nPulse=2147483648\n"},
        {"huge pulse", known + "Users=Default\n[Default]\nPulse=100000\n"},
        {"empty names", known + "Users=;;;\nLastUser=\n"},
        {"repeated name", known + "Users=A;A\nLastUser=A\n[A]\nDistance=3\n"},
        {"order 9;9;9", known + "WeekDayOrder=9;9;9\n"},
        {"order x", known + "WeekDayOrder=x\n"},
        {"order zeros", known + "WeekDayOrder=0;0;0;0;0;0;0\n"},
        {"order too long", known + "WeekDayOrder=6;5;4;3;2;1;0;7;8\n"},
        {"race date month 13", known + "Users=Default\n[Default]\nRaceDate=2025-13-45\n"},
        {"empty race date", known + "Users=Default\n[Default]\nRaceDate=\n"},
        {"huge value", known + "Users=Default\nLastUser=" + huge + "\nLastDir=" + huge + "\n"},
        {"huge user", known + "Users=" + huge + "\nLastUser=" + huge + "\n"},
        {"garbage versions", "LastMajorVersion=one\nLastMinorVersion=\nFullscreen=" + huge + "\n"},
        {"not a settings file", "this is not a settings file\n[[[\n]]] = ]\n"},
    };
}
} // namespace

// Two starts per store: the first has to turn any input into values within their tables, the
// second has to read those back and write the very same file.
TEST(DamagedStore, EveryStartShowsAPlanAndTheStoreSettles)
{
    for (const DamagedStore& row : DamagedStores())
    {
        SCOPED_TRACE(row.label);
        TestHome::UseFresh();
        TestHome::WriteStore(row.text);
        {
            AppSession session;
            ASSERT_TRUE(session.Start());
            // The plan and the user belong to the session, so they are checked inside the block
            // and not kept beyond it.
            const Plan* plan = session.App().GetPlan();
            ASSERT_NE(plan, nullptr);
            EXPECT_FALSE(plan->weeks.empty());
            const User* user = &Seam(session.App()).GetRunnerData().GetUser();
            EXPECT_TRUE(IsDisplayUnit(user->unit));
            EXPECT_TRUE(IsLevel(user->level));
            EXPECT_TRUE(IsRaceDistance(user->distance));
            EXPECT_GE(user->pulse, 0);
            EXPECT_LE(user->pulse, 220) << "the pulse control keeps its range";
            EXPECT_TRUE(user->raceDate.IsValid());
            EXPECT_TRUE(IsWeekDayOrder(plan->weekDayOrder));
        }
        const wxString firstWrite = TestHome::ReadStore();
        // Asserted because two empty files would also compare equal below.
        ASSERT_FALSE(firstWrite.empty());
        {
            AppSession session;
            ASSERT_TRUE(session.Start());
            ASSERT_NE(session.App().GetPlan(), nullptr);
        }
        EXPECT_EQ(TestHome::ReadStore(), firstWrite) << "a second start reads back the same state";
    }
}

// Pins down which value replaces a bad one. A bad field falls back to 0 by itself: Unit=2 becomes
// 0 while level 2, distance 3 and pulse 150 stay. The order of the week days is taken or dropped
// as a whole, so 1;2;x;4 gives 0;1;2;3;4;5;6.
TEST(DamagedStore, CheckedValues)
{
    struct Row
    {
        const char* label;
        const char* store;
        int unit;
        int level;
        int distance;
        int pulse;
        // Compared with the text in the written file, while the numbers are compared with the
        // running user.
        const char* order;
    };
    const Row rows[] = {
        {"minutes is no display unit", "[Default]\nUnit=2\nLevel=2\nDistance=3\nPulse=150\n", 0, 2,
         3, 150, "0;1;2;3;4;5;6"},
        {"outside the tables", "[Default]\nUnit=5\nLevel=7\nDistance=9\nPulse=-3\n", 0, 0, 0, 0,
         "0;1;2;3;4;5;6"},
        {"reversed order kept", "WeekDayOrder=6;5;4;3;2;1;0\n[Default]\nDistance=2\n", 0, 0, 2, 0,
         "6;5;4;3;2;1;0"},
        {"partial order", "WeekDayOrder=1;2;x;4\n[Default]\nDistance=2\n", 0, 0, 2, 0,
         "0;1;2;3;4;5;6"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestHome::UseFresh();
        // The row's text follows the top-level keys directly, so a WeekDayOrder has to come before
        // its [Default] header, or it would be read as a key of that group.
        TestHome::WriteStore(wxString("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n") +
                             row.store);
        {
            AppSession session;
            ASSERT_TRUE(session.Start());
            const User* user = &Seam(session.App()).GetRunnerData().GetUser();
            EXPECT_EQ(user->unit, row.unit);
            EXPECT_EQ(user->level, row.level);
            EXPECT_EQ(user->distance, row.distance);
            EXPECT_EQ(user->pulse, row.pulse);
        }
        EXPECT_EQ(StoreReader().Text("WeekDayOrder"), row.order);
    }
}

// The stored date has month 13 and day 45. The user has to keep the default date counted from
// today, not an invalid date or one rolled over into a later month.
TEST(DamagedStore, UnparsableRaceDateKeepsTheCreationDefault)
{
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\n"
                         "RaceDate=2025-13-45\n");
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(Seam(session.App()).GetRunnerData().GetUser().raceDate,
              DefaultRaceDate(wxDateTime::Today()));
}

TEST(DamagedStore, DamageIsReportedOnceAndWrittenBackClean)
{
    const wxString known = "LastMajorVersion=1\nLastMinorVersion=8\n";
    // A layout text to damage: replacing the character at index 20 turns "caption" into "cXption"
    // and keeps the length, so the line is still a proper key and value.
    const wxString layout =
        "layout2|name=Zones;caption=Zones;state=2044;dir=1;layer=1;row=0;pos=0|";
    struct Row
    {
        const char* label;
        std::string bytes;
        bool damaged;
    };
    // The length is passed along, so the string does not depend on a terminating zero.
    auto text = [](const wxString& value)
    {
        const wxScopedCharBuffer utf8 = value.utf8_str();
        return std::string(utf8.data(), utf8.length());
    };
    // The binary row gives its length of 9 because it holds a zero byte that would otherwise end
    // the literal. The UTF-16 row has to stay last: the check after the loop reads the home it
    // leaves behind.
    const Row rows[] = {
        {"'=' expected", text(known + "Users=Anna\nthis line has no equals sign\n"), true},
        {"unexpected character", text(known + "Users=Anna\n[Anna]\nPul\"se=170\n"), true},
        {"a key twice", text(known + "Users=Anna\n[Anna]\nPulse=170\nPulse=180\n"), true},
        {"a group twice", text(known + "Users=Anna\n[Anna]\nPulse=170\n[Anna]\nLevel=1\n"), true},
        {"a trailing backslash", text(known + "LastDir=/home/anna\\\nUsers=Anna\n"), true},
        {"binary junk", text(known) + std::string("\x01\xff\xfe\x00junk\n", 9), true},
        {"flipped byte in a layout",
         text(known + "PerspectiveName0=Mine\nPerspectiveCode0=" + layout.Left(20) + "X" +
              layout.Mid(21) + "\nLastPerspective=Mine\n"),
         true},
        {"a name with a slash", text(known + "Users=Anna;a/b\n[a/b]\nPulse=1\n"), true},
        {"the name ..", text(known + "Users=..;Anna\nLastUser=..\n"), true},
        {"a name with blanks", text(known + "Users=Anna; Bob\n"), true},
        {"UTF-16",
         std::string("\xff\xfe", 2) +
             [&]
             {
                 const wxString body = known + wxString(L"Users=J\u00f6rg\nLastUser=J\u00f6rg\n");
                 std::string utf16;
                 // Low byte first, to match the byte order mark FF FE put in front: ö is U+00F6
                 // and becomes F6 00. Two bytes per character are enough here because the text has
                 // none above U+FFFF.
                 for (wxUniChar c : body)
                 {
                     utf16 += static_cast<char>(c.GetValue() & 0xFF);
                     utf16 += static_cast<char>(c.GetValue() >> 8);
                 }
                 return utf16;
             }(),
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestHome::UseFresh();
        {
            // Raw bytes, since some rows are not valid text in any encoding. The block closes the
            // file before the application opens it.
            wxFFile file(TestHome::StorePath(), "wb");
            file.Write(row.bytes.data(), row.bytes.size());
        }
        wxString firstWrite;
        for (int start = 1; start <= 2; ++start)
        {
            SCOPED_TRACE(start);
            // Also drops what the exit of the first start logged, so each start answers for its
            // own messages.
            LogRecorder::Get().Clear();
            {
                AppSession session;
                ASSERT_TRUE(session.Start());
                EXPECT_TRUE(session.Frame().IsShown());
                const std::vector<wxString> warnings = LogRecorder::Get().Warnings();
                // The damage is told once: the first start has rewritten the file, so the second
                // finds nothing to report.
                const bool reported = start == 1 && row.damaged;
                ASSERT_EQ(warnings.size(), reported ? 1u : 0u);
                if (reported)
                    EXPECT_EQ(warnings[0], "Some of your settings could not be read and were "
                                           "reset. A copy of the old file is in " +
                                               TestHome::StorePath() + ".damaged.");
            }
            EXPECT_TRUE(LogRecorder::Get().Errors().empty());
            const wxString written = TestHome::ReadStore();
            // Starts at -1, a value that fails the check below if the call does not set it.
            int damaged = -1;
            const wxScopedCharBuffer bytes = written.utf8_str();
            CleanStoreText(std::string(bytes.data(), bytes.length()), damaged);
            EXPECT_EQ(damaged, 0) << written;
            if (start == 1)
            {
                firstWrite = written;
                // A copy is kept exactly for the rows counted as damaged; UTF-16 is merely another
                // encoding and leaves none.
                EXPECT_EQ(wxFileName::FileExists(TestHome::StorePath() + ".damaged"), row.damaged);
            }
            else
                EXPECT_EQ(written, firstWrite) << "the second start writes the same file";
        }
    }
    // The UTF-16 store was read: its user is the current one, written back as UTF-8.
    EXPECT_TRUE(TestHome::ReadStore().Contains(wxString::FromUTF8("LastUser=J\xc3\xb6rg")));
}

namespace
{
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

// How a start went: what it told the runner, and what it left for the next start.
struct StartReport
{
    // Log entries at message level or more serious, plus offers of the first-start setup. A
    // warning therefore counts here and in warnings as well.
    int messages = 0;
    int warnings = 0;
    bool damagedCopy = false;
    std::string written;
};

// Runs one whole start and exit on the given bytes in a fresh home. The checks inside are EXPECT
// because ASSERT can be used only in functions that return nothing.
StartReport StartWithStoreBytes(const std::string& bytes)
{
    TestHome::UseFresh();
    {
        wxFFile file(TestHome::StorePath(), "wb");
        file.Write(bytes.data(), bytes.size());
    }
    LogRecorder::Get().Clear();
    StartReport report;
    {
        AppSession session;
        EXPECT_TRUE(session.Start());
        // Anything logged before the window closes would be shown at the start, and so is
        // the setup of a first start.
        wxTheApp->ProcessPendingEvents();
        for (const LogRecorder::Entry& entry : LogRecorder::Get().Entries())
            report.messages += entry.level <= wxLOG_Message;
        report.messages += session.firstStartOffers;
        report.warnings = static_cast<int>(LogRecorder::Get().Warnings().size());
        // What was logged so far is already in the report; after this, entries can come only from
        // the exit, and the checks behind the block want no warnings or errors there.
        LogRecorder::Get().Clear();
    }
    EXPECT_TRUE(LogRecorder::Get().Errors().empty()) << "nothing is shown at exit";
    EXPECT_TRUE(LogRecorder::Get().Warnings().empty()) << "nothing is shown at exit";
    report.damagedCopy = wxFileName::FileExists(TestHome::StorePath() + ".damaged");
    report.written = Utf8(TestHome::ReadStore());
    return report;
}

// The next start is silent when the file is clean and knows this version.
void ExpectASilentNextStart(const std::string& written)
{
    int damaged = -1;
    CleanStoreText(written, damaged);
    EXPECT_EQ(damaged, 0) << written;
    // Keys are read without regard to case.
    std::string lower = written;
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(lower.find("lastmajorversion=1\n"), std::string::npos) << written;
    EXPECT_NE(lower.find("lastminorversion=8\n"), std::string::npos) << written;
}
} // namespace

// The application writes the full store itself, so the cuts fall on the real layout of the file.
// Each cut is then used as a complete settings file of its own.
TEST(DamagedStore, CutOffAnywhereIsOneMessageAndACleanFile)
{
    // A full store: layouts, a runner with paces.
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=7\nUsers=Anna\n[Anna]\n"
                         "minPace3=4:30\nmaxPace3=5:07\n");
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
    }
    const std::string full = Utf8(TestHome::ReadStore());
    // Without a layout and the runner's group the cuts would miss the very parts this test is
    // about.
    ASSERT_NE(full.find("PerspectiveCode4="), std::string::npos);
    ASSERT_NE(full.find("[Anna]"), std::string::npos);

    // Every line end, and a cut inside each key, value and group header.
    std::vector<std::pair<size_t, std::string>> cuts;
    // Relies on the written file ending with a line end; the last step then moves start to the
    // size and ends the loop.
    for (size_t start = 0; start < full.size();)
    {
        const size_t end = full.find('\n', start);
        const std::string line = full.substr(start, end - start);
        const size_t equals = line.find('=');
        // Layout lines are long, so a label keeps 24 characters at most.
        const std::string label = line.substr(0, std::min<size_t>(line.size(), 24));
        if (line.rfind("[", 0) == 0)
            cuts.emplace_back(start + line.size() / 2, "inside header " + label);
        else if (equals != std::string::npos)
        {
            // For "Users=Anna" the equals sign is at 5: the key cut keeps 5 / 2 + 1 = 3
            // characters, "Use", and the value cut keeps 5 + 1 + 5 / 2 = 8, "Users=An". An empty
            // value has no inside to cut.
            cuts.emplace_back(start + equals / 2 + 1, "inside key " + label);
            if (line.size() > equals + 1)
                cuts.emplace_back(start + equals + 1 + (line.size() - equals) / 2,
                                  "inside value " + label);
        }
        cuts.emplace_back(end, "before the line end of " + label);
        cuts.emplace_back(end + 1, "after the line " + label);
        start = end + 1;
    }
    for (const auto& [length, label] : cuts)
    {
        SCOPED_TRACE(label);
        const StartReport report = StartWithStoreBytes(full.substr(0, length));
        // At most one, not exactly one, as a cut may leave a shorter but well-formed file. The
        // copy has to exist just when a warning was given.
        EXPECT_LE(report.messages, 1);
        EXPECT_EQ(report.damagedCopy, report.warnings == 1);
        ExpectASilentNextStart(report.written);
    }
}

TEST(DamagedStore, EveryClassIsOneMessageAtStart)
{
    const std::string known = "LastMajorVersion=1\nLastMinorVersion=8\n";
    std::string junk(4096, '\0');
    // A fixed formula gives the same bytes in every run. As 7919 is odd, each stretch of 256 bytes
    // holds every byte value once, including zero and the line end.
    for (size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 7919 + 13) % 256);
    std::string flipped = known + "Users=Default\nLastUser=Default\n[Default]\nPulse=160\n";
    // A flipped high bit makes a line that is no UTF-8.
    flipped[5] ^= 0x80;
    // Index 5 lies in the key of the first line and index 45 in the word Default of the Users
    // line, so two separate lines are hit. Changing the text in front moves these places.
    flipped[45] ^= 0x80;
    std::string crOnly = known + "Users=Default\n[Default]\nPulse=170\n";
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    struct Row
    {
        const char* label;
        std::string bytes;
        bool damaged;
    };
    // The Users row lacks the version lines and is not damaged, so its one message must not be a
    // warning. The bytes ED A0 80 encode U+D800, half of a surrogate pair, which UTF-8 does not
    // allow.
    const Row rows[] = {
        {"cut inside a key", known + "Users=Default\nLe", true},
        {"Users holding a separator", "Users=;\n", false},
        {"encoded surrogate half in LastDir", known + "LastDir=/home/a\xed\xa0\x80z\n", true},
        {"flipped bytes", flipped, true},
        {"binary junk", junk, true},
        {"carriage returns only", crOnly, true},
        {"a huge line of brackets", known + std::string(200000, '[') + "\n", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const StartReport report = StartWithStoreBytes(row.bytes);
        // Exactly one here, where the cuts above also accept silence.
        EXPECT_EQ(report.messages, 1);
        EXPECT_EQ(report.warnings, row.damaged ? 1 : 0);
        EXPECT_EQ(report.damagedCopy, row.damaged);
        ExpectASilentNextStart(report.written);
    }
}

TEST(DamagedStore, APathThatIsNoFileIsLeftAlone)
{
    struct Row
    {
        const char* label;
        // Puts something other than a regular file at the settings path of the fresh home it is
        // given.
        std::function<void(const wxString& home)> make;
        int warnings;
    };
    const Row rows[] = {
        {"a folder", [](const wxString& home) { wxFileName::Mkdir(home + "/.Strivora"); }, 1},
        {"a link to a folder",
         [](const wxString& home)
         {
             // The link target is relative and is resolved from the folder that holds the link, so
             // it finds the entry made beside it.
             wxFileName::Mkdir(home + "/dir");
             symlink("dir", (home + "/.Strivora").fn_str());
         },
         1},
        {"a link to a pipe",
         [](const wxString& home)
         {
             // Opening a pipe for reading normally waits for a writer, and none comes here, so a
             // start that simply opened the path would hang.
             mkfifo((home + "/pipe").fn_str(), 0600);
             symlink("pipe", (home + "/.Strivora").fn_str());
         },
         1},
        // The runner keeps no settings: no word about it.
        {"a link to the null device",
         [](const wxString& home) { symlink("/dev/null", (home + "/.Strivora").fn_str()); }, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const wxString home = TestHome::UseFresh();
        row.make(home);
        LogRecorder::Get().Clear();
        {
            AppSession session;
            ASSERT_TRUE(session.Start());
            EXPECT_TRUE(session.Frame().IsShown());
            const std::vector<wxString> warnings = LogRecorder::Get().Warnings();
            // Asserted because the text of the first warning is read next.
            ASSERT_EQ(warnings.size(), static_cast<size_t>(row.warnings));
            if (row.warnings == 1)
                EXPECT_TRUE(warnings[0].StartsWith("Your settings could not be read from " +
                                                   TestHome::StorePath() +
                                                   ": it is not a regular file."))
                    << warnings[0];
            EXPECT_TRUE(LogRecorder::Get().Messages().empty()) << "no welcome besides";
            // Cleared while the session still runs, so the error check after the block sees the
            // exit alone.
            LogRecorder::Get().Clear();
        }
        EXPECT_TRUE(LogRecorder::Get().Errors().empty()) << "nothing more at exit";
        EXPECT_FALSE(wxFileName::Exists(TestHome::StorePath() + ".damaged"));
    }
    // stat follows links, so this looks at the device itself: after the starts and exits it has to
    // be a character device still, not a plain file written in its place.
    struct stat info;
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(DamagedStore, LeftoversOfAKilledSaveGoAtTheNextStart)
{
    const wxString home = TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\n");
    const wxString old = home + "/..StrivoraAb12Cd";
    const wxString recent = home + "/..Strivora.incomplete-Ef34Gh";
    // Both temporaries are closed at the end of their statements. That has to happen before the
    // times are changed, as a later write would make the old file recent again.
    wxFFile(old, "w").Write("Users=");
    wxFFile(recent, "w").Write("Users=");
    const wxDateTime hourAgo = wxDateTime::Now() - wxTimeSpan::Hour();
    // Sets the access and modification times one hour back and leaves the creation time alone. The
    // other file keeps the present time, which marks it as possibly still in use.
    wxFileName(old).SetTimes(&hourAgo, &hourAgo, nullptr);
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_FALSE(wxFileName::FileExists(old));
    EXPECT_TRUE(wxFileName::FileExists(recent)) << "a save under way elsewhere is left alone";
}

// A training log that is no database: one message naming where it is kept, a fresh log that
// takes entries, the plan and settings as they were; the next start says nothing more.
TEST(DamagedLog, IsKeptAsideWithOneMessage)
{
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\n");
    // Built after UseFresh, so that HOME already names the home the sessions will use.
    const wxString log = wxString(getenv("HOME")) + "/.local/share/strivora/log.sqlite3";
    // The fresh home need not have these folders, so the parents are made along with the last one.
    wxFileName::Mkdir(wxFileName(log).GetPath(), 0700, wxPATH_MKDIR_FULL);
    {
        wxFFile file(log, "wb");
        file.Write(wxString("not a database\n"));
    }
    for (int start = 1; start <= 2; ++start)
    {
        SCOPED_TRACE(start);
        LogRecorder::Get().Clear();
        // Declared in the loop body, so each pass ends with an exit and the second start opens the
        // log the first one left.
        AppSession session;
        ASSERT_TRUE(session.Start());
        const std::vector<wxString> warnings = LogRecorder::Get().Warnings();
        ASSERT_EQ(warnings.size(), start == 1 ? 1u : 0u);
        if (start == 1)
            EXPECT_TRUE(warnings[0].Contains(log + ".damaged")) << warnings[0];
        EXPECT_NE(session.App().GetPlan(), nullptr);
        // A run of 1800 s, or 30 minutes, saved at both starts shows that the log accepts entries
        // right after the replacement and again after a restart.
        LogEntry run;
        run.day = wxDateTime::Today();
        run.durationSeconds = 1800;
        EXPECT_TRUE(Seam(session.App()).GetRunnerLog().Save(run));
    }
    // Checked after both sessions have ended: the copy set aside at the first start has to outlive
    // the second.
    EXPECT_TRUE(wxFileExists(log + ".damaged"));
}
