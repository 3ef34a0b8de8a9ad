// The languages a result can be exported to, by the names the command line
// gives them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessel {

enum class ExportFormat : std::uint8_t {
    Verilog, ///< a module with one input per variable and the output y
    Vhdl, ///< an entity and its architecture, std_logic ports, the output y
    C, ///< a header with one static inline bool function
    Latex, ///< an align* fragment: the function of the map and its minimal form
};

/// A format by its names.
struct ExportFormatNames {
    ExportFormat format;
    std::string_view name; ///< on the command line: "verilog"
    std::string_view language; ///< in messages: "Verilog"
    std::string_view unit; ///< what the file defines: "the Verilog module"
};

/// Every format, in the order the usage text lists them.
inline constexpr std::array<ExportFormatNames, 4> kExportFormats { {
    { ExportFormat::Verilog, "verilog", "Verilog", "the Verilog module" },
    { ExportFormat::Vhdl, "vhdl", "VHDL", "the VHDL entity" },
    { ExportFormat::C, "c", "C", "the C function" },
    { ExportFormat::Latex, "latex", "LaTeX", "the LaTeX function" },
} };

/// The format called exactly \a name ("verilog", "vhdl", "c", "latex"); nothing for any other text.
constexpr std::optional<ExportFormat> exportFormatNamed(std::string_view name)
{
    for (const ExportFormatNames& entry : kExportFormats) {
        if (entry.name == name)
            return entry.format;
    }
    return std::nullopt;
}

/// The names of \a format.
constexpr const ExportFormatNames& exportFormatNames(ExportFormat format)
{
    for (const ExportFormatNames& entry : kExportFormats) {
        if (entry.format == format)
            return entry;
    }
    return kExportFormats.front();
}

/// The language's own spelling, for messages: "Verilog", "VHDL", "C", "LaTeX".
constexpr std::string_view exportLanguageName(ExportFormat format)
{
    return exportFormatNames(format).language;
}

/// What the unit of \a format is called, for messages: "the Verilog module", "the VHDL entity", ...
constexpr std::string_view exportUnitKind(ExportFormat format)
{
    return exportFormatNames(format).unit;
}

} // namespace tessel
