// Runs from watch files into the log, matched to the plan.
#include "CNumber.h"
#include "PlanFixtures.h"
#include "TempFolder.h"
#include "TypicalPaces.h"

#include "platform/FileNameBytes.h"
#include "model/TrainingUid.h"
#include "model/TrainingType.h"
#include "runs/RunImport.h"
#include "traininglog/ThresholdFromRuns.h"
#include "traininglog/PlannedRun.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <charconv>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A watch writes its numbers with the decimal point, whatever the locale the tests run in.
std::string Decimal(double value)
{
    char text[64];
    // to_chars ignores the locale, whereas printf would write 48,1 under a German one and the GPX
    // would be unreadable. It adds no terminating zero, so the string is built up to the end it
    // returns. Six decimals of a degree of latitude are about 0.1 m.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

// A GPX run of `minutes` on `day` from 07:00 UTC (the morning in any zone these tests run
// in), one point a minute northwards at 12 km/h (or `metresPerMinute`), with its sport.
std::string GpxRun(const wxDateTime& day, int minutes, const char* type = "running",
                   int startSecond = 0, double metresPerMinute = 200, int pulse = 140)
{
    std::string text = "<?xml version=\"1.0\"?><gpx version=\"1.1\" "
                       "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">"
                       "<trk><type>" +
                       std::string(type) + "</type><trkseg>";
    // Both ends are included, so a run of 30 minutes has 31 points.
    for (int minute = 0; minute <= minutes; ++minute)
    {
        char point[256];
        // A degree of latitude is taken as 111195 m, so 200 m a minute move the runner 0.0018
        // degrees north. The pulse climbs by one a minute and falls back every tenth: 140 to 149,
        // then 140 again. The hour is not carried into the next day, so a run has to stay under 17
        // hours.
        std::snprintf(point, sizeof point,
                      "<trkpt lat=\"%s\" lon=\"11.6\"><time>%sT%02d:%02d:%02dZ</time><extensions>"
                      "<gpxtpx:TrackPointExtension><gpxtpx:hr>%d</gpxtpx:hr>"
                      "</gpxtpx:TrackPointExtension></extensions></trkpt>",
                      Decimal(48.1 + minute * metresPerMinute / 111195.0).c_str(),
                      static_cast<const char*>(day.FormatISODate().utf8_str()), 7 + minute / 60,
                      minute % 60, startSecond, pulse + minute % 10);
        text += point;
    }
    return text + "</trkseg></trk></gpx>";
}

// Members are built in this order and destroyed in reverse. The importer is given the log and the
// plan and so comes after both, and the folder comes first so that it outlives the log whose
// database lies in it.
struct Fixture
{
    TempFolder folder;
    TrainingLog log;
    std::unique_ptr<Plan> plan = MakePlan(Km5, High);
    RunImporter importer{log, "Anna", plan.get(), Guide(), Km};

    // Fills the pace part of the guide through its base class and leaves the rest at its defaults,
    // except for a threshold pulse of 170.
    static ZoneGuide Guide()
    {
        ZoneGuide guide;
        static_cast<ZonePaces&>(guide) = TypicalPacesPerKm();
        guide.pulse = 170;
        return guide;
    }

    // The log is opened after the importer has been built around it, and before any test imports a
    // file. A constructor can't use ASSERT, so a failed opening is reported and the test goes on.
    Fixture() { EXPECT_EQ(log.Open(folder.File("log.sqlite3")), TrainingLog::State::Writable); }

    // The first day of week 2 with `count` trainings that are not rest.
    wxDateTime DayWith(size_t count) const
    {
        // Index 1 is week 2. A date with several trainings is visited once for each of them, which
        // does no harm as the first match returns. If no day fits, the date returned is invalid,
        // and callers have to check it before use.
        for (const Training& training : plan->weeks[1].trainings)
        {
            size_t runs = 0;
            // Type 0 is rest and doesn't count. Tests that ask for a day of one run and then take
            // the first training of that day rely on it not being the rest.
            for (const Training* other : plan->GetTrainingsOn(training.date))
                runs += other->type != 0;
            if (runs == count)
                return training.date;
        }
        return wxDateTime();
    }

    wxString UidOf(const Training& training) const
    {
        return TrainingUid(*plan, *plan->WeekOf(training), training);
    }
};
} // namespace

