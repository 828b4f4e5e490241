// The plan's changes and the answered proposals, kept in the training log beside the runs.
#include "traininglog/TrainingLog.h"

#include "traininglog/LogTimes.h"

#include <sqlite3.h>

#include <algorithm>

namespace
{
// A change the log can keep: it names its event and the weeks it lays onto each other.
bool Keepable(const PlanAdjustment& change)
{
    // Both week numbers start at 1, so 0, the mark of an unset week, is refused along with
    // negatives. The two methods that add changes test this before they take a transaction;
    // DeclineProposal does not, as its rows carry no weeks.
    return !change.event.empty() && change.week > 0 && change.asWeek > 0;
}
} // namespace

// The state is not part of the query on purpose: an applied, a declined and an undone row answer
// the event alike, so undoing a change does not open its proposal again. Callers run it inside
// their write transaction, so that no other program can answer between this look and their insert.
bool TrainingLog::Answered(long long userId, const wxString& event)
{
    SqliteStatement find(database, "SELECT 1 FROM plan_changes WHERE user_id = ?1 AND event = ?2"
                                   " LIMIT 1");
    find.Bind(1, userId);
    find.Bind(2, event);
    return find.Step() == SQLITE_ROW;
}

// Leaves the transaction and the user's row to the caller. The new row's id has to be read before
// the connection inserts anything else, as SQLite keeps only the latest one.
std::optional<long long> TrainingLog::InsertPlanChange(long long userId,
                                                       const PlanAdjustment& change)
{
    SqliteStatement insert(database,
                           "INSERT INTO plan_changes(user_id, made, state, rule, event, reason,"
                           " distance, level, week, as_week)"
                           " VALUES(?1, ?2, 'applied', ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.Bind(1, userId);
    // A change that brings its own moment keeps it; one without is stamped with the present.
    insert.Bind(2, LogMomentText(change.made.IsValid() ? change.made : wxDateTime::UNow()));
    insert.Bind(3, change.rule);
    insert.Bind(4, change.event);
    insert.Bind(5, change.reason);
    // Distance and level are stored as the numbers of their enumerators, and PlanChanges casts
    // them back, so renumbering either enum would change the meaning of rows already kept.
    insert.Bind(6, static_cast<long long>(change.distance));
    insert.Bind(7, static_cast<long long>(change.level));
    insert.Bind(8, static_cast<long long>(change.week));
    insert.Bind(9, static_cast<long long>(change.asWeek));
    if (insert.Step() != SQLITE_DONE)
        return std::nullopt;
    return database.LastInsertId();
}

bool TrainingLog::DeclineProposal(const wxString& user, const wxString& rule,
                                  const wxString& event, bool applied)
{
    // Without an event the row could not be found again by Answered, so it is refused before
    // anything is written.
    if (state != State::Writable || event.empty())
        return false;
    return InTransaction(
        [&]
        {
            const std::optional<long long> userId = UserId(user, true);
            if (!userId)
                return false;
            // The event has its answer, which is all the caller wants, so this counts as success
            // although no row is added.
            if (Answered(*userId, event))
                return true;
            // No week is given here, and PlanChanges passes over rows without one. An applied zone
            // change is therefore known to AnsweredEvents but never listed as a change of the
            // plan's weeks.
            SqliteStatement insert(database,
                                   "INSERT INTO plan_changes(user_id, made, state, rule, event)"
                                   " VALUES(?1, ?2, ?5, ?3, ?4)");
            insert.Bind(1, *userId);
            insert.Bind(2, LogMomentText(wxDateTime::UNow()));
            insert.Bind(3, rule);
            insert.Bind(4, event);
            insert.Bind(5, wxString(applied ? "applied" : "declined"));
            return insert.Step() == SQLITE_DONE;
        });
}

std::optional<long long> TrainingLog::AddPlanChange(const wxString& user,
                                                    const PlanAdjustment& change)
{
    if (state != State::Writable || !Keepable(change))
        return std::nullopt;
    // Set inside the transaction but handed out only after it is committed: when the commit fails,
    // the id would name a row that does not exist.
    std::optional<long long> id;
    const bool written = InTransaction(
        [&]
        {
            const std::optional<long long> userId = UserId(user, true);
            if (!userId)
                return false;
            id = InsertPlanChange(*userId, change);
            return id.has_value();
        });
    return written ? id : std::nullopt;
}

// The changes must all belong to one event, since only the first one's event is looked up. An
// empty list is refused first, which is what makes front() valid further down.
ProposalAnswer TrainingLog::AddPlanChanges(const wxString& user,
                                           const std::vector<PlanAdjustment>& changes)
{
    if (state != State::Writable || changes.empty() ||
        !std::all_of(changes.begin(), changes.end(), Keepable))
        return ProposalAnswer::Failed;
    bool before = false;
    const bool written = InTransaction(
        [&]
        {
            const std::optional<long long> userId = UserId(user, true);
            if (!userId)
                return false;
            // Taken for writing, the log holds what another program kept until now.
            if (Answered(*userId, changes.front().event))
            {
                before = true;
                return false;
            }
            for (const PlanAdjustment& change : changes)
                if (!InsertPlanChange(*userId, change))
                {
                    // The constraint: a change of the same event and week is there.
                    before = (database.LastCode() & 0xff) == SQLITE_CONSTRAINT;
                    // Returning false takes back the rows inserted before this one: if the second
                    // of three weeks is refused, the first goes too. The mask above keeps SQLite's
                    // primary code, so the extended SQLITE_CONSTRAINT_UNIQUE, 2067, is matched as
                    // 19.
                    return false;
                }
            return true;
        });
    return written ? ProposalAnswer::Kept : before ? ProposalAnswer::KeptBefore : ProposalAnswer::Failed;
}

// The id may be that of any week of the proposal: the inner query turns it into user and event,
// and every applied row sharing both is undone. With rows 7, 8 and 9 of one event, undoing 8
// undoes all three. The rows stay in the table, so the event still counts as answered.
bool TrainingLog::UndoPlanChange(long long id)
{
    if (state != State::Writable)
        return false;
    return InTransaction(
        [&]
        {
            // A proposal's weeks are one change: a way back is taken back whole.
            SqliteStatement undo(database,
                                 "UPDATE plan_changes SET state = 'undone' WHERE state = 'applied'"
                                 " AND (user_id, event) IN (SELECT user_id, event FROM plan_changes"
                                 " WHERE id = ?1 AND state = 'applied')");
            undo.Bind(1, id);
            // An update that matches no row also ends with SQLITE_DONE, so the count of changed
            // rows is what tells an unknown or already undone id from a real undo.
            return undo.Step() == SQLITE_DONE && database.Changes() >= 1;
        });
}

// Works on a read-only log too, and gives an empty list for a user the log does not know, since
// the join never creates one.
std::vector<PlanAdjustment> TrainingLog::PlanChanges(const wxString& user) const
{
    std::vector<PlanAdjustment> changes;
    if ((state != State::Writable && state != State::ReadOnly) || user.empty())
        return changes;
    SqliteStatement select(
        database, "SELECT c.id, c.made, c.rule, c.event, substr(c.reason, 1, ?2), c.distance,"
                  " c.level, c.week, c.as_week FROM plan_changes c JOIN users u ON"
                  " u.id = c.user_id WHERE u.name = ?1 AND c.state = 'applied' AND"
                  " c.week IS NOT NULL ORDER BY c.id LIMIT ?3");
    // Bounds no runner reaches by hand (a plan has some fifty weeks, a reason a few lines):
    // what another program wrote beyond them is not read.
    constexpr long long MostReasonCharacters = 2000;
    constexpr long long MostChanges = 1000;
    // The limit keeps the earliest rows by id, and it counts rows before the check of distance and
    // level below, so skipped rows use up part of it.
    select.Bind(1, user);
    select.Bind(2, MostReasonCharacters);
    select.Bind(3, MostChanges);
    while (select.Step() == SQLITE_ROW)
    {
        PlanAdjustment change;
        change.id = select.Integer(0);
        change.made = LogMomentFromText(select.Text(1));
        change.rule = select.Text(2);
        change.event = select.Text(3);
        change.reason = select.Text(4);
        const long long distance = select.Integer(5);
        const long long level = select.Integer(6);
        // Values no version wrote are left out, not guessed.
        if (!IsRaceDistance(static_cast<int>(distance)) || !IsLevel(static_cast<int>(level)))
            continue;
        change.distance = static_cast<RaceDistance>(distance);
        change.level = static_cast<Level>(level);
        change.week = static_cast<int>(select.Integer(7));
        change.asWeek = static_cast<int>(select.Integer(8));
        changes.push_back(change);
    }
    return changes;
}

// Unlike PlanChanges this asks for neither a state nor a week, so declined and undone rows and
// zone changes are included. A proposal kept as four weeks has four rows with one event, which the
// set folds into one.
std::set<wxString> TrainingLog::AnsweredEvents(const wxString& user) const
{
    std::set<wxString> events;
    if ((state != State::Writable && state != State::ReadOnly) || user.empty())
        return events;
    SqliteStatement select(database, "SELECT c.event FROM plan_changes c JOIN users u ON"
                                     " u.id = c.user_id WHERE u.name = ?1");
    select.Bind(1, user);
    while (select.Step() == SQLITE_ROW)
        events.insert(select.Text(0));
    return events;
}
