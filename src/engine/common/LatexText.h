// Text for LaTeX: a name or a label in text mode with its special characters
// written as commands, and a variable's name for math mode, where a name of
// several letters must read as one symbol and letters beyond ASCII need text.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// \a text for LaTeX's text mode: its special characters written as commands, the signs of logic that the
/// formula notations use as math inside text, and control characters as "?".
std::string escapeLatex(std::string_view text);

/// \a name for LaTeX's math mode, as one symbol: a name of ASCII letters and digits with "_ # $ % & { }"
/// escaped stands as it is when it is one character and in \mathit{...} when longer ("A", "\mathit{X\_1}");
/// any other name (letters beyond ASCII, "~", "^", "\", blanks, punctuation) is text in \text{...}, with the
/// escapes of escapeLatex ("\text{Ж1}"). \text needs the amsmath package.
std::string latexMathName(std::string_view name);

} // namespace tessel