TEST(RunImport, ARunBecomesItsDaysTrainingDoneAndIsKnownAgain)
{
    Fixture f;
    const wxDateTime day = f.DayWith(1);
    // The day goes into the file's timestamps and into the lookup of trainings, so an invalid one
    // would make the rest meaningless.
    ASSERT_TRUE(day.IsValid());
    const ImportResult first = f.importer.ImportBytes(GpxRun(day, 40), "morning.gpx");
    ASSERT_EQ(first.kind, ImportResult::Kind::Imported) << first.detail;
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(first.detail, TrainingTypes()[f.plan->GetTrainingsOn(day)[0]->type].name + " of " +
                                day.FormatISODate() + " done");
    const std::vector<LogEntry> entries = f.log.AllEntries();
    ASSERT_EQ(entries.size(), 1u);
    const LogEntry& run = entries[0];
    EXPECT_EQ(run.status, LogStatus::Done);
    // The link to the plan is the training's uid, which is built from the plan, its week and the
    // training.
    EXPECT_EQ(run.plannedUid, f.UidOf(*f.plan->GetTrainingsOn(day)[0]));
    EXPECT_TRUE(run.day.IsSameDate(day));
    EXPECT_EQ(run.durationSeconds, 40 * 60);
    // 40 minutes at 200 m. The file holds positions and no distances, so the length is measured
    // along them and may differ by a few metres.
    EXPECT_NEAR(run.distanceMetres, 8000, 5);
    EXPECT_EQ(run.maximumPulse, 149);
    // 5:00 min/km at a pulse of 140-149: all of it in pace zone 3 and pulse zone 2.
    EXPECT_EQ(run.movingSeconds, 40 * 60);
    // The index is the number of the zone, so the third value is zone 2 and, in the next line, the
    // fourth is zone 3. The values add up to the moving time.
    EXPECT_EQ(run.pulseZoneSeconds, (ZoneSeconds{0, 0, 40 * 60, 0, 0, 0}));
    EXPECT_EQ(run.paceZoneSeconds, (ZoneSeconds{0, 0, 0, 40 * 60, 0, 0}));
    EXPECT_EQ(run.source, "morning.gpx");
    // 64 characters are the length of a 32-byte hash written in hex.
    EXPECT_EQ(run.sourceHash.length(), 64u);
    EXPECT_TRUE(run.started.IsValid());

    // The same file again; the same run from another file (its start 20 s later).
    const ImportResult again = f.importer.ImportBytes(GpxRun(day, 40), "copy.gpx");
    EXPECT_EQ(again.kind, ImportResult::Kind::Duplicate);
    EXPECT_NE(again.detail.Find("before"), wxNOT_FOUND) << again.detail;
    // Twenty seconds in every timestamp change the bytes and with them the hash, so this one has
    // to be recognised by the run itself.
    const ImportResult other = f.importer.ImportBytes(GpxRun(day, 40, "running", 20), "other.gpx");
    EXPECT_EQ(other.kind, ImportResult::Kind::Duplicate);
    EXPECT_NE(other.detail.Find("another file"), wxNOT_FOUND) << other.detail;
    EXPECT_EQ(f.log.AllEntries().size(), 1u);
}

