#pragma once

#include <array>

/// A colour as plain red, green, blue so the core needs no windowing library.
struct Rgb
{
    unsigned char red;
    unsigned char green;
    unsigned char blue;

    bool operator==(const Rgb& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

/// Low, medium and high intensity, then the week-row colour of the training table.
extern const std::array<Rgb, 4> IntensityColours;

/// Background of a pace cell that holds no pace.
extern const Rgb NoPaceColour;

/// The marks of a training done, partly done, and skipped or missed.
extern const Rgb DoneMarkColour;
extern const Rgb PartlyMarkColour;
extern const Rgb MissedMarkColour;
/// A day of the month calendar outside the month shown: its text and background.
extern const Rgb OtherMonthText;
extern const Rgb OtherMonthBackground;
/// The selected rows of a table, with the keyboard in it or elsewhere: dark text on a light
/// colour, readable either way (the theme's inactive selection put white on light grey).
extern const Rgb SelectionBackground;
extern const Rgb SelectionText;

/// The contrast ratio of two colours as the accessibility guidelines count it: 1 (the same)
/// to 21 (black on white); text wants 4.5 at least.
double ContrastRatio(const Rgb& first, const Rgb& second);
