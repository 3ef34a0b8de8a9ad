// The colours of the map and of its loops in each look: the light look (white
// cells, silver labels, grey grid lines, black text) and the dark look for
// dark desktops. Every loop colour of a look keeps a contrast of at least 3:1
// with the cells it is drawn over, the least that WCAG asks of graphics, so
// that no loop fades into its background; the contrast is WCAG's ratio of
// relative luminances.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessel {

enum class PictureTheme { Light, Dark };

/// The number of loop colours before they repeat.
inline constexpr int kLoopColourCount = 8;

/// Colours as 0xRRGGBB.
struct MapPalette {
    std::uint32_t background = 0; ///< around the map and under its formula
    std::uint32_t dataCell = 0;
    std::uint32_t labelCell = 0;
    std::uint32_t line = 0; ///< the grid lines
    std::uint32_t text = 0; ///< cell values, labels, names and the formula's signs
    /// Eight colours that readers with any of the common colour-vision deficiencies tell apart.
    std::array<std::uint32_t, kLoopColourCount> loops {};
};

const MapPalette& mapPalette(PictureTheme theme);

/// The colour of the loop of result term \a k (from 0) in \a theme; colours repeat after kLoopColourCount.
std::uint32_t loopColour(int k, PictureTheme theme = PictureTheme::Light);

/// The least contrast of a loop with the cells under it.
inline constexpr double kMinGraphicsContrast = 3.0;

/// WCAG's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(std::uint32_t rgb);
/// WCAG's contrast ratio of two colours, 1 (alike) to 21 (black on white), in either order.
double contrastRatio(std::uint32_t first, std::uint32_t second);

/// "light" or "dark".
std::string_view pictureThemeName(PictureTheme theme);
/// The theme named exactly as pictureThemeName spells it; nothing for any other text.
std::optional<PictureTheme> pictureThemeNamed(std::string_view name);

} // namespace tessel
