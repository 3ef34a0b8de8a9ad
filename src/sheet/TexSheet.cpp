#include "sheet/TexSheet.h"

#include "engine/common/LatexText.h"
#include "picture/TikzPicture.h"
#include "sheet/ExerciseSheet.h"

#include <cstdio>

namespace tessel {

namespace {

/// A picture wider than this many points is scaled down to the width of the text.
constexpr double kTextWidth = 450;

std::string loopColourName(int term)
{
    return "loop" + std::to_string(term % kLoopColourCount + 1);
}

std::string colourDefinitions()
{
    std::string tex;
    for (int k = 0; k < kLoopColourCount; ++k) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(loopColour(k)));
        tex += "\\definecolor{" + loopColourName(k) + "}{HTML}{" + rgb + "}\n";
    }
    return tex;
}

/// A formula in the sheet's notation. LaTeX's notation is math already; the others are text, where a negated
/// literal of the system's text and of the overbar notation is its name under a bar, as in the pictures. A line
/// may break after the sign between two terms; with \a coloured each term takes its loop's colour.
std::string formulaTex(const ExerciseSheet& sheet, const std::vector<FormulaPiece>& pieces, bool coloured)
{
    const FormulaNotation notation = sheet.options.notation;
    const bool math = notation == FormulaNotation::Latex;
    const bool barred = notation == FormulaNotation::System || notation == FormulaNotation::Overbar;
    std::string tex;
    for (std::size_t i = 0; i < pieces.size();) {
        const int term = pieces[i].term;
        std::string run;
        for (; i < pieces.size() && pieces[i].term == term; ++i) {
            const FormulaPiece& piece = pieces[i];
            if (math)
                run += piece.text;
            else if (piece.negated && barred)
                run += "$\\overline{\\mbox{" + escapeLatex(piece.name) + "}}$";
            else
                run += escapeLatex(piece.text);
        }
        if (term < 0)
            tex += run + "\\allowbreak ";
        else
            tex += coloured ? "\\textcolor{" + loopColourName(term) + "}{" + run + "}" : run;
    }
    if (tex.empty())
        tex = sheet.options.method == gmDNF ? "0" : "1";
    return math ? "$" + tex + "$" : tex;
}

/// "f(X_1, ...)": the function's name and its variables for math mode.
std::string functionHead(const ExerciseSheet& sheet, int variableCount)
{
    std::string head = "f(";
    for (int i = 1; i <= variableCount; ++i)
        head += (i > 1 ? ", " : "") + latexMathName(sheet.options.names[static_cast<std::size_t>(i)]);
    return head + ")";
}

/// The function by its set numbers, as the export writes it: "\sum m(1, 3) + d(7)" or "\prod M(0, 2) \cdot D(7)".
std::string setNumbersTex(const ExerciseSheet& sheet, const SheetExercise& exercise)
{
    const bool dnf = sheet.options.method == gmDNF;
    const GlueInput input = exercise.function.input(sheet.options.method);
    std::string tex = input.targets.none()
        ? std::string(dnf ? "0" : "1")
        : std::string(dnf ? "\\sum m(" : "\\prod M(") + setNumberList(input.targets) + ")";
    if (input.dontCares.any())
        tex += std::string(dnf ? " + d(" : " \\cdot D(") + setNumberList(input.dontCares) + ")";
    return "$" + functionHead(sheet, exercise.function.variableCount) + " = " + tex + "$";
}

std::string pictureTex(const MapPicture& picture)
{
    const std::string environment = tikzPictureEnvironment(picture);
    if (picture.width <= kTextWidth)
        return "\\begin{center}\n" + environment + "\\end{center}\n";
    return "\\begin{center}\n\\resizebox{\\linewidth}{!}{%\n" + environment + "}\n\\end{center}\n";
}

