/*
 * Builds training plans for chosen distances, levels, race days and weekday orders, and compares
 * their weeks, dates, texts and counts with expected values. Most tests take a plan from the
 * MakePlan fixtures, often beside a Sunday-race or unmoved plan that serves as the reference, and
 * walk both in step. Trainings appear as type numbers, with 0 for a rest day. Tests of bad input
 * read messages from the shared LogRecorder, so they clear it before the step whose messages they
 * count. The last tests turn to local date fields and to runners whose race is nearer than the
 * plan is long.
 */
#include "model/CalendarExport.h"
#include "model/LateStart.h"
#include "model/LocalFields.h"
#include "model/Plan.h"
#include "model/TrainingType.h"

#include "LogRecorder.h"
#include "PlanFixtures.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace
{
wxDateTime Date(int day, wxDateTime::Month month, int year)
{
    // The time of day defaults to midnight. The exact comparisons with training dates below depend
    // on that, because == on wxDateTime compares instants and not calendar days.
    return wxDateTime(day, month, year);
}

// The trainings of each calendar day of a week, as "type/level" texts.
std::vector<wxString> DayTexts(const Week& week)
{
    std::vector<wxString> days;
    // Starts invalid, so the first training opens a day without being compared. Only neighbours
    // are compared, so the trainings must stand in date order; a day met again later would get a
    // second entry.
    wxDateTime last;
    for (const Training& training : week.trainings)
    {
        const wxString text = wxString::Format("%d/%d", training.type, training.level);
        if (last.IsValid() && training.date.IsSameDate(last))
            days.back() += " " + text;
        else
            days.push_back(text);
        last = training.date;
    }
    return days;
}
} // namespace

TEST(Plan, RaceOnASundayEndsThePlan)
{
    const auto plan = MakePlan(Km5, Medium);
    // Nine weeks are 63 days counting both ends, so the first day lies 62 days before the race:
    // 2025-03-31, a Monday, for the race on 2025-06-01.
    EXPECT_EQ(plan->startDate, SundayRace() - wxDateSpan::Days(62));
    EXPECT_EQ(plan->startDate.GetWeekDay(), wxDateTime::Mon);
    EXPECT_EQ(plan->weeks.back().trainings.back().date, SundayRace());
}

