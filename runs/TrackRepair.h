#pragma once

#include "runs/Activity.h"

/// Faster than this between two points (metres per second) is beyond any runner, a sprinter's
/// top speed included: a satellite fix gone wild, not a stride.
constexpr double FastestStep = 12.5;

/// Makes a watch's points fit to measure, once, for every view of the run alike: a lone
/// position far off the way (reached and left faster than a runner runs, its neighbours
/// close) loses its position; a step of the device's distance beyond a runner's speed
/// counts as fast as the step before; points past the distance of the file's own totals are
/// dropped, the totals being the run; a track without the device's distance gets one along
/// its positions, no way counted across a pause or between segments; the totals of a file
/// that gives none follow from the points so repaired; a lap without its pulse takes the
/// pulse of its points.
void RepairTrack(Activity& activity);
