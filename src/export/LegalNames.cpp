/*
 * Turns the map's variable names into names an exported file can hold, and says why a chosen unit
 * name cannot be used. Each variable is first respelled on its own, then numbered until it clashes
 * with no keyword, no name of the file and no earlier variable. A unit name is never altered, only
 * refused with a reason. Both paths share the keyword test and the name comparison of
 * ReservedWords.h.
 */
#include "export/LegalNames.h"

#include "export/ReservedWords.h"
#include "map/DisplayText.h"
#include "map/Utf8Text.h"

#include <algorithm>

namespace tessel {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNameCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

/// Steps 1 to 3 of the rule: the name in the characters the language takes.
std::string legalSpelling(std::string_view name, ExportFormat format)
{
    std::string spelling;
    for (std::size_t pos = 0; pos < name.size(); ++pos) {
        // Only the lead byte of a multi-byte character yields a "_", so "é" becomes one "_" and
        // not two.
        if (isUtf8Continuation(name[pos]))
            continue;
        spelling += isNameCharacter(name[pos]) ? name[pos] : '_';
    }
    // From here on the spelling is never empty, which front() and back() below rely on.
    if (spelling.empty() || !isAsciiLetter(spelling.front()))
        spelling.insert(0, "v");
    if (format == ExportFormat::Vhdl) {
        // Runs shrink before the end is trimmed, so at most one "_" is left to drop: "A__" becomes
        // "A_", then "A". The suffix "_2" added later therefore cannot form a double "_".
        spelling.erase(
            std::unique(spelling.begin(), spelling.end(), [](char a, char b) { return a == '_' && b == '_'; }),
            spelling.end());
        if (spelling.back() == '_')
            spelling.pop_back();
    }
    return spelling;
}

bool isTaken(const std::vector<std::string>& taken, std::string_view name, ExportFormat format)
{
    return std::any_of(
        taken.begin(), taken.end(), [&](const std::string& other) { return sameName(other, name, format); });
}

} // namespace

LegalNames legalNames(const VarNames& names, int variableCount, ExportFormat format, std::string_view unitName)
{
    LegalNames legal { names, {} };
    if (format == ExportFormat::Latex)
        return legal;
    // Starting from the file's own names makes a Verilog variable "y" come out as y_2.
    std::vector<std::string> taken = namesOfTheFile(format, unitName);
    for (int i = 1; i <= variableCount; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        const std::string spelling = legalSpelling(name, format);
        std::string written = spelling;
        // Each candidate is built from the spelling, not from the last candidate: "A-B", "A+B" and
        // "A B" give A_B, A_B_2 and A_B_3.
        for (int k = 2; isKeyword(written, format) || isTaken(taken, written, format); ++k)
            written = spelling + "_" + std::to_string(k);
        taken.push_back(written);
        if (written != name)
            legal.renamed.push_back({ i, name, written });
        legal.names[static_cast<std::size_t>(i)] = std::move(written);
    }
    return legal;
}

std::optional<std::string> unitNameFault(std::string_view name, ExportFormat format)
{
    if (name.empty())
        return "is empty";
    if (format == ExportFormat::Latex) {
        if (holdsControlCharacter(name))
            return "holds a control character";
        return std::nullopt;
    }
    const std::string language(exportLanguageName(format));
    if (!isAsciiLetter(name.front()))
        return "does not start with a letter";
    if (const auto bad = std::find_if_not(name.begin(), name.end(), isNameCharacter); bad != name.end())
        return "holds " + quotedForDisplay(utf8Prefix(name.substr(static_cast<std::size_t>(bad - name.begin())), 1))
            + ", which a " + language + " name cannot hold";
    if (format == ExportFormat::Vhdl && (name.find("__") != std::string_view::npos || name.back() == '_'))
        return "holds two \"_\" in a row or ends in one, which VHDL does not allow";
    if (isKeyword(name, format))
        return "is a keyword of " + language;
    if (format != ExportFormat::C && sameName(name, kHdlOutput, format))
        return "is the name of the output y";
    const std::vector<std::string> fileNames = namesOfTheFile(format, "");
    // The first entry is the unit's own name, passed empty here, so the search starts at the
    // second.
    if (std::any_of(fileNames.begin() + 1, fileNames.end(),
            [&](const std::string& other) { return !other.empty() && sameName(other, name, format); }))
        return "is a name the " + language + " file gives to something else";
    return std::nullopt;
}

} // namespace tessel
