#include "user/RunnerData.h"

#include <gtest/gtest.h>

TEST(RunnerData, ObserversHearTheirChangesOnlyAndEndWithTheirHandle)
{
    RunnerData data;
    int paceChanges = 0;
    int converterChanges = 0;
    RunnerData::Subscription paces =
        data.Subscribe(RunnerData::PacesChanged, [&](unsigned) { ++paceChanges; });
    RunnerData::Subscription converter =
        data.Subscribe(RunnerData::CalculatorChanged, [&](unsigned) { ++converterChanges; });

    data.SetCalculatorPace(4, 45);
    EXPECT_EQ(converterChanges, 1);
    EXPECT_EQ(paceChanges, 0) << "a converter click is no pace change";
    data.SetPace(3, true, wxTimeSpan::Seconds(270));
    EXPECT_EQ(paceChanges, 1);

    // A moved handle keeps one registration; an empty one ends it.
    RunnerData::Subscription moved = std::move(paces);
    data.SetPace(3, true, wxTimeSpan::Seconds(271));
    EXPECT_EQ(paceChanges, 2);
    moved = RunnerData::Subscription();
    data.SetPace(3, true, wxTimeSpan::Seconds(272));
    EXPECT_EQ(paceChanges, 2);

    // A handle that goes out of scope ends its registration.
    int scoped = 0;
    {
        RunnerData::Subscription inner =
            data.Subscribe(RunnerData::PacesChanged, [&](unsigned) { ++scoped; });
        data.SetPace(3, true, wxTimeSpan::Seconds(273));
    }
    data.SetPace(3, true, wxTimeSpan::Seconds(274));
    EXPECT_EQ(scoped, 1);
}

TEST(RunnerData, AnObserverEndedWhileOthersAreToldIsNotToldAnyMore)
{
    RunnerData data;
    RunnerData::Subscription second;
    int secondTold = 0;
    // The first observer closes the pane of the second, as a layout change may.
    RunnerData::Subscription first = data.Subscribe(
        RunnerData::PacesChanged, [&](unsigned) { second = RunnerData::Subscription(); });
    second = data.Subscribe(RunnerData::PacesChanged, [&](unsigned) { ++secondTold; });
    data.SetPace(2, false, wxTimeSpan::Seconds(400));
    EXPECT_EQ(secondTold, 0);
}