TEST(RunImport, ARunsSamplesAreKeptAndABeatenRecordIsSaid)
{
    Fixture f;
    const wxDateTime day = f.DayWith(1);
    ASSERT_TRUE(day.IsValid());
    // 6 km at 5:00/km: the first 5 km of this log set the mark, nothing is said of it.
    const ImportResult first = f.importer.ImportBytes(GpxRun(day, 30), "first.gpx");
    ASSERT_EQ(first.kind, ImportResult::Kind::Imported) << first.detail;
    EXPECT_EQ(first.newRecords, 0);
    EXPECT_EQ(first.detail.Find("record"), wxNOT_FOUND) << first.detail;
    // Taken by value: AllEntries returns a list that is gone at the end of this line.
    const LogEntry run = f.log.AllEntries().front();
    EXPECT_TRUE(run.hasSamples);
    const std::optional<RunSamples> samples = f.log.Samples(run.id);
    ASSERT_TRUE(samples.has_value());
    ASSERT_EQ(samples->samples.size(), 31u);
    // Index 10 is minute 10: 600 s, ten times 200 m, and a pulse that has just come back to 140.
    const RunSample& tenth = samples->samples[10];
    EXPECT_DOUBLE_EQ(tenth.seconds, 600);
    EXPECT_NEAR(tenth.metres, 2000, 1) << "the way along the positions";
    EXPECT_EQ(tenth.heartRate, 140);
    // The tolerance is that of the six decimals in the file.
    EXPECT_NEAR(tenth.latitude, 48.1 + 2000 / 111195.0, 1e-6) << "as the file wrote it";

    // The next day 7.5 km at 4:00/km: faster over every distance the first run had; the
    // report names each record broken.
    const ImportResult faster =
        f.importer.ImportBytes(GpxRun(day + wxDateSpan::Day(), 30, "running", 0, 250), "fast.gpx");
    ASSERT_EQ(faster.kind, ImportResult::Kind::Imported) << faster.detail;
    // One record for each distance the first run covered. The new run's 7.5 km are longer, but a
    // distance first reached now would break no record.
    EXPECT_EQ(faster.newRecords, 4) << faster.detail;
    // At 250 m a minute 5 km take 20 minutes and 1 km takes 4.
    EXPECT_NE(faster.detail.Find("; new record: 5 km in 20:00"), wxNOT_FOUND) << faster.detail;
    EXPECT_NE(faster.detail.Find("; new record: 1 km in 4:00"), wxNOT_FOUND) << faster.detail;
    // A slower run later breaks nothing.
    const ImportResult slower =
        f.importer.ImportBytes(GpxRun(day + wxDateSpan::Days(2), 30, "running", 0, 180), "slow.gpx");
    EXPECT_EQ(slower.newRecords, 0) << slower.detail;
}

