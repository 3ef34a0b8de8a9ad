// Hexadecimal digits in text: single digits, and a cell set written as one digit per four cells.
#pragma once

#include "map/CellSet.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessel {

/// The value of a hexadecimal digit in either case, or -1 for any other character.
constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Digits for the whole cell capacity: digit i holds cells 4i to 4i + 3, the lowest cell in its lowest bit.
constexpr std::size_t kCellHexDigits = CellSet::kCapacity / 4;

/// The cells of kCellHexDigits hex digits; nothing for another length or a character that is not a digit.
inline std::optional<CellSet> cellsFromHex(std::string_view hex)
{
    if (hex.size() != kCellHexDigits)
        return std::nullopt;
    CellSet cells;
    for (std::size_t i = 0; i < kCellHexDigits; ++i) {
        const int digit = hexDigitValue(hex[i]);
        if (digit < 0)
            return std::nullopt;
        for (int b = 0; b < 4; ++b)
            if (digit & (1 << b))
                cells.set(static_cast<int>(4 * i) + b);
    }
    return cells;
}

/// The kCellHexDigits lower-case hex digits of \a cells.
inline std::string hexOfCells(const CellSet& cells)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < kCellHexDigits; ++i) {
        int digit = 0;
        for (int b = 0; b < 4; ++b)
            digit |= cells.test(static_cast<int>(4 * i) + b) ? 1 << b : 0;
        hex += kDigits[digit];
    }
    return hex;
}

} // namespace tessel
