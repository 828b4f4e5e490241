#pragma once

/// The mask of the program's developer traces: silent unless WXTRACE names it.
constexpr const char* TraceMask = "strivora";
