// Conversion between the map's stored colour values (0x00BBGGRR) and QColor.
#pragma once

#include <QColor>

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

} // namespace tessel::ui
