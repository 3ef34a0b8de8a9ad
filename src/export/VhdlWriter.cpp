// The VHDL export: the standard logic library, an entity with one std_logic
// input per variable and the output y, and an architecture with one
// concurrent assignment.
#include "export/ExportWriters.h"
#include "export/ReservedWords.h"
#include "map/Utf8Text.h"

#include <cstdio>

namespace tessel {

namespace {

/// The code point of the UTF-8 character of \a length bytes at the start of \a text.
unsigned codePoint(std::string_view text, std::size_t length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i])); };
    if (length == 1)
        return byte(0);
    unsigned value = byte(0) & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (byte(i) & 0x3FU);
    return value;
}

/// \a line in ASCII, as VHDL-93 comments must be: a character beyond it as "<U+XXXX>".
std::string asciiComment(std::string_view line)
{
    std::string text;
    for (std::size_t pos = 0; pos < line.size();) {
        std::size_t length = 1;
        while (pos + length < line.size() && isUtf8Continuation(line[pos + length]))
            ++length;
        if (static_cast<unsigned char>(line[pos]) < 0x80) {
            text += line[pos];
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "<U+%04X>", codePoint(line.substr(pos), length));
            text += code;
        }
        pos += length;
    }
    return text;
}

} // namespace

std::string vhdlText(const ExportDraft& draft)
{
    std::string text;
    for (const std::string& line : draft.comment)
        text += "-- " + asciiComment(line) + "\n";
    text += "library ieee;\nuse ieee.std_logic_1164.all;\n\n";
    text += "entity " + draft.unitName + " is\n";
    text += "    port (\n";
    for (int i = 1; i <= draft.legal.variableCount; ++i)
        text += "        " + draft.legal.names[static_cast<std::size_t>(i)] + " : in std_logic;\n";
    text += "        " + std::string(kHdlOutput) + " : out std_logic\n";
    text += "    );\n";
    text += "end entity " + draft.unitName + ";\n\n";
    const std::string architecture(kVhdlArchitecture);
    text += "architecture " + architecture + " of " + draft.unitName + " is\n";
    text += "begin\n";
    const std::string assign = "    " + std::string(kHdlOutput) + " <= ";
    text += assign + wrappedFormula(formulaPieces(draft.legal, FormulaNotation::Vhdl), assign.size(), "\n        ")
        + ";\n";
    text += "end architecture " + architecture + ";\n";
    return text;
}

} // namespace tessel
