#include "engine/common/LatexText.h"

#include <algorithm>

namespace tessel {

namespace {

/// The command for a character that text mode cannot take as it is; empty for the others.
std::string_view textCommand(char c)
{
    switch (c) {
    case '\\':
        return "\\textbackslash{}";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '#':
        return "\\#";
    case '$':
        return "\\$";
    case '%':
        return "\\%";
    case '&':
        return "\\&";
    case '_':
        return "\\_";
    case '~':
        return "\\textasciitilde{}";
    case '^':
        return "\\textasciicircum{}";
    case '|':
        return "\\textbar{}";
    case '<':
        return "\\textless{}";
    case '>':
        return "\\textgreater{}";
    default:
        return {};
    }
}

/// The signs of the logic and overbar notations, which a LaTeX document without a Unicode font cannot set as
/// text: each as the math symbol it is.
struct Sign {
    std::string_view utf8;
    std::string_view command;
};
constexpr Sign kSigns[] = {
    { "\xC2\xAC", "\\ensuremath{\\neg}" }, // ¬
    { "\xE2\x88\xA7", "\\ensuremath{\\wedge}" }, // ∧
    { "\xE2\x88\xA8", "\\ensuremath{\\vee}" }, // ∨
    { "\xC2\xB7", "\\ensuremath{\\cdot}" }, // ·
};

bool mathNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '#'
        || c == '$' || c == '%' || c == '&' || c == '{' || c == '}';
}

} // namespace

std::string escapeLatex(std::string_view text)
{
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto sign = std::find_if(std::begin(kSigns), std::end(kSigns),
            [&](const Sign& s) { return text.substr(pos, s.utf8.size()) == s.utf8; });
        if (sign != std::end(kSigns)) {
            out += sign->command;
            pos += sign->utf8.size();
            continue;
        }
        const char c = text[pos++];
        if (const std::string_view command = textCommand(c); !command.empty())
            out += command;
        else
            out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    return out;
}

std::string latexMathName(std::string_view name)
{
    if (name.empty() || !std::all_of(name.begin(), name.end(), mathNameCharacter))
        return "\\text{" + escapeLatex(name) + "}";
    // Text mode's escapes of these characters hold in math mode too.
    const std::string escaped = escapeLatex(name);
    return name.size() == 1 ? escaped : "\\mathit{" + escaped + "}";
}

} // namespace tessel
