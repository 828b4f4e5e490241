#pragma once

#include "model/Sections.h"

#include <boost/shared_ptr.hpp>

#include <vector>

/// One level of a training type: its workout as top-level sections and groups.
class Intensity
{
public:
    explicit Intensity(int levelNumber) : level(levelNumber) {}
    virtual ~Intensity() = default;

    /// "1: 05 minutes Zone 1, 4 x (...)".
    virtual wxString GetText(Unit displayUnit) const;
    TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const;
    DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const;

    /// The level number as written in the workout text.
    int level;
    std::vector<SectionPtr> sections;
};

using IntensityPtr = boost::shared_ptr<Intensity>;

/// Whether the workout's time can be told: every section measured in distance has a pace for
/// its zone (without one its time counts as zero).
bool TimeIsKnown(const Intensity& workout, const ZonePaces& paces);
