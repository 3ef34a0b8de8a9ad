#include "picture/MapPalette.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tessel {

namespace {

// The colour-blind-safe set of Okabe and Ito in both looks. On white its orange, sky blue and yellow are darkened
// until they keep 3:1 against the cells; on the dark cells its blue is lightened and its black becomes light grey.
constexpr MapPalette kLight {
    0xFFFFFF,
    0xFFFFFF,
    0xC0C0C0, // silver
    0x808080,
    0x000000,
    {
        0x0072B2, // blue
        0xB87400, // orange
        0x009E73, // bluish green
        0xD55E00, // vermilion
        0xCC79A7, // reddish purple
        0x3B8FC8, // sky blue
        0x8F7D00, // dark yellow
        0x000000, // black
    },
};

constexpr MapPalette kDark {
    0x1E1E1E,
    0x1E1E1E,
    0x3C3C3C,
    0x707070,
    0xE0E0E0,
    {
        0x3D8FD6, // blue
        0xE69F00, // orange
        0x009E73, // bluish green
        0xD55E00, // vermilion
        0xCC79A7, // reddish purple
        0x56B4E9, // sky blue
        0xF0E442, // yellow
        0xE0E0E0, // light grey
    },
};

double linearChannel(std::uint32_t value)
{
    const double channel = static_cast<double>(value & 0xFF) / 255.0;
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

const MapPalette& mapPalette(PictureTheme theme)
{
    return theme == PictureTheme::Dark ? kDark : kLight;
}

std::uint32_t loopColour(int k, PictureTheme theme)
{
    assert(k >= 0);
    return mapPalette(theme).loops[static_cast<std::size_t>(k % kLoopColourCount)];
}

double relativeLuminance(std::uint32_t rgb)
{
    return 0.2126 * linearChannel(rgb >> 16) + 0.7152 * linearChannel(rgb >> 8) + 0.0722 * linearChannel(rgb);
}

double contrastRatio(std::uint32_t first, std::uint32_t second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string_view pictureThemeName(PictureTheme theme)
{
    return theme == PictureTheme::Dark ? "dark" : "light";
}

std::optional<PictureTheme> pictureThemeNamed(std::string_view name)
{
    for (const PictureTheme theme : { PictureTheme::Light, PictureTheme::Dark }) {
        if (name == pictureThemeName(theme))
            return theme;
    }
    return std::nullopt;
}

} // namespace tessel
