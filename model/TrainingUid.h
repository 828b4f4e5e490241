#pragma once

#include "model/Plan.h"

#include <wx/string.h>

#include <map>

/// "w7-d2-0-3-2-20270418@strivora" (week 7, Wednesday's entry, its first training, of the
/// marathon plan at level High racing on 2027-04-18): the same for the same training of the
/// same plan, so a calendar that imports the plan again updates its events instead of adding
/// them twice. Moving trainings to other days, another pulse or unit keep the identifiers;
/// another race day, distance or level gives new ones.
wxString TrainingUid(const Plan& plan, const Week& week, const Training& training);
/// Every training's identifier in one pass, by training (rest days left out): the plan's
/// part of the identifiers is made once.
std::map<const Training*, wxString> TrainingUids(const Plan& plan);

/// The part of every identifier that names the plan: distance, level and race day. The
/// order of the week days is left out: moving a training keeps its identity.
wxString PlanUidPart(const Plan& plan);
/// The identifier of the same training in the plan whose part is `toPart` (the same plan on
/// another race day); empty when `uid` is no identifier of the plan `fromPart` names.
wxString UidInOtherPlan(const wxString& uid, const wxString& fromPart, const wxString& toPart);
/// A training's identifier from its plan's part, made once for many trainings.
wxString TrainingUidOf(const wxString& planPart, const Week& week, const Training& training);
