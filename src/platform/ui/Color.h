// Colours of controls and grid cells.
#pragma once

#include <QtGlobal>

/// 0xRRGGBB; Rgb() makes any other.
enum class Color : quint32 {
    Default = 0xFF000000, ///< whatever the control has by itself
    Window = 0xFF000001,  ///< the background of an editable field
    Locked = 0xECEEF1,    ///< the background of a locked field
    Black = 0x000000,
    White = 0xFFFFFF,
    Gray = 0x808080,
    Silver = 0xC0C0C0,
    Red = 0xFF0000,
    Maroon = 0x800000,
    Green = 0x008000,
    Lime = 0x00FF00,
    Olive = 0x808000,
    Blue = 0x0000FF,
    Navy = 0x000080,
    Teal = 0x008080,
    Aqua = 0x00FFFF,
    Purple = 0x800080,
    Fuchsia = 0xFF00FF,
    Yellow = 0xFFFF00,
    LightYellow = 0xFFFFE1,
    Orange = 0xFF8000,
};

constexpr Color Rgb(int red, int green, int blue)
{
    return static_cast<Color>(red << 16 | green << 8 | blue);
}