TEST(Plan, TheRaceStandsOnItsDayAndItsWeekKeepsItsDistanceToIt)
{
    const auto sunday = MakePlan(Km10, Medium);
    // All three plans start on 2025-03-10, but the race week changes length. Counted back from
    // Wednesday 4 June, its seven days begin on Thursday 29 May, so three rest days fill it from
    // Monday the 26th. For Monday 2 June they begin on Tuesday the 27th, which needs one. For
    // Saturday 31 May they begin on Sunday the 25th, a day taken from the week before, so no rest
    // day is added.
    const struct
    {
        const char* label;
        wxDateTime race;
        const char* summary;
        size_t leadRestDays;
    } cases[] = {
        {"Saturday", Date(31, wxDateTime::May, 2025),
         "Plan for 10 km, Medium level. Dates 2025-03-10 to 2025-05-31 (12 weeks)", 0},
        {"Wednesday", Date(4, wxDateTime::Jun, 2025),
         "Plan for 10 km, Medium level. Dates 2025-03-10 to 2025-06-04 (12 weeks)", 3},
        {"Monday", Date(2, wxDateTime::Jun, 2025),
         "Plan for 10 km, Medium level. Dates 2025-03-10 to 2025-06-02 (12 weeks)", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto plan = MakePlan(Km10, Medium, c.race);
        ASSERT_EQ(plan->weeks.size(), 12u);
        const Week& last = plan->weeks.back();
        EXPECT_EQ(last.trainings.back().date, c.race);
        EXPECT_EQ(last.trainings.back().type, 16) << "the race";
        // Each entry of the race week as many days before the race as in a Sunday race's; a
        // race early in the week has the week begin on its Monday with rest days.
        const Week& sundayLast = sunday->weeks.back();
        // The sizes are unsigned, so a shorter race week would make the subtraction below wrap to
        // a huge number; the test has to stop here instead.
        ASSERT_GE(last.trainings.size(), sundayLast.trainings.size());
        const size_t lead = last.trainings.size() - sundayLast.trainings.size();
        EXPECT_EQ(lead, c.leadRestDays);
        for (size_t i = 0; i < lead; ++i)
            EXPECT_EQ(last.trainings[i].type, 0);
        if (lead > 0)
            EXPECT_EQ(last.trainings.front().date.GetWeekDay(), wxDateTime::Mon);
        // Skipping the lead rest days lines the two race weeks up entry by entry, so entry i must
        // have the same type and the same distance to its own race day.
        for (size_t i = 0; i < sundayLast.trainings.size(); ++i)
        {
            EXPECT_EQ(last.trainings[lead + i].type, sundayLast.trainings[i].type);
            EXPECT_EQ((c.race - last.trainings[lead + i].date).GetDays(),
                      (SundayRace() - sundayLast.trainings[i].date).GetDays());
        }
        // From the first day to the race every day holds its trainings once: the weeks
        // before give way where the race week begins early, and nothing follows the race.
        wxDateTime expected = plan->startDate;
        // One expected date is carried across all weeks, so a gap or an overlap between two weeks
        // shows up just as one inside a week does.
        for (const Week& week : plan->weeks)
            for (size_t i = 0; i < week.trainings.size(); ++i)
            {
                // Two trainings on one day share a date. Only the first of them may advance the
                // expected day, or the next entry would look a day behind.
                const bool secondOfDay =
                    i > 0 && week.trainings[i].date == week.trainings[i - 1].date;
                if (!secondOfDay)
                {
                    ASSERT_EQ(week.trainings[i].date.FormatISODate(), expected.FormatISODate());
                    expected += wxDateSpan::Day();
                }
            }
        // The walk leaves the expected date one past the last day seen, so this proves that the
        // plan reaches the race day and stops there.
        EXPECT_EQ(expected, c.race + wxDateSpan::Day());
        EXPECT_EQ(plan->GetSummary(), c.summary);
    }
}

TEST(Plan, ARaceBeforeSundayKeepsTheWeekBeforesTrainings)
{
    // Trainings as "type/level" texts, rests left out: what the week asks of the runner.
    const auto asked = [](const std::vector<Training>& trainings)
    {
        std::vector<wxString> texts;
        for (const Training& training : trainings)
            if (training.type != 0)
                texts.push_back(wxString::Format("%d/%d", training.type, training.level));
        // Moving a training changes its place in the week, so the texts are sorted to compare what
        // is asked regardless of order. Repeated trainings still count separately.
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    for (RaceDistance distance : {Km5, Km10, HalfMarathon, Marathon})
        for (Level level : {Low, Medium, High})
        {
            const auto sunday = MakePlan(distance, level);
            // Index -2 from the end is the week before the race week, so the plan must have at
            // least two weeks.
            const std::vector<Training>& sundayBefore = sunday->weeks.end()[-2].trainings;
            // Race days run from Sunday back to Monday. One, two or three days early, the seven
            // days up to the race begin on a Sunday, Saturday or Friday and take that many days
            // from the week before. From four days early on, the race week begins a whole week
            // sooner and is filled up from its Monday.
            for (int daysEarly = 0; daysEarly < 7; ++daysEarly)
            {
                const wxDateTime race = SundayRace() - wxDateSpan::Days(daysEarly);
                SCOPED_TRACE(testing::Message() << DistanceNames()[distance] << " "
                                                << LevelNames()[level] << " "
                                                << race.FormatISODate());
                const auto plan = MakePlan(distance, level, race);
                ASSERT_GE(plan->weeks.size(), 2u);
                const std::vector<Training>& before = plan->weeks.end()[-2].trainings;
                // The first entry may be a lead rest day, so this is where the race week really
                // begins and where the week before must have ended.
                const wxDateTime raceWeekStart = plan->weeks.back().trainings.front().date;
                // What moved or stayed out together is what the Sunday race's week asks.
                std::vector<Training> all = before;
                // Kept and left-out trainings are joined before comparing, so a training that
                // vanished without being listed in notKept fails, and so does one that is both
                // kept and listed.
                all.insert(all.end(), plan->notKept.begin(), plan->notKept.end());
                EXPECT_EQ(asked(all), asked(sundayBefore));
                // No move makes a day of two: only the text's own doubles stay.
                const auto doubles = [](const std::vector<Training>& trainings)
                {
                    std::map<wxString, int> perDay;
                    for (const Training& training : trainings)
                        if (training.type != 0)
                            ++perDay[training.date.FormatISODate()];
                    return std::count_if(perDay.begin(), perDay.end(),
                                         [](const auto& day) { return day.second > 1; });
                };
                // Fewer doubles than in the Sunday plan are fine, since one training of a pair may
                // itself be moved or left out. More would mean that a move landed on an occupied
                // day.
                EXPECT_LE(doubles(before), doubles(sundayBefore));
                for (const Training& training : before)
                    EXPECT_LT(training.date, raceWeekStart);
                // Only what found no rest day stays out, and that is said.
                const int restDays = static_cast<int>(std::count_if(
                    before.begin(), before.end(),
                    [](const Training& training) { return training.type == 0; }));
                if (!plan->notKept.empty())
                {
                    // A rest day still free here would have had room for one of the trainings left
                    // out.
                    EXPECT_EQ(restDays, 0);
                    EXPECT_FALSE(plan->GetNotKeptText().empty());
                }
                else
                    EXPECT_TRUE(plan->GetNotKeptText().empty());
                // Sunday to Wednesday leave the week before its whole seven days.
                if (daysEarly == 0 || daysEarly >= 4)
                    EXPECT_TRUE(plan->notKept.empty());
            }
        }
}

TEST(Plan, ASaturdayRaceMovesTheLongRunADayEarlier)
{
    // Fixture: Saturday rest, Sunday long run in the week before the race.
    const wxString text = wxS("1,B,FR,1,FR,1,FR,1,FR,1,FR,1,,,LR,5,"
                              "2,T,FR,1,,,FR,1,,,,,,,KM5,1,");
    // The race is on Saturday 2025-05-31, so the race week begins on Sunday the 25th, the long
    // run's own day. The run falls back to the rest day on Saturday the 24th, leaving six entries
    // from Monday the 19th.
    Plan plan(Km5, Low, SundayRace() - wxDateSpan::Day(), IdentityWeekDayOrder());
    plan.GenerateFrom(text, Km);
    ASSERT_EQ(plan.weeks.size(), 2u);
    const std::vector<Training>& before = plan.weeks[0].trainings;
    ASSERT_EQ(before.size(), 6u) << "Monday to Saturday";
    EXPECT_EQ(before.back().type, 3) << "the long run";
    EXPECT_EQ(before.back().level, 5);
    EXPECT_EQ(before.back().date.GetWeekDay(), wxDateTime::Sat);
    EXPECT_TRUE(plan.notKept.empty());
}

TEST(Plan, WeekDayOrderMovesEveryWeekButTheRaceWeek)
{
    // Each value is the text's day shown at that calendar position, with Monday as 0. The first
    // order swaps Monday and Tuesday; the second shows Sunday's entry on Monday and every other
    // entry a day later.
    const WeekDayOrder orders[] = {{1, 0, 2, 3, 4, 5, 6}, {6, 0, 1, 2, 3, 4, 5}};
    for (Level level : {Medium, High})
        for (const WeekDayOrder& order : orders)
        {
            SCOPED_TRACE(testing::Message() << LevelNames()[level] << " " << order[0]);
            const auto plain = MakePlan(HalfMarathon, level);
            const auto moved = MakePlan(HalfMarathon, level, SundayRace(), order);
            ASSERT_EQ(moved->weeks.size(), plain->weeks.size());
            for (size_t w = 0; w < plain->weeks.size(); ++w)
            {
                SCOPED_TRACE(testing::Message() << "week " << w + 1);
                const std::vector<wxString> entries = DayTexts(plain->weeks[w]);
                const std::vector<wxString> days = DayTexts(moved->weeks[w]);
                // Days with two trainings were folded into one text, so seven is the right count
                // even at the higher levels, and the indexing below stays in range.
                ASSERT_EQ(days.size(), 7u);
                const bool finalWeek = w + 1 == plain->weeks.size();
                // With {6, 0, 1, 2, 3, 4, 5}, day 0 must show entry 6 and day 1 entry 0. The final
                // week is read straight through, which keeps the race on its own day.
                for (int d = 0; d < 7; ++d)
                    EXPECT_EQ(days[d], entries[finalWeek ? d : order[d]]) << "day " << d;
                EXPECT_EQ(moved->weeks[w].trainings.front().date,
                          plain->weeks[w].trainings.front().date);
            }
        }
}

TEST(Plan, DamagedWeekDayOrderBecomesIdentity)
{
    // An order must hold each of 0 to 6 exactly once. These break that with a value too large,
    // with repeats, and with a negative value in place of 0.
    const WeekDayOrder damaged[] = {
        {9, 9, 9, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {6, 5, 4, 3, 2, 1, -1}};
    for (const WeekDayOrder& order : damaged)
    {
        Plan plan(Km5, Low, SundayRace(), order);
        EXPECT_EQ(plan.weekDayOrder, IdentityWeekDayOrder());
    }
    EXPECT_TRUE(IsWeekDayOrder({6, 5, 4, 3, 2, 1, 0}));
    // The inverse answers on which calendar day an entry is shown: entry 6 stands at position 0,
    // so the result holds 0 at index 6, and entry 0 stands at position 1, so it begins with 1.
    EXPECT_EQ(InverseWeekDayOrder({6, 0, 1, 2, 3, 4, 5}), (WeekDayOrder{1, 2, 3, 4, 5, 6, 0}));
}

TEST(Plan, TrainingsOnADay)
{
    const auto plan = MakePlan(Km5, High);
    const wxDateTime tuesday = plan->startDate + wxDateSpan::Day();
    const auto both = plan->GetTrainingsOn(tuesday);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->type, 9);
    EXPECT_EQ(both[0]->level, 5);
    EXPECT_EQ(both[1]->type, 2);
    EXPECT_EQ(both[1]->level, 4);
    EXPECT_EQ(plan->GetTrainingsOn(plan->startDate).size(), 1u);
    EXPECT_TRUE(plan->GetTrainingsOn(plan->startDate - wxDateSpan::Day()).empty());
    EXPECT_TRUE(plan->GetTrainingsOn(SundayRace() + wxDateSpan::Day()).empty());
    // An invalid date gives an empty list, just like a day outside the plan.
    EXPECT_TRUE(plan->GetTrainingsOn(wxDateTime()).empty());
    // Any time of the day finds the day.
    EXPECT_EQ(plan->GetTrainingsOn(tuesday + wxTimeSpan::Hours(15)).size(), 2u);
}

TEST(Plan, CountByWeekDay)
{
    struct Row
    {
        Level level;
        int extra;
    };
    // Rest days are counted too, so nine weeks give 7 * 9 = 63 entries at the low level. The high
    // level has 19 second trainings on top, which makes 82.
    for (const Row& row : {Row{Low, 0}, Row{High, 19}})
    {
        SCOPED_TRACE(LevelNames()[row.level]);
        const auto plan = MakePlan(Km5, row.level, SundayRace(), {6, 0, 1, 2, 3, 4, 5});
        const Plan::WeekDayCounts counts = plan->CountByWeekDay();
        int sum = 0;
        for (const auto& dayRow : counts)
            sum = std::accumulate(dayRow.begin(), dayRow.end(), sum);
        EXPECT_EQ(sum, 7 * 9 + row.extra);
    }
    // Rows are the entries shown at each calendar day: the Sunday long runs moved to Monday
    // stay in row 6, shown at Monday; the race week keeps its text order, so the race on
    // Sunday is counted in row 5, the entry shown at Sunday.
    const auto low = MakePlan(Km5, Low, SundayRace(), {6, 0, 1, 2, 3, 4, 5});
    const Plan::WeekDayCounts counts = low->CountByWeekDay();
    // Eight of the nine weeks come before the race week, and each has one long run, of type 3 or
    // 8.
    EXPECT_EQ(counts[6][3] + counts[6][8], 8);
    EXPECT_EQ(counts[6][17], 0);
    EXPECT_EQ(counts[5][17], 1);

    // Across both daylight-saving changes (run under a zone that has them) each training
    // is counted at its calendar weekday.
    for (const wxDateTime& race : {SundayRace(), wxDateTime(7, wxDateTime::Dec, 2025)})
    {
        SCOPED_TRACE(race.FormatISODate());
        // The plan spans 18 weeks, so the June race reaches back to January and the December race
        // to August. Each crosses one clock change in zones with European summer time.
        const auto marathon = MakePlan(Marathon, High, race, {2, 3, 4, 5, 6, 0, 1});
        Plan::WeekDayCounts byCalendar{};
        // wxDateTime numbers Sunday as 0; adding 6 modulo 7 makes Monday 0 and Sunday 6. The
        // plan's order then turns that calendar day into its row, for the race week as well.
        for (const Week& week : marathon->weeks)
            for (const Training& training : week.trainings)
                ++byCalendar[marathon->weekDayOrder[(training.date.GetWeekDay() + 6) % 7]]
                            [training.type];
        EXPECT_EQ(marathon->CountByWeekDay(), byCalendar);
    }
}

TEST(Plan, CreateTraining)
{
    struct Row
    {
        const char* abbreviation;
        const char* level;
        int type;
        int expectedLevel;
        bool logsError;
    };
    // An empty abbreviation is a rest day and an empty level is 1, both without a message.
    // Abbreviations must match exactly, so lower case or a leading space gives a rest day and an
    // error. A level may have a leading space; "3a" still yields 3 but is reported, "x" falls back
    // to 1, and a huge number is cut to 1000 silently.
    const Row rows[] = {
        {"RR", "3", 1, 3, false},
        {"", "", 0, 1, false},
        {"KM5", "1", 17, 1, false},
        {"M", "", 15, 1, false},
        {"FR", " 4", 2, 4, false},
        {"XYZ", "2", 0, 2, true},
        {"rr", "1", 0, 1, true},
        {" RR", "1", 0, 1, true},
        {"FR", "3a", 2, 3, true},
        {"FR", "x", 2, 1, true},
        {"FR", "99999999999999", 2, 1000, false},
    };
    const wxDateTime day = SundayRace();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.abbreviation << "," << row.level);
        // Messages pile up in the shared recorder, so without this a bad row would make the good
        // rows after it appear to log errors.
        LogRecorder::Get().Clear();
        const Training training = Plan::CreateTraining(row.abbreviation, row.level, day);
        EXPECT_EQ(training.type, row.type);
        EXPECT_EQ(training.level, row.expectedLevel);
        EXPECT_EQ(training.date, day);
        EXPECT_EQ(!LogRecorder::Get().Errors().empty(), row.logsError);
    }
    LogRecorder::Get().Clear();
    Plan::CreateTraining("XYZ", "", day);
    Plan::CreateTraining("FR", "q", day);
    // Each message quotes the text that failed. The empty level passed with XYZ adds none, so
    // there are two messages and not three.
    EXPECT_EQ(LogRecorder::Get().Errors(),
              (std::vector<wxString>{"Unparsed training: XYZ", "Unparsed intensity: q"}));
}

