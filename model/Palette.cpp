#include "model/Palette.h"

const std::array<Rgb, 4> IntensityColours = {{
    {220, 255, 220},
    {255, 255, 220},
    {255, 220, 220},
    {220, 220, 255},
}};

const Rgb NoPaceColour = {200, 200, 200};
