#pragma once

#include "model/Estimates.h"
#include "model/Vocabulary.h"
#include "model/Zones.h"

#include <wx/string.h>
#include <wx/datetime.h>

#include <boost/shared_ptr.hpp>

#include <vector>

class SectionBase;
using SectionPtr = boost::shared_ptr<SectionBase>;

/// One part of a workout, run in one zone.
class SectionBase
{
public:
    explicit SectionBase(int sectionZone) : zone(sectionZone) {}
    virtual ~SectionBase() = default;

    /// The amount in the display unit and/or the zone name.
    wxString GetText(Unit displayUnit, bool withZone, bool withAmount) const;
    /// The same text appended to `text`: a workout's text is built in one string.
    virtual void AppendText(wxString& text, Unit displayUnit, bool withZone,
                            bool withAmount) const = 0;
    /// Time estimates from the zone paces, which are per display unit.
    virtual TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const = 0;
    virtual DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const = 0;

    /// Training zone 0..5.
    int zone;
    /// Empty except in a group.
    std::vector<SectionPtr> children;
};

/// A section measured in time.
class SectionTime : public SectionBase
{
public:
    SectionTime(int sectionZone, const wxTimeSpan& time) : SectionBase(sectionZone), duration(time)
    {
    }

    void AppendText(wxString& text, Unit displayUnit, bool withZone,
                    bool withAmount) const override;
    TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const override;
    DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const override;

    wxTimeSpan duration;
};

/// A section measured in distance, in its own unit.
class SectionDistance : public SectionBase
{
public:
    SectionDistance(int sectionZone, double amount, Unit amountUnit)
        : SectionBase(sectionZone), distance(amount), unit(amountUnit)
    {
    }

    void AppendText(wxString& text, Unit displayUnit, bool withZone,
                    bool withAmount) const override;
    TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const override;
    DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const override;

    double distance;
    Unit unit;
    /// A race's distance: shown to a tenth (21.1 km, 13.1 miles), not rounded to 21.
    bool toTenth = false;
};

/// Sections repeated in order; its zone is the highest of its children's.
class SectionGroup : public SectionBase
{
public:
    SectionGroup(int groupZone, int times) : SectionBase(groupZone), repeat(times) {}

    void AppendText(wxString& text, Unit displayUnit, bool withZone,
                    bool withAmount) const override;
    TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const override;
    DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const override;

    void Add(const SectionPtr& section);

    int repeat;
};

using SectionGroupPtr = boost::shared_ptr<SectionGroup>;

SectionGroupPtr MakeGroup(int zone, int repeat);

/// A time section for Minutes (fractions become seconds, rounded half up), else a distance.
SectionPtr MakeSection(int zone, double amount, Unit unit);
