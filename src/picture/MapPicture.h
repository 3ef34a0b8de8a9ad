// The map as a picture: where its label cells, cell values, the loops of the
// result terms and the result formula beneath lie, in pixels at scale 1, and
// the look they are drawn in (the colours of a theme, the loops' line styles).
// The SVG and TikZ writers and the PNG painter all draw this one model, so the
// three pictures agree with each other and with the map view.
#pragma once

#include "map/FormulaNotation.h"
#include "map/GlueMethod.h"
#include "map/MapSnapshot.h"
#include "map/TermLists.h"
#include "picture/LoopLineStyle.h"
#include "picture/MapPalette.h"
#include "picture/PictureLook.h"
#include "picture/TermLoops.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// One cell of the picture's grid with the text centred in it.
struct PictureCell {
    enum class Kind { Label, Data };
    LoopBox box;
    std::string text;
    Kind kind = Kind::Data;
};

/// The loop of one result term: its pieces, clipped to MapPicture::cellArea when drawn.
struct PictureLoop {
    int term = 0; ///< result term, from 0
    std::string title; ///< the term's text exactly as its result line shows it
    std::uint32_t colour = 0; ///< 0xRRGGBB
    LoopLineStyle style = LoopLineStyle::Solid; ///< of its outline
    std::vector<LoopBox> pieces; ///< rounded outlines (kLoopRadius)
};

/// A piece of a formula line: a literal, a constant or a sign of a term, in its loop's colour, or plain text
/// between terms.
struct FormulaRun {
    std::string text; ///< as the picture's notation writes it
    int term = -1; ///< the result term it writes, or -1
    bool negated = false; ///< a negated literal, which some pictures draw as its name under a bar
    std::string name; ///< a literal's variable name as the notation writes it, without a negation
};

struct MapPicture {
    static constexpr double kFontSize = 12; ///< of every text, in pixels

    double width = 0;
    double height = 0;
    LoopBox corner; ///< the empty corner cell of the view, here naming the variables of each axis
    std::string rowVariables; ///< bottom left in the corner, under its diagonal
    std::string columnVariables; ///< top right in the corner
    std::vector<PictureCell> cells; ///< label cells and data cells, row by row
    LoopBox cellArea; ///< the data cells; loops are clipped to it
    std::vector<PictureLoop> loops;
    double formulaLeft = 0;
    double formulaTop = 0; ///< top of the first formula line
    double lineHeight = 0;
    std::vector<std::vector<FormulaRun>> formula; ///< the result formula, broken between terms into lines
    FormulaNotation notation = FormulaNotation::System; ///< the notation the formula is written in
    PictureTheme theme = PictureTheme::Light; ///< the colours everything is drawn in

    const MapPalette& palette() const { return mapPalette(theme); }

    /// The middle height of formula line \a line (from 0).
    double formulaLineMiddle(std::size_t line) const
    {
        return formulaTop + lineHeight * (static_cast<double>(line) + 0.5);
    }
};

/// The room, in pixels, before a name drawn with a bar that follows another one, so that the two bars do not
/// join into one over both names.
inline constexpr double kBarGap = 1.5;

/// True when \a run is drawn as its variable's name with a bar over it, as the overbar notation writes a
/// negated literal: a real line, not the combining overlines of its text.
inline bool drawnWithBar(const MapPicture& picture, const FormulaRun& run)
{
    return run.negated && picture.notation == FormulaNotation::Overbar;
}

/// Formula line \a line as a picture file writes it: every run through \a runText(run), and the runs of one
/// term together through \a coloured(term, text), which gives them their loop's colour.
template <typename RunText, typename Coloured>
std::string formulaLineText(const std::vector<FormulaRun>& line, RunText runText, Coloured coloured)
{
    std::string text;
    for (std::size_t i = 0; i < line.size();) {
        const int term = line[i].term;
        std::string runs;
        for (; i < line.size() && line[i].term == term; ++i)
            runs += runText(line[i]);
        text += term < 0 ? runs : coloured(term, runs);
    }
    return text;
}

/// The terms to draw on the map: the result terms of an analysis of a map of the same shape, their texts as
/// the result lines show them, the method the analysis ran with, and the notation of the formula beneath.
struct PictureCover {
    std::vector<TTerm> terms;
    std::vector<std::string> texts;
    TGlueMethod method = gmDNF;
    FormulaNotation notation = FormulaNotation::System;
    bool formula = true; ///< the formula beneath the map; without it the picture holds the map and its loops only
};

/// The picture of \a map; with a \a cover, also its loops and its formula ("F = 0" for a sum of no terms). In
/// the system notation the formula is the term texts of the cover joined, as the result formula joins them;
/// in any other, the terms written in that notation with the map's names.
MapPicture mapPicture(const MapSnapshot& map, const std::optional<PictureCover>& cover, const PictureLook& look = {});

/// \a value as a picture file writes a coordinate: at most two decimals, none when whole ("12", "-4.5").
std::string pictureNumber(double value);

/// A wide enough estimate of the width of \a text at \a fontSize pixels, for a layout without a font at hand.
double estimatedTextWidth(std::string_view text, double fontSize);

} // namespace tessel
