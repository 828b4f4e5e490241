/*
 * Composes each training's identifier from its place in the plan text and a suffix naming the plan
 * by distance, level and race day. The single, bulk and cross-plan functions share that suffix, so
 * a change to its format changes every identifier.
 */
#include "model/TrainingUid.h"

#include "model/RaceCountdown.h"

namespace
{
wxString DayStamp(const wxDateTime& date)
{
    if (!date.IsValid())
        return "0";
    // GetMonth counts January as 0, so April comes as 3 and is written 04.
    return wxString::Format("%04d%02d%02d", date.GetYear(), static_cast<int>(date.GetMonth()) + 1,
                            date.GetDay());
}
} // namespace

wxString PlanUidPart(const Plan& plan)
{
    return wxString::Format("%d-%d-%s", static_cast<int>(plan.distance),
                            static_cast<int>(plan.level), DayStamp(RaceDay(plan)));
}

wxString TrainingUidOf(const wxString& planPart, const Week& week, const Training& training)
{
    // Made for every training at every change of the plan: plain appends, no format parsing.
    wxString uid;
    uid.reserve(planPart.length() + 24);
    // A templateWeek of 0 falls back to the number of the week holding the training.
    uid << 'w' << (training.templateWeek != 0 ? training.templateWeek : week.number) << "-d" << training.templateDay << '-' << training.templatePart << '-'
        << planPart << "@strivora";
    return uid;
}

wxString UidInOtherPlan(const wxString& uid, const wxString& fromPart, const wxString& toPart)
{
    // Must match the ending TrainingUidOf appends, or no identifier would be recognised.
    const wxString from = "-" + fromPart + "@strivora";
    if (!uid.EndsWith(from))
        return wxString();
    return uid.Left(uid.length() - from.length()) + "-" + toPart + "@strivora";
}

wxString TrainingUid(const Plan& plan, const Week& week, const Training& training)
{
    return TrainingUidOf(PlanUidPart(plan), week, training);
}

std::map<const Training*, wxString> TrainingUids(const Plan& plan)
{
    const wxString planPart = PlanUidPart(plan);
    // The keys are addresses inside plan.weeks, so they hold only while those vectors stay
    // unchanged.
    std::map<const Training*, wxString> uids;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            if (training.type != 0)
                uids.emplace(&training, TrainingUidOf(planPart, week, training));
    return uids;
}
