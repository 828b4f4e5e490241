// The zones a runner had before: kept per change, looked up by day, stored as text.
#include "model/Pace.h"
#include "model/ZoneHistory.h"
#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "user/SettingsFile.h"

#include "TypicalPaces.h"
#include "WxPrint.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

namespace
{
// Checks the record of a runner's earlier zones, first through free functions, then through
// RunnerData. RememberZones adds a period when zones change, ZonesOn picks the period that held on
// a given day, and ZoneHistoryText and ZoneHistoryFromText carry the history to text and back. The
// guides compared come from Guide, in paces per km, and InMiles, which converts them. The last
// test takes the same path as the program: settings applied, saved to a config, and loaded into a
// fresh RunnerData.
const wxDateTime Monday(14, wxDateTime::Dec, 2026);

// Two guides from here differ in nothing but the pulse and the fast end of zone 3, so a test can
// change one value at a time.
ZoneGuide Guide(int pulse, int zone3MinSeconds = 300)
{
    ZoneGuide guide;
    // Assigns the pace part of the guide alone. It overwrites all the paces, so the changes to
    // zones 0 and 3 have to come after it.
    static_cast<ZonePaces&>(guide) = TypicalPacesPerKm();
    // The written text begins with zone 1 (its third pair is zone 3's 300-315), so zone 0 is left
    // without paces here.
    guide.minPaces[0] = guide.maxPaces[0] = wxTimeSpan();
    guide.pulse = pulse;
    guide.minPaces[3] = wxTimeSpan::Seconds(zone3MinSeconds);
    return guide;
}

// Works on its own copy, so the caller's guide stays per km. A pace of 300 s per km becomes about
// 483 s per mile.
ZoneGuide InMiles(ZoneGuide guide)
{
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        guide.minPaces[zone] = ConvertPaceUnit(guide.minPaces[zone], Km, Miles);
        guide.maxPaces[zone] = ConvertPaceUnit(guide.maxPaces[zone], Km, Miles);
    }
    return guide;
}
} // namespace

