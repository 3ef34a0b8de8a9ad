// The notations a result formula can be written in, by the names the command
// line and the settings file give them. The writing itself lies in the
// engine (engine/common/Notation.h); the names are a value of their own so
// that the settings can keep one without knowing how formulas are written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessel {

enum class FormulaNotation : std::uint8_t {
    System, ///< the system's own text: "|X1*X2+X3", exactly the result formula
    Overbar, ///< a combining overline over each negated name: "X̅1̅·X2 + X3"
    Prime, ///< a prime after each negated name: "A'B + C"
    Logic, ///< the signs of logic: "¬A ∧ B ∨ C"
    C, ///< C's operators: "!A && B || C"
    Verilog, ///< Verilog's operators: "~A & B | C"
    Vhdl, ///< VHDL's operators: "(not A and B) or C"
    Latex, ///< LaTeX math: "\overline{A}B + C"
};

/// Every notation with its name, in the order the usage text and the window list them.
inline constexpr std::array<std::pair<FormulaNotation, std::string_view>, 8> kFormulaNotations { {
    { FormulaNotation::System, "system" },
    { FormulaNotation::Overbar, "overbar" },
    { FormulaNotation::Prime, "prime" },
    { FormulaNotation::Logic, "logic" },
    { FormulaNotation::C, "c" },
    { FormulaNotation::Verilog, "verilog" },
    { FormulaNotation::Vhdl, "vhdl" },
    { FormulaNotation::Latex, "latex" },
} };

/// The name of \a notation: "system", "overbar", ...
constexpr std::string_view notationName(FormulaNotation notation)
{
    for (const auto& [value, name] : kFormulaNotations) {
        if (value == notation)
            return name;
    }
    return "system";
}

/// The notation called exactly \a name (in lower case, as notationName spells it); nothing for any other text.
constexpr std::optional<FormulaNotation> notationNamed(std::string_view name)
{
    for (const auto& [value, notationNameText] : kFormulaNotations) {
        if (notationNameText == name)
            return value;
    }
    return std::nullopt;
}

/// The names joined by \a separator: "system, overbar, ..." for a message, "system|overbar|..." for a usage line.
inline std::string notationNames(std::string_view separator)
{
    std::string names;
    for (const auto& entry : kFormulaNotations) {
        if (!names.empty())
            names += separator;
        names += entry.second;
    }
    return names;
}

} // namespace tessel