TEST(RunImport, AFileImportedByAnOlderVersionGivesItsSamplesOnce)
{
    Fixture f;
    const wxDateTime day = f.DayWith(1);
    ASSERT_EQ(f.importer.ImportBytes(GpxRun(day, 30), "morning.gpx").kind,
              ImportResult::Kind::Imported);
    // A change by hand between the two imports, to show that adding the samples later doesn't
    // write the entry anew.
    LogEntry typed = f.log.AllEntries().front();
    typed.notes = "windy";
    ASSERT_TRUE(f.log.Change(typed));
    // The log as an older version left it: the run without its samples.
    {
        // A second connection to the same database, because the rows have to vanish without the
        // log's own methods knowing of it. It is closed before the log reads again.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(f.folder.File("log.sqlite3").utf8_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DELETE FROM samples; DELETE FROM best_efforts", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Proves that the rows are gone and that the log reads the database afresh; otherwise the
    // import below would find nothing to add.
    ASSERT_FALSE(f.log.AllEntries().front().hasSamples);

    const ImportResult again = f.importer.ImportBytes(GpxRun(day, 30), "morning.gpx");
    // The hash is known, yet the result is Imported and not Duplicate, since the file still had
    // something to give.
    EXPECT_EQ(again.kind, ImportResult::Kind::Imported) << again.detail;
    EXPECT_NE(again.detail.Find("imported before"), wxNOT_FOUND) << again.detail;
    const std::vector<LogEntry> entries = f.log.AllEntries();
    ASSERT_EQ(entries.size(), 1u) << "no second entry";
    EXPECT_TRUE(entries[0].hasSamples);
    EXPECT_EQ(entries[0].notes, "windy") << "the entry stays as it was";
    // The best efforts, deleted along with the samples, are worked out again: four distances, as
    // many as a run of 6 km sets in an empty log.
    EXPECT_EQ(f.log.Records("Anna").size(), 4u);
    // With the samples back, the same file is a plain duplicate again.
    EXPECT_EQ(f.importer.ImportBytes(GpxRun(day, 30), "morning.gpx").kind,
              ImportResult::Kind::Duplicate);
}

TEST(RunImport, OfTwoTrainingsTheCloserInTimeAndARunOnAFreeDayIsExtra)
{
    Fixture f;
    const wxDateTime twice = f.DayWith(2);
    ASSERT_TRUE(twice.IsValid()) << "the plan has no day of two trainings";
    // Rest is filtered out so that the indexes 0 and 1 are the two real trainings of the day.
    std::vector<const Training*> trainings;
    for (const Training* training : f.plan->GetTrainingsOn(twice))
        if (training->type != 0)
            trainings.push_back(training);
    // A run as long as the second training's plan.
    const LogEntry second =
        PlannedRun(*f.plan, *f.plan->WeekOf(*trainings[1]), *trainings[1], TypicalPacesPerKm(), Km);
    const LogEntry firstPlanned =
        PlannedRun(*f.plan, *f.plan->WeekOf(*trainings[0]), *trainings[0], TypicalPacesPerKm(), Km);
    // With equal planned times neither training would be closer, and the match would prove
    // nothing.
    ASSERT_NE(second.durationSeconds, firstPlanned.durationSeconds);
    // The whole minutes cut off up to 59 seconds, so the run may be a little shorter than the
    // plan. The training first in the list is the wrong answer here, which shows that the time
    // decides and not the order.
    ASSERT_EQ(f.importer.ImportBytes(GpxRun(twice, second.durationSeconds / 60), "pm.gpx").kind,
              ImportResult::Kind::Imported);
    EXPECT_EQ(f.log.AllEntries().back().plannedUid, second.plannedUid);

    // The day after the race has no training.
    const wxDateTime rest = f.plan->weeks.back().trainings.back().date + wxDateSpan::Day();
    const ImportResult extra = f.importer.ImportBytes(GpxRun(rest, 30), "rest.gpx");
    ASSERT_EQ(extra.kind, ImportResult::Kind::Imported);
    EXPECT_EQ(extra.detail, "an extra run on " + rest.FormatISODate());
    // This run is the latest both by its date and by when it was added, so it is the last entry.
    EXPECT_EQ(f.log.AllEntries().back().status, LogStatus::Extra);
    EXPECT_TRUE(f.log.AllEntries().back().plannedUid.empty());
}

TEST(RunImport, ARunTakesTheZonesOfItsDay)
{
    // The threshold pulse was 150 until Thursday, 170 from then on; the same run (pulse
    // 140-149) on Wednesday and on Thursday, imported on a later day.
    Fixture f;
    const wxDateTime thursday(17, wxDateTime::Dec, 2026);
    // Differs from the present guide in the threshold pulse alone, so a difference between the two
    // runs can come from nothing else.
    ZoneGuide before = Fixture::Guide();
    before.pulse = 150;
    // An entry of the history holds the guide that was in force until its date, with the date
    // itself already belonging to the next one. Without a plan the runs are matched to no
    // training.
    RunImporter importer{f.log, "Anna", nullptr, Fixture::Guide(), Km,
                         ZoneHistory{{thursday, Km, before}}};
    for (const wxDateTime& day : {thursday - wxDateSpan::Day(), thursday})
        ASSERT_EQ(importer.ImportBytes(GpxRun(day, 40), day.FormatISODate() + ".gpx").kind,
                  ImportResult::Kind::Imported);
    const std::vector<LogEntry> runs = f.log.AllEntries();
    ASSERT_EQ(runs.size(), 2u);
    for (const LogEntry& run : runs)
    {
        SCOPED_TRACE(run.day.FormatISODate());
        // The pulse of 140 to 149 lies above 134 and below 151, so the same 40 minutes fall wholly
        // into zone 2 on Thursday and wholly above it on Wednesday.
        const bool old = run.day.IsEarlierThan(thursday);
        // Zone 2 ends at 134 for a threshold of 150, at 151 for one of 170.
        EXPECT_EQ(run.pulseZoneSeconds[2], old ? 0 : 40 * 60);
        // How the time is shared between zones 3 and 4 is left open; some of it must be there on
        // the old day and none on the new one.
        EXPECT_EQ(run.pulseZoneSeconds[3] + run.pulseZoneSeconds[4] > 0, old);
    }
}

TEST(RunImport, ATrainingMarkedByHandTakesTheRunsActualsAndKeepsItsNotes)
{
    Fixture f;
    const wxDateTime day = f.DayWith(1);
    // Starts as the planned run, with the planned time and the uid of the training. The uid is
    // what leads the import to this entry.
    LogEntry typed = PlannedRun(*f.plan, *f.plan->WeekOf(*f.plan->GetTrainingsOn(day)[0]),
                                *f.plan->GetTrainingsOn(day)[0], TypicalPacesPerKm(), Km);
    // The importer works for this user, so the entry has to be hers to be found.
    typed.user = "Anna";
    typed.notes = "legs heavy";
    const std::optional<long long> id = f.log.Add(typed);
    ASSERT_TRUE(id);
    ASSERT_EQ(f.importer.ImportBytes(GpxRun(day, 35), "run.gpx").kind,
              ImportResult::Kind::Imported);
    const std::vector<LogEntry> entries = f.log.AllEntries();
    ASSERT_EQ(entries.size(), 1u);
    // The same id means that the entry was filled in where it stood, not deleted and added again.
    EXPECT_EQ(entries[0].id, *id);
    EXPECT_EQ(entries[0].notes, "legs heavy");
    // The planned time has given way to the 35 minutes that were run.
    EXPECT_EQ(entries[0].durationSeconds, 35 * 60);
}

TEST(RunImport, FilesThatAreNoRunsOrNoFilesChangeNothing)
{
    Fixture f;
    const wxDateTime day = f.DayWith(1);
    const std::string tooLarge = f.folder.File("huge.gpx").ToStdString();
    {
        // 200 MB of nothing, made without writing it.
        wxFFile file(tooLarge, "wb");
        // Setting the length leaves a hole that reads as zeros and takes no room on most file
        // systems. The file is closed at the end of this block, before it is imported.
        ASSERT_EQ(ftruncate(fileno(file.fp()), 200ll << 20), 0);
    }
    const wxString pipe = f.folder.File("run.gpx");
    // The pipe, the folder and the link carry the endings of watch files, so they can't be turned
    // away by name; what they are has to be looked at.
    ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0);
    const wxString folderNamedFit = f.folder.File("run.fit");
    ASSERT_TRUE(wxFileName::Mkdir(folderNamedFit));
    const wxString toZero = f.folder.File("zero.tcx");
    // The link leads to a device that never ends, so reading it to its end would never return. The
    // check has to look at the target and not at the link.
    ASSERT_EQ(symlink("/dev/zero", toZero.fn_str()), 0);
    // The imports run while this table is being filled, one after the other on the same log. By
    // the time the loop starts they are all over, and it compares the results.
    const struct
    {
        const char* label;
        ImportResult result;
        ImportResult::Kind kind;
        const char* reason;
    } cases[] = {
        {"a ride", f.importer.ImportBytes(GpxRun(day, 30, "cycling"), "ride.gpx"),
         ImportResult::Kind::NotARun, "another sport"},
        {"a broken file", f.importer.ImportBytes("<gpx><trk>", "broken.gpx"),
         ImportResult::Kind::Unreadable, "XML"},
        {"a planned route", f.importer.ImportBytes(
             "<gpx version=\"1.1\"><rte><rtept lat=\"48.1\" lon=\"11.6\"/><rtept lat=\"48.2\" "
             "lon=\"11.6\"/></rte><wpt lat=\"48.2\" lon=\"11.6\"/></gpx>", "route.gpx"),
         ImportResult::Kind::NotARun, "no track in it, only a route"},
        {"a picture", f.importer.ImportBytes(std::string("\x89PNG\r\n\x1a\n", 8), "photo.png"),
         ImportResult::Kind::Unreadable, "not a FIT, GPX or TCX file"},
        {"200 MB", f.importer.ImportFile(tooLarge), ImportResult::Kind::Unreadable, "too large"},
        {"no file", f.importer.ImportFile(f.folder.File("gone.fit")),
         ImportResult::Kind::Unreadable, "does not exist"},
        // Opened without waiting: a pipe with no writer held the program for good.
        {"a pipe", f.importer.ImportFile(pipe), ImportResult::Kind::Unreadable, "a pipe"},
        {"a folder", f.importer.ImportFile(folderNamedFit), ImportResult::Kind::Unreadable,
         "a folder"},
        {"a link to a device", f.importer.ImportFile(toZero), ImportResult::Kind::Unreadable,
         "a device"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.result.kind, c.kind);
        EXPECT_NE(c.result.detail.Find(c.reason), wxNOT_FOUND) << c.result.detail;
    }
    // Checked once after the whole table: none of the refused files may have left an entry.
    EXPECT_TRUE(f.log.AllEntries().empty());
}

