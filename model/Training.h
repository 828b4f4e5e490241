#pragma once

#include "model/Estimates.h"
#include "model/Vocabulary.h"
#include "model/Zones.h"

#include <wx/datetime.h>
#include <wx/string.h>

/// One planned training: a catalogue type, a level of it and its day.
class Training
{
public:
    /// "Tempo Run 3: 10 minutes Zone 1, ..."; the type name alone for Rest.
    wxString Describe(Unit displayUnit) const;
    TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const;
    DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const;

    /// Type id 0..17; 0 is Rest.
    int type = 0;
    /// 1-based level of the type.
    int level = 1;
    /// Local midnight of the training's day.
    wxDateTime date;
    /// Where the plan text puts it, which moving days leaves alone: the day entry of its
    /// week (0 for Monday to 6 for Sunday) and, on a day of two, the first (0) or second (1).
    int templateDay = 0;
    int templatePart = 0;
    /// The number of the plan text's week it comes from: a training moved into the next
    /// week keeps it, and with it its identity. 0 for one made elsewhere (its week counts).
    int templateWeek = 0;
};
