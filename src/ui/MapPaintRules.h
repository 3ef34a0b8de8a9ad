// The map's width rules: how the default column width follows the row labels
// and the data column width follows the column labels. Note the two shrink
// tests differ: the row labels shrink D at w + 15 <= D - 5, the column labels
// only at w + 15 < D - 5.
#pragma once

namespace tessel::ui {

/// The default column width after one paint, for row labels \a labelWidth pixels wide.
/// Grows by 10 when the label leaves less than 5 pixels, then shrinks by 5 when it leaves 20 or more.
constexpr int adaptDefaultColWidth(int labelWidth, int defaultWidth)
{
    if (labelWidth >= defaultWidth - 5)
        defaultWidth += 10;
    if (labelWidth + 15 <= defaultWidth - 5)
        defaultWidth -= 5;
    return defaultWidth;
}

/// The width every data column takes for column labels \a labelWidth pixels wide; 0 keeps the widths.
constexpr int adaptedDataColumnWidth(int labelWidth, int defaultWidth)
{
    int width = 0;
    if (labelWidth >= defaultWidth - 5)
        width = defaultWidth + 10;
    if (labelWidth + 15 < defaultWidth - 5)
        width = defaultWidth - 5;
    return width;
}

/// Offset that centres \a inner in \a outer, dropping any remainder.
constexpr int centredOffset(int outer, int inner)
{
    return (outer - inner) / 2;
}

} // namespace tessel::ui
