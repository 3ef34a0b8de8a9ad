// Conversion between the map's stored colour values (0x00BBGGRR) and QColor, and the text colour
// that stays readable on a fill.
#pragma once

#include <QColor>

#include <cmath>
#include <cstdint>

namespace tessel::ui {

inline QColor colorFromValue(std::uint32_t value)
{
    return QColor(
        static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}

inline std::uint32_t valueFromColor(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8)
        | (static_cast<std::uint32_t>(color.blue()) << 16);
}

/// Black or white, whichever stands out more from \a fill by the contrast ratio of their relative luminance:
/// a value written over a highlighted cell stays readable whatever the term colour.
inline QColor readableTextOn(const QColor& fill)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance
        = 0.2126 * linear(fill.redF()) + 0.7152 * linear(fill.greenF()) + 0.0722 * linear(fill.blueF());
    const double againstWhite = 1.05 / (luminance + 0.05);
    const double againstBlack = (luminance + 0.05) / 0.05;
    return againstWhite >= againstBlack ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace tessel::ui
