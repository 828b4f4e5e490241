/*
 * Defines the colours used for training intensities, marks, calendar days and selected rows, and
 * measures how far two colours stand apart in brightness.
 */
#include "model/Palette.h"

#include <algorithm>
#include <cmath>

// Order matters: PlanHtml takes entry 3 for a week's title row and looks up the others through
// TrainingTypeColourIndex.
const std::array<Rgb, 4> IntensityColours = {{
    {220, 255, 220},
    {255, 255, 220},
    {255, 220, 220},
    {220, 220, 255},
}};

const Rgb NoPaceColour = {200, 200, 200};

const Rgb DoneMarkColour = {0, 110, 0};
const Rgb PartlyMarkColour = {140, 80, 0};
const Rgb MissedMarkColour = {170, 0, 0};
const Rgb OtherMonthText = {95, 95, 95};
const Rgb OtherMonthBackground = {244, 244, 244};
const Rgb SelectionBackground = {190, 215, 245};
const Rgb SelectionText = {0, 0, 0};

namespace
{
// Relative luminance of an sRGB colour.
double Luminance(const Rgb& colour)
{
    auto linear = [](unsigned char channel)
    {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}
} // namespace

double ContrastRatio(const Rgb& first, const Rgb& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The brighter colour goes on top, so argument order is irrelevant. Black on white gives 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