TEST(Plan, WeekPhaseAndTexts)
{
    struct Row
    {
        const char* text;
        Phase phase;
        bool read;
    };
    const Row rows[] = {{"B", Base, true}, {"Peak", Peak, true}, {"T", Taper, true},
                        {"", Peak, false}, {"x", Peak, false},   {"b", Peak, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        LogRecorder::Get().Clear();
        Week week;
        // Preset so that a text that cannot be read shows that it leaves the phase as it was.
        week.phase = Peak;
        EXPECT_EQ(week.SetPhase(row.text), row.read);
        EXPECT_EQ(week.phase, row.phase);
        EXPECT_EQ(LogRecorder::Get().Errors().size(), row.read ? 0u : 1u);
    }
    Week week;
    week.number = 3;
    week.SetPhase("P");
    EXPECT_EQ(week.GetTitle(), "Week 3");
    EXPECT_EQ(week.GetPhaseText(), "Peak phase");
    // The only message left comes from the table's last row, "b": the recorder was cleared before
    // that row, and reading "P" since then logged nothing.
    EXPECT_EQ(LogRecorder::Get().Errors(), std::vector<wxString>{"Could not parse week phase: b"});
}

TEST(Plan, ShortAndDamagedTexts)
{
    // A text that stops mid-week fills the rest of it with rest days and ends there.
    const auto shortPlan = MakePlanFrom("1,B,FR,2,RR");
    ASSERT_EQ(shortPlan->weeks.size(), 1u);
    const auto& days = shortPlan->weeks[0].trainings;
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0].type, 2);
    EXPECT_EQ(days[1].type, 1);
    // The text ends after RR, so its level is missing and becomes 1.
    EXPECT_EQ(days[1].level, 1);
    for (int d = 2; d < 7; ++d)
        EXPECT_EQ(days[d].type, 0);

    LogRecorder::Get().Clear();
    const auto damaged = MakePlanFrom("1,Q,ZZ,1,,,,,,,,,,,,,2,P,,,,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(damaged->weeks.size(), 2u);
    EXPECT_EQ(damaged->weeks[0].phase, Base);
    EXPECT_EQ(damaged->weeks[0].trainings[0].type, 0);
    // One message is for the phase Q and one for the training ZZ. The empty fields are plain rest
    // days and log nothing, and the commas trailing the second week open no third one.
    EXPECT_EQ(LogRecorder::Get().Errors().size(), 2u);

    EXPECT_TRUE(MakePlanFrom("")->weeks.empty());
    // The tokenizer returns the first empty field even when only commas follow.
    LogRecorder::Get().Clear();
    const auto commas = MakePlanFrom(",,,,");
    ASSERT_EQ(commas->weeks.size(), 1u);
    EXPECT_EQ(commas->weeks[0].trainings.size(), 7u);
    // Only the empty phase is reported; the missing trainings become seven silent rest days.
    EXPECT_EQ(LogRecorder::Get().Errors(), std::vector<wxString>{"Could not parse week phase: "});
}