// Runs a list of changes through one history per case and compares the periods left. The day of
// the change is the last argument of RememberZones; the period passed in has an empty date, and
// the one kept gets that day.
TEST(ZoneHistory, AChangeKeepsTheZonesOfTheDaysBeforeIt)
{
    struct Change
    {
        ZoneGuide before;
        ZoneGuide now;
        int dayOffset;
    };
    struct Case
    {
        const char* what;
        // Applied in order to the same history, so the zones before a change are those the
        // previous change ended with.
        std::vector<Change> changes;
        /// Pulses and days (offsets from Monday) of the periods kept.
        std::vector<std::pair<int, int>> kept;
    };
    // For the change taken back: 170 to 172 keeps a period with 170, then 172 to 170 on the same
    // day brings back the kept zones, and the period goes again. An empty ZoneGuide as the zones
    // before leaves nothing worth keeping.
    const Case cases[] = {
        {"nothing changed", {{Guide(170), Guide(170), 0}}, {}},
        {"a new pulse", {{Guide(170), Guide(174), 0}}, {{170, 0}}},
        {"a pace", {{Guide(170), Guide(170, 295), 0}}, {{170, 0}}},
        {"two changes on a day keep the first zones",
         {{Guide(170), Guide(172), 0}, {Guide(172), Guide(175), 0}},
         {{170, 0}}},
        {"a change taken back on its day", {{Guide(170), Guide(172), 0}, {Guide(172), Guide(170), 0}}, {}},
        {"changes on two days", {{Guide(170), Guide(172), 0}, {Guide(172), Guide(175), 9}},
         {{170, 0}, {172, 9}}},
        {"a first pulse, nothing known before", {{ZoneGuide(), Guide(170), 0}}, {}},
        // A clock set back: the change joins the latest day's.
        {"a day before the latest change", {{Guide(170), Guide(172), 5}, {Guide(172), Guide(175), 2}},
         {{170, 5}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZoneHistory history;
        for (const Change& change : c.changes)
            RememberZones(history, {wxDateTime(), Km, change.before}, change.now, Km,
                          Monday + wxDateSpan::Days(change.dayOffset));
        // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
        // count.
        ASSERT_EQ(history.size(), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i)
        {
            EXPECT_EQ(history[i].guide.pulse, c.kept[i].first);
            // The date kept is the first day of the new zones, not the last day of the old ones.
            EXPECT_EQ(history[i].replacedOn, Monday + wxDateSpan::Days(c.kept[i].second));
        }
    }

    // Switching the unit converts the paces: the same speeds are no change.
    ZoneHistory history;
    // The two sides come in different units, so the comparison has to convert and allow for the
    // rounding of a pace to the second.
    RememberZones(history, {wxDateTime(), Km, Guide(170)}, InMiles(Guide(170)), Miles, Monday);
    EXPECT_TRUE(history.empty());

    // A long life of changes keeps the latest.
    for (int day = 0; day < 70; ++day)
        RememberZones(history, {wxDateTime(), Km, Guide(150 + day)}, Guide(151 + day), Km,
                      Monday + wxDateSpan::Days(day));
    ASSERT_EQ(history.size(), MostZonePeriods);
    // Day 69 is the last change and replaces pulse 150 + 69 = 219, so it is the oldest periods
    // that make room.
    EXPECT_EQ(history.back().guide.pulse, 219);

    // Values from damaged settings are not kept (a pulse beyond any heart's, a day per km),
    // so what is kept reads back.
    ZoneGuide damaged = Guide(400);
    // Thirty hours for a km, next to a pulse of 400: two values out of range in a guide whose
    // other paces are usable.
    damaged.maxPaces[2] = wxTimeSpan::Hours(30);
    ZoneHistory kept;
    RememberZones(kept, {wxDateTime(), Km, damaged}, Guide(170), Km, Monday);
    ASSERT_EQ(kept.size(), 1u);
    // The bad values become "unknown" (0 and a null pace) while the period itself stays, as its
    // other paces still count.
    EXPECT_EQ(kept[0].guide.pulse, 0);
    EXPECT_TRUE(kept[0].guide.maxPaces[2].IsNull());
    EXPECT_EQ(ZoneHistoryFromText(ZoneHistoryText(kept)).size(), 1u);
}

// A period holds up to, but not including, the day it was replaced; from the last such day on the
// current zones apply.
TEST(ZoneHistory, ADayHasTheZonesOfThePeriodHoldingIt)
{
    // Oldest first. Pulse 160 covers the days before Monday, 165 the ten days from Monday to
    // offset 9, and the current 170 what follows.
    const ZoneHistory history = {{Monday, Km, Guide(160)},
                                 {Monday + wxDateSpan::Days(10), Miles, InMiles(Guide(165, 290))}};
    const ZoneGuide now = Guide(170);
    struct Case
    {
        int dayOffset;
        int pulse;
        int zone3Seconds;
    };
    for (const Case& c : {Case{-30, 160, 300}, Case{-1, 160, 300}, Case{0, 165, 290},
                          Case{9, 165, 290}, Case{10, 170, 300}, Case{400, 170, 300}})
    {
        SCOPED_TRACE(c.dayOffset);
        // The answer comes in the unit asked for: 290 s per km was stored as about 467 s per mile
        // and is converted back here.
        const ZoneGuide zones = ZonesOn(history, now, Km, Monday + wxDateSpan::Days(c.dayOffset));
        EXPECT_EQ(zones.pulse, c.pulse);
        // The period kept in miles reads back per km within the second a conversion rounds.
        EXPECT_NEAR(zones.minPaces[3].GetSeconds().ToLong(), c.zone3Seconds, 1);
    }
    // Asked in miles, a period kept in miles is exactly what was entered.
    EXPECT_EQ(ZonesOn(history, now, Miles, Monday + wxDateSpan::Days(3)).minPaces,
              InMiles(Guide(165, 290)).minPaces);
}

TEST(ZoneHistory, ReadsBackWhatItWroteAndLeavesOutWhatItCannotPlace)
{
    // The second period has no pulse and is in miles, so a pulse of 0 and both units make the
    // round trip.
    const ZoneHistory history = {{Monday, Km, Guide(160)},
                                 {Monday + wxDateSpan::Days(10), Miles, InMiles(Guide(0, 290))}};
    const wxString text = ZoneHistoryText(history);
    // Day, unit and pulse, then zones 1 to 5 as the fast and slow pace in seconds per unit; a
    // semicolon ends the period.
    EXPECT_EQ(text.BeforeFirst(';'), "2026-12-14 km 160 400-420 350-380 300-315 280-290 255-270");
    const ZoneHistory read = ZoneHistoryFromText(text);
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < read.size(); ++i)
    {
        EXPECT_EQ(read[i].replacedOn, history[i].replacedOn);
        EXPECT_EQ(read[i].unit, history[i].unit);
        EXPECT_TRUE(SameZones(read[i].guide, read[i].unit, history[i].guide, history[i].unit));
    }

    // Stands in front of each damaged text, to show that a bad period does not take its neighbour
    // with it.
    const wxString good = "2026-12-14 km 160 400-420 350-380 300-315 280-290 255-270";
    for (const char* damaged :
         {"", ";;", "2026-12-14 km 160", "2026-13-14 km 160 0-0 0-0 0-0 0-0 0-0",
          "2026-12-14 yd 160 0-0 0-0 0-0 0-0 0-0", "2026-12-14 km -5 0-0 0-0 0-0 0-0 0-0",
          "2026-12-14 km 160 0-0 0-0 x-0 0-0 0-0", "2026-12-14 km 160 0-0 0-0 0--1 0-0 0-0",
          "2026-12-14 km 160 0-0 0-0 0-99999999 0-0 0-0",
          "2026-12-14 km 160 0-0 0-0 0-0 0-0 0-0 0-0"})
    {
        SCOPED_TRACE(damaged);
        // With an empty text the input merely ends in a semicolon; empty parts add no period.
        const ZoneHistory kept = ZoneHistoryFromText(good + ";" + damaged);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].guide.pulse, 160);
    }
    // A period out of day order cannot be placed.
    EXPECT_EQ(ZoneHistoryFromText(good + ";2026-12-01 km 150 0-0 0-0 0-0 0-0 0-0").size(), 1u);

    // Settings with a hundred thousand periods keep the latest ones, the last of them the newest.
    wxString many;
    wxDateTime day(1, wxDateTime::Jan, 2000);
    for (int i = 0; i < 100000; ++i, day += wxDateSpan::Day())
        many << day.FormatISODate() << " km 160 400-420 350-380 300-315 280-290 255-270;";
    const ZoneHistory latest = ZoneHistoryFromText(many);
    ASSERT_EQ(latest.size(), MostZonePeriods);
    // The loop moves the day on once more after writing the last period, hence one day back.
    EXPECT_TRUE(latest.back().replacedOn.IsSameDate(day - wxDateSpan::Day()));
}