void writeExercise(std::string& tex, const ExerciseSheet& sheet, std::size_t index)
{
    const SheetExercise& exercise = sheet.exercises[index];
    tex += "\\begin{exercise}\n";
    tex += "\\subsection*{" + escapeLatex(sheet_text::exerciseTitle(index)) + "}\n";
    // The request is one long word: a line may break after each of its commas.
    std::string seed = escapeLatex(sheet_text::seedLine(exercise));
    for (std::size_t comma = seed.find(','); comma != std::string::npos; comma = seed.find(',', comma + 1))
        seed.insert(comma + 1, "\\allowbreak ");
    tex += "{\\small " + seed + "}\n\n";
    tex += setNumbersTex(sheet, exercise) + "\n\n";
    tex += "$f = {}$" + formulaTex(sheet, canonicalFormula(sheet, exercise), false) + "\n";
    tex += pictureTex(exercisePicture(sheet, exercise));
    tex += "\\end{exercise}\n";
}

void writeKey(std::string& tex, const ExerciseSheet& sheet, std::size_t index)
{
    const SheetExercise& exercise = sheet.exercises[index];
    const ExerciseKey& key = exercise.key;
    tex += "\\begin{exercise}\n";
    tex += "\\subsection*{" + escapeLatex(sheet_text::exerciseTitle(index)) + "}\n";
    tex += pictureTex(keyPicture(sheet, exercise));
    tex += "Minimum: $F = {}$" + formulaTex(sheet, minimumFormula(sheet, exercise), true) + " ("
        + escapeLatex(sheet_text::costText(key, exercise.function.variableCount)) + ")\n\n";
    tex += "Minimum covers: " + escapeLatex(sheet_text::coverCountText(key)) + "\n\n";
    tex += escapeLatex(sheet_text::essentialsLabel(sheet.options.method)) + ": ";
    if (key.essentials.empty())
        tex += "none";
    for (std::size_t p = 0; p < key.essentials.size(); ++p)
        tex += (p ? ", " : "") + formulaTex(sheet, primeFormula(sheet, exercise, key.essentials[p]), false);
    tex += "\n\\end{exercise}\n";
}

/// Whether the names of the sheet hold letters beyond ASCII, which need a font encoding for them; the cells of
/// every map hold only 1, 0 and *.
bool needsCyrillic(const ExerciseSheet& sheet)
{
    return !sheet.exercises.empty() && pictureNeedsCyrillic(exercisePicture(sheet, sheet.exercises.front()));
}

} // namespace

std::string texSheetText(const ExerciseSheet& sheet)
{
    std::string tex = "% Karnaugh map exercises and their key, written by " TESSEL_PRODUCT_LABEL "\n";
    tex += "% Request: " + sheet.request + "\n";
    tex += "\\documentclass[a4paper,11pt]{article}\n";
    if (needsCyrillic(sheet))
        tex += "\\usepackage[T2A,T1]{fontenc}\n";
    tex += "\\usepackage{amsmath}\n\\usepackage{graphicx}\n\\usepackage{tikz}\n";
    tex += "\\usepackage[margin=2cm]{geometry}\n";
    tex += colourDefinitions();
    tex += "\\setlength{\\parindent}{0pt}\n\\setlength{\\parskip}{0.6ex}\n";
    // An exercise, and the key of one, stays on one page.
    tex += "\\newenvironment{exercise}{\\begin{minipage}{\\linewidth}\\raggedright\\setlength{\\parskip}{0.6ex}}"
           "{\\end{minipage}\\par\\bigskip}\n";
    tex += "\\begin{document}\n";
    // Formulas break only between terms, where justified lines would have no room to stretch.
    tex += "\\raggedright\n";
    tex += "\\section*{" + escapeLatex(sheet_text::kTitle) + "}\n";
    tex += escapeLatex(sheet_text::instructions(sheet.options.method)) + "\n\n";
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i)
        writeExercise(tex, sheet, i);
    tex += "\\clearpage\n\\section*{" + escapeLatex(sheet_text::kKeyTitle) + "}\n";
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i)
        writeKey(tex, sheet, i);
    tex += "\\end{document}\n";
    return tex;
}

} // namespace tessel
