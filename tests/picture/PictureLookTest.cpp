// How pictures look: WCAG's contrast ratio, every line style of the loops in
// the SVG and TikZ pictures, and the colours of the dark look beside the
// white picture that stays the default.
#include "picture/MapPalette.h"
#include "picture/MapPicture.h"
#include "picture/SvgPicture.h"
#include "picture/TikzPicture.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tessel::testing {
namespace {

/// The parity function of 4 variables: eight lone cells, one result term each, so that every style is drawn.
struct LoneCells : TestMap {
    LoneCells()
    {
        fill("0").set({ 0, 3, 5, 6, 9, 10, 12, 15 }, "1");
        analyze(gmDNF);
    }
};

std::string hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

/// The attributes of the loop group of \a term in \a svg: the text of its opening tag.
std::string loopGroupTag(const std::string& svg, const MapPicture& picture, int term)
{
    const std::string title = "<title>" + picture.loops.at(static_cast<std::size_t>(term)).title + "</title>";
    const auto titleAt = svg.find(title);
    const auto open = svg.rfind("<g ", titleAt);
    return svg.substr(open, svg.find('>', open) - open + 1);
}

TEST(MapPalette, ContrastRatioIsWcags)
{
    const struct {
        std::string_view name;
        std::uint32_t first;
        std::uint32_t second;
        double ratio;
    } cases[] = {
        { "BlackOnWhite", 0x000000, 0xFFFFFF, 21.0 },
        { "EitherOrder", 0xFFFFFF, 0x000000, 21.0 },
        { "Alike", 0x3C3C3C, 0x3C3C3C, 1.0 },
        // The grey that WCAG's examples give as just under 4.5:1 on white.
        { "GreyOnWhite", 0x777777, 0xFFFFFF, 4.48 },
        { "GreenWeighsMostOfTheChannels", 0x00FF00, 0x000000, 15.3 },
        { "BlueLeast", 0x0000FF, 0x000000, 2.44 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01);
    }
}

TEST(PictureLook, EveryLineStyleAppearsInTheSvgAndTheTikzPicture)
{
    LoneCells map;
    ASSERT_EQ(map.grid.Results().size(), 8U);
    map.grid.Look.loopStyles = true;
    const MapPicture picture = map.grid.Picture(true);
    const std::string svg = svgPictureText(picture);
    const std::string tex = tikzPictureText(picture);
    const struct {
        LoopLineStyle style;
        std::string_view svgDashes; ///< the loop's stroke-dasharray; empty for none
        std::string_view tikzDashes;
    } styles[] = {
        { LoopLineStyle::Solid, "", "" },
        { LoopLineStyle::Dashed, "7 4", "on 7pt off 4pt" },
        { LoopLineStyle::Dotted, "2 3", "on 2pt off 3pt" },
        { LoopLineStyle::DashDot, "7 3 2 3", "on 7pt off 3pt on 2pt off 3pt" },
        { LoopLineStyle::DashDotDot, "7 3 2 3 2 3", "on 7pt off 3pt on 2pt off 3pt on 2pt off 3pt" },
    };
    ASSERT_EQ(std::size(styles), std::size_t(kLoopLineStyleCount));
    for (int term = 0; term < 8; ++term) {
        const auto& wanted = styles[term % kLoopLineStyleCount];
        SCOPED_TRACE(std::string(loopLineStyleName(wanted.style)) + " loop of term " + std::to_string(term));
        EXPECT_EQ(picture.loops[term].style, wanted.style);
        const std::string tag = loopGroupTag(svg, picture, term);
        if (wanted.svgDashes.empty()) {
            EXPECT_EQ(tag.find("stroke-dasharray"), std::string::npos) << tag;
            continue;
        }
        EXPECT_NE(tag.find("stroke-dasharray=\"" + std::string(wanted.svgDashes) + "\""), std::string::npos) << tag;
        // Each piece of the loop is drawn in the term's colour with the style's dash pattern.
        const std::string colour = "loop" + std::to_string(term % kLoopColourCount + 1);
        EXPECT_NE(tex.find("\\draw[" + colour + ", fill=" + colour
                      + ", loop, dash pattern=" + std::string(wanted.tikzDashes) + "]"),
            std::string::npos);
    }

    map.grid.Look.loopStyles = false;
    const MapPicture plain = map.grid.Picture(true);
    EXPECT_EQ(svgPictureText(plain).find("stroke-dasharray"), std::string::npos);
    EXPECT_EQ(tikzPictureText(plain).find("dash pattern"), std::string::npos);
}

TEST(PictureLook, TheDarkLookColoursEveryPartAndTheLightOneStaysWhite)
{
    for (const PictureTheme theme : { PictureTheme::Light, PictureTheme::Dark }) {
        SCOPED_TRACE(std::string(pictureThemeName(theme)));
        const MapPalette& palette = mapPalette(theme);
        LoneCells map;
        map.grid.Look.theme = theme;
        const MapPicture picture = map.grid.Picture(true);
        const std::string svg = svgPictureText(picture);
        // The texts take the look's text colour from the whole picture; the first rectangle is the background.
        EXPECT_NE(svg.find("font-size=\"12\" fill=\"" + hex(palette.text) + "\">\n  <rect x=\"0\" y=\"0\""),
            std::string::npos);
        EXPECT_NE(svg.find("fill=\"" + hex(palette.background) + "\"/>\n  <g stroke=\"" + hex(palette.line) + "\""),
            std::string::npos);
        EXPECT_NE(svg.find("fill=\"" + hex(palette.labelCell) + "\"/>"), std::string::npos);
        for (int term = 0; term < 8; ++term) {
            EXPECT_EQ(picture.loops[term].colour, palette.loops[term]);
            EXPECT_NE(loopGroupTag(svg, picture, term).find("stroke=\"" + hex(palette.loops[term]) + "\""),
                std::string::npos);
        }
        const std::string tex = tikzPictureText(picture);
        EXPECT_NE(tex.find("\\definecolor{maptext}{HTML}{" + hex(palette.text).substr(1) + "}"), std::string::npos);
        EXPECT_NE(tex.find("\\definecolor{loop8}{HTML}{" + hex(palette.loops[7]).substr(1) + "}"), std::string::npos);
        EXPECT_NE(tex.find("\\fill[mapbackground]"), std::string::npos);
    }
    EXPECT_EQ(mapPalette(PictureTheme::Light).background, 0xFFFFFFU);
    EXPECT_EQ(mapPalette(PictureTheme::Light).labelCell, 0xC0C0C0U);
    EXPECT_EQ(TestMap().grid.Look, PictureLook {}); // a picture is light and solid unless asked otherwise
}

} // namespace
} // namespace tessel::testing