// Three RunnerData objects share one config in memory, each load standing for a restart of the
// program.
TEST(RunnerData, ZonesChangedTodayHoldFromTodayAndSurviveARestart)
{
    wxStringInputStream noFile(wxString{});
    wxFileConfig config(noFile);
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    data.SelectUser("Anna");
    RaceSettings settings = owner.StoredRaceSettings();
    settings.pulse = 170;
    owner.ApplyRaceSettings(settings);
    // A new runner's first zones replace only the program's own.
    EXPECT_TRUE(data.GetUser().zoneHistory.empty());
    {
        SettingsFile file(config);
        data.Save(file);
    }
    // An empty history leaves no entry behind in the settings.
    EXPECT_FALSE(config.HasEntry("Anna/ZoneHistory"));

    RunnerData again;
    RunnerLog againLog(again);
    RunnerPlan againOwner(again, againLog);
    again.Load(SettingsFile(config));
    // Read from the loaded runner, so applying them unchanged must not open a period.
    settings = againOwner.StoredRaceSettings();
    againOwner.ApplyRaceSettings(settings);
    EXPECT_TRUE(again.GetUser().zoneHistory.empty()) << "the same settings again";
    settings.pulse = 174;
    againOwner.ApplyRaceSettings(settings);
    // The second change of the same day. The period opened by the new pulse stays as it was, with
    // pulse 170 and no pace for zone 3.
    again.SetPace(3, true, wxTimeSpan::Seconds(295));
    const wxDateTime today = wxDateTime::Today();
    const wxDateTime yesterday = today - wxDateSpan::Day();
    ASSERT_EQ(again.GetUser().zoneHistory.size(), 1u);
    EXPECT_EQ(again.GetZoneGuide(yesterday).pulse, 170);
    // The pace entered today must not reach back to yesterday, which had none.
    EXPECT_TRUE(again.GetZoneGuide(yesterday).minPaces[3].IsNull());
    EXPECT_EQ(again.GetZoneGuide(today).pulse, 174);
    EXPECT_EQ(again.GetZoneGuide().minPaces[3], wxTimeSpan::Seconds(295));

    // In miles the days before keep the same speeds.
    settings.unit = Miles;
    againOwner.ApplyRaceSettings(settings);
    // A change of unit converts the paces but is no change of zones, so there is still one period.
    ASSERT_EQ(again.GetUser().zoneHistory.size(), 1u);
    EXPECT_EQ(again.GetZoneGuide(yesterday).pulse, 170);
    {
        SettingsFile file(config);
        again.Save(file);
    }
    EXPECT_TRUE(config.HasEntry("Anna/ZoneHistory"));
    RunnerData third;
    third.Load(SettingsFile(config));
    EXPECT_EQ(third.GetZoneGuide(yesterday).pulse, 170);
    EXPECT_EQ(third.GetZoneGuide(today).pulse, 174);
    // Another runner has a history of their own.
    third.SelectUser("Bob");
    // Selecting another runner must not carry Anna's periods along.
    EXPECT_TRUE(third.GetUser().zoneHistory.empty());
}
