/*
 * Converts the model's Rgb to an opaque wxColour, channel by channel.
 */
#pragma once

#include "model/Palette.h"

#include <wx/colour.h>

inline wxColour ToColour(const Rgb& rgb)
{
    return wxColour(rgb.red, rgb.green, rgb.blue);
}