TEST(Plan, OutOfTableChoicesBuildNothing)
{
    // The values are cast past the ends of the enums. The plan stays empty, and the summary prints
    // the bare number where a name would stand.
    const auto distance = MakePlan(static_cast<RaceDistance>(7), Low);
    EXPECT_TRUE(distance->weeks.empty());
    EXPECT_EQ(PlanCsvLines(*distance, distance->unit).size(), 1u);
    EXPECT_TRUE(distance->GetSummary().StartsWith("Plan for 7, Low level."));
    const auto level = MakePlan(Km5, static_cast<Level>(-1));
    EXPECT_TRUE(level->weeks.empty());
    EXPECT_TRUE(level->GetSummary().StartsWith("Plan for 5 km, -1 level."));
    const auto noDate = MakePlan(Km5, Low, wxDateTime());
    EXPECT_TRUE(noDate->weeks.empty());
    // Both dates are empty texts here, which is why two spaces follow "Dates" and two follow "to".
    EXPECT_EQ(noDate->GetSummary(), "Plan for 5 km, Low level. Dates  to  (0 weeks)");
}

TEST(Plan, LocalFieldsAsTheToolkitGivesThem)
{
    // Around the spring and autumn changes of the zone the test runs in, before 1970 and
    // after 2038 (where the toolkit does not ask the C library), and a plain day.
    const wxDateTime instants[] = {
        wxDateTime(28, wxDateTime::Mar, 2027, 0, 59), wxDateTime(28, wxDateTime::Mar, 2027, 3, 1),
        wxDateTime(31, wxDateTime::Oct, 2027, 2, 30), wxDateTime(31, wxDateTime::Oct, 2027, 23),
        wxDateTime(14, wxDateTime::Jul, 1969, 12),    wxDateTime(1, wxDateTime::Jan, 2040, 0, 5),
        wxDateTime(18, wxDateTime::Apr, 2027),
    };
    for (const wxDateTime& instant : instants)
    {
        // The hours are elapsed time, so they can carry an instant over a clock change. Where
        // clocks jump from 2:00 to 3:00 that night, 0:59 plus 13 hours reads 14:59. Adding 25
        // hours always reaches another calendar day.
        for (int hours : {0, 1, 13, 25})
        {
            const wxDateTime at = instant + wxTimeSpan::Hours(hours);
            SCOPED_TRACE(at.FormatISOCombined());
            const wxDateTime::Tm expected = at.GetTm();
            const LocalFields fields = LocalFieldsOf(at);
            EXPECT_EQ(fields.year, expected.year);
            // wxDateTime counts months from 0, LocalFields from 1.
            EXPECT_EQ(fields.month, expected.mon + 1);
            EXPECT_EQ(fields.day, expected.mday);
            EXPECT_EQ(fields.hour, expected.hour);
            EXPECT_EQ(fields.minute, expected.min);
        }
    }
}

