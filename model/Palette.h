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
