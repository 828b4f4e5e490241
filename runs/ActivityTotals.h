#pragma once

#include "runs/Activity.h"

/// Metres along the earth's surface between two positions in degrees.
double DistanceBetween(double latitude1, double longitude1, double latitude2, double longitude2);

/// Start, elapsed and timer time (the pauses left out), distance and pulse of an activity
/// from its points, for a file that gives no totals: the device's distance where the points
/// carry one, else the way along their positions; the pulse as PulseOfPoints.
void TotalsFromPoints(Activity& activity);

struct PointsPulse
{
    int average = 0;
    int maximum = 0;
};
/// The pulse of the points from `from` to before `to` (seconds since the epoch): the average
/// weighted by the time each pulse held while moving (a pause, a gap of the recording, a
/// standstill do not count); the plain mean of the pulses where no step tells how long they
/// held.
PointsPulse PulseOfPoints(const std::vector<TrackPoint>& points, std::int64_t from,
                          std::int64_t to);

/// Average and maximum pulse from the points, for a file whose totals leave them out: the
/// average weighted by the time each pulse held while moving (a pause, a gap of the
/// recording, a standstill do not count).
void PulseFromPoints(Activity& activity);