TEST(Plan, ARaceCloserThanThePlanStartsTheRunnerInTheWeekThatHoldsToday)
{
    // A Friday; the race on a Sunday some weeks on.
    const wxDateTime today(18, wxDateTime::Dec, 2026);
    // Zero weeks is the Sunday of today's own week, and that week counts as the first. A race at
    // sundayIn(9) is therefore "in 10" weeks.
    const auto sundayIn = [](int weeks)
    { return wxDateTime(20, wxDateTime::Dec, 2026) + wxDateSpan::Weeks(weeks); };
    struct Case
    {
        const char* label;
        RaceDistance distance;
        wxDateTime race;
        int startWeek; // 0: the whole plan is ahead
        const char* text;
        const char* fullPlanRace;
    };
    // The start week is plan length minus weeks left plus one: 15 - 10 + 1 = 6 for the half
    // marathon. The full-plan race is the Sunday that makes this week the plan's first: 14 weeks
    // after 2026-12-20, which is 2027-03-28. With enough weeks left, or with the race already
    // past, there is no late start.
    const Case cases[] = {
        {"half marathon in 10 weeks", HalfMarathon, sundayIn(9), 6,
         "This plan has 15 weeks; your race is in 10. You start in week 6.", "2027-03-28"},
        {"marathon this week", Marathon, sundayIn(0), 18,
         "This plan has 18 weeks; your race is in 1. You start in week 18.", "2027-04-18"},
        {"10 km in its plan's length", Km10, sundayIn(11), 0, "", ""},
        {"5 km a week more than its plan", Km5, sundayIn(9), 0, "", ""},
        {"10 km a week short", Km10, sundayIn(10), 2,
         "This plan has 12 weeks; your race is in 11. You start in week 2.", "2027-03-07"},
        {"a race already run", Km10, today - wxDateSpan::Day(), 0, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::optional<LateStart> late = LateStartOf(c.distance, c.race, today);
        // Both directions matter: a missing late start and an unwanted one fail alike, and the
        // fields below are read only when there is one.
        ASSERT_EQ(late.has_value(), c.startWeek != 0);
        if (!late)
            continue;
        EXPECT_EQ(late->startWeek, c.startWeek);
        EXPECT_EQ(LateStartText(*late), wxString(c.text));
        EXPECT_EQ(late->fullPlanRaceDate.FormatISODate(), wxString(c.fullPlanRace));
        // The later race leaves the whole plan ahead.
        EXPECT_FALSE(LateStartOf(c.distance, late->fullPlanRaceDate, today));
    }
}