TEST(RunImport, AFileWhoseNameIsNotUtf8IsReadAndNamedByItsBytes)
{
    Fixture f;
    // The bytes as the system gives them: Latin-1 "läuft", then a byte no encoding allows.
    const std::string folderBytes = FileNameBytes(f.folder.File(""));
    const std::string nameBytes = folderBytes + "l\xe4uft\xff.gpx";
    {
        // Opened with the C library so that the bytes reach the system as they are, without
        // passing through a wxString.
        std::FILE* file = std::fopen(nameBytes.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string run = GpxRun(f.DayWith(1), 30);
        std::fwrite(run.data(), 1, run.size(), file);
        std::fclose(file);
    }
    const wxString name = FileNameFromBytes(nameBytes.c_str());
    // Bytes that are not UTF-8 can turn into an empty string in a plain conversion, and the file
    // could then not be opened.
    ASSERT_FALSE(name.empty());
    // There and back must give the same bytes, or the name would lead to another file or to none.
    EXPECT_EQ(FileNameBytes(name), nameBytes);
    // For display the two bytes that are no UTF-8 are written out as hex, and the rest of the name
    // stays readable.
    EXPECT_EQ(ShownFileName(wxFileName(name).GetFullName()), "l\\xE4uft\\xFF.gpx");
    EXPECT_EQ(f.importer.ImportFile(name).kind, ImportResult::Kind::Imported);

    // Names that are UTF-8 pass unchanged either way.
    for (const char* plain : {"run.gpx", "Läufe/10 km.fit", "走る.tcx"})
    {
        EXPECT_EQ(FileNameFromBytes(plain), wxString::FromUTF8(plain));
        EXPECT_EQ(FileNameBytes(wxString::FromUTF8(plain)), plain);
        EXPECT_EQ(ShownFileName(wxString::FromUTF8(plain)), wxString::FromUTF8(plain));
    }
}

TEST(RunImport, AFullDiskIsSaidAsAFullDiskNamingTheLog)
{
    // A disk of 192 KiB: a log fills it after a few hundred entries.
    TempFolder folder;
    const wxString disk = folder.File("disk");
    ASSERT_TRUE(wxFileName::Mkdir(disk));
    const std::string mount = "mount -t tmpfs -o size=192k tmpfs '" + disk.ToStdString() + "'";
    // Mounting mostly needs root. Without it the test is skipped rather than failed, as nothing
    // has been tested yet.
    if (std::system(mount.c_str()) != 0)
        GTEST_SKIP() << "a small disk can only be made where mounting is allowed";
    {
        // The block closes the log before the disk is unmounted; an open file would keep it busy.
        TrainingLog log;
        ASSERT_EQ(log.Open(disk + "/log.sqlite3"), TrainingLog::State::Writable) << log.Problem();
        LogEntry entry;
        entry.user = "Anna";
        entry.status = LogStatus::Extra;
        // Long notes fill the disk quickly: 2000 entries would need some 4 MB, so the loop's limit
        // is there to end it if the disk never fills.
        entry.notes = wxString('x', 2000);
        bool written = true;
        for (int day = 0; written && day < 2000; ++day)
        {
            entry.day = wxDateTime(1, wxDateTime::Jan, 2020) + wxDateSpan::Days(day);
            // The first entry refused ends the loop, and the log is then in the state the import
            // below has to meet.
            written = log.Add(entry).has_value();
        }
        EXPECT_FALSE(written) << "the disk never filled";
        // The log remembers why the write failed, so a full disk can be told from other errors.
        EXPECT_TRUE(log.DiskWasFull());
        RunImporter importer{log, "Anna", nullptr, ZoneGuide(), Km};
        const ImportResult result = importer.ImportBytes(
            GpxRun(wxDateTime(1, wxDateTime::Jun, 2026), 30, "running"), "run.gpx");
        EXPECT_EQ(result.kind, ImportResult::Kind::LogFull);
        // The message gives the path of the log, since the full disk need not be the one the watch
        // file is on.
        EXPECT_EQ(result.detail, "the disk holding the training log " + disk +
                                     "/log.sqlite3 is full");
    }
    EXPECT_EQ(std::system(("umount '" + disk.ToStdString() + "'").c_str()), 0);
}

TEST(RunImport, AnImportedRunHasTheEffortItsPulseShows)
{
    // Threshold 170. An easy run at 140-149 and a 42-minute tempo at 162-171 on other days.
    Fixture f;
    const wxDateTime day = f.DayWith(1);
    ASSERT_EQ(f.importer.ImportBytes(GpxRun(day, 40), "easy.gpx").kind,
              ImportResult::Kind::Imported);
    // Two days later, so that the runs can't be taken for one another.
    const wxDateTime tempoDay = day + wxDateSpan::Days(2);
    // 230 m a minute is about 4:21 a km, and the pulse starting at 162 climbs to 171, around the
    // threshold of 170.
    ASSERT_EQ(f.importer.ImportBytes(GpxRun(tempoDay, 42, "running", 0, 230, 162), "tempo.gpx")
                  .kind,
              ImportResult::Kind::Imported);
    const std::vector<LogEntry> entries = f.log.AllEntries();
    ASSERT_EQ(entries.size(), 2u);
    for (const LogEntry& entry : entries)
    {
        SCOPED_TRACE(entry.source);
        // The effort follows the pulse relative to the threshold: 140 to 149 is 82 to 88 percent
        // of 170 and gives 4, 162 to 171 is 95 to 101 percent and gives 7.
        EXPECT_EQ(entry.effort, entry.source == "easy.gpx" ? 4 : 7);
    }
    // The proposal of a threshold from the runs finds the tempo.
    const std::optional<ThresholdFromRun> threshold =
        ThresholdFromRuns(entries, tempoDay + wxDateSpan::Day());
    ASSERT_TRUE(threshold);
    EXPECT_EQ(threshold->run.source, "tempo.gpx");
}

TEST(RunImport, ARunFarShorterThanPlannedIsPartlyDone)
{
    const struct
    {
        const char* label;
        double share;
        LogStatus status;
        const char* said;
    } cases[] = {
        {"half the planned time", 0.5, LogStatus::Partly, " partly done"},
        {"three quarters of it", 0.75, LogStatus::Done, " done"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A fresh log for each case; in a shared one the second run would meet the entry the first
        // had left on the same day.
        Fixture f;
        const wxDateTime day = f.DayWith(1);
        const Training& training = *f.plan->GetTrainingsOn(day)[0];
        // Planned with the guide the importer uses, so the test and the import start from the same
        // planned time.
        const LogEntry planned =
            PlannedRun(*f.plan, *f.plan->WeekOf(training), training, Fixture::Guide(), Km);
        // Rounded down to whole minutes: a plan of 50 minutes gives 25 for the half and 37 for
        // three quarters, which is 74 percent. The limit between partly and done lies between the
        // two shares.
        const int minutes = static_cast<int>(c.share * planned.durationSeconds / 60);
        const ImportResult result = f.importer.ImportBytes(GpxRun(day, minutes), "short.gpx");
        ASSERT_EQ(result.kind, ImportResult::Kind::Imported) << result.detail;
        // The date stands directly before the status in the text searched for, so a run that is
        // partly done can't pass as done merely because both end in the same word.
        EXPECT_TRUE(result.detail.EndsWith(day.FormatISODate() + c.said)) << result.detail;
        const std::vector<LogEntry> entries = f.log.AllEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].status, c.status);
        // Even a run cut short belongs to its training and is not an extra one.
        EXPECT_EQ(entries[0].plannedUid, f.UidOf(training));
    }
}
