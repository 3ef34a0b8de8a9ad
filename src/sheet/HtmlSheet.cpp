/*
 * Writes the sheet into one HTML string: all the exercises first, then the key. Both loops use the
 * same index into sheet.exercises, so an exercise and its answer carry the same number in their
 * headings and ids. Plain text goes through pageText, while formulaHtml, setNumbersHtml and the
 * SVG functions return markup that must not be escaped again. Values, formulas and phrases come
 * from the sheet model; the code here adds the markup around them.
 */
#include "sheet/HtmlSheet.h"

#include "picture/SvgPicture.h"
#include "sheet/ExerciseSheet.h"
#include "storage/HtmlExport.h"

#include <cstdio>

namespace tessel {

namespace {

// The class names must match those written by formulaHtml, writeExercise, writeKey and
// htmlSheetText. The page-break properties repeat the break ones under their older names, for
// browsers that know just those.
constexpr std::string_view kStyle = R"(body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; margin: 2em; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.15em; margin-bottom: 0.3em; }
.exercise { break-inside: avoid; page-break-inside: avoid; margin-bottom: 2em; }
.seed { font-size: 0.85em; color: #555555; }
.formula { overflow-wrap: anywhere; }
.bar { text-decoration: overline; }
.key { break-before: page; page-break-before: always; }
svg { display: block; max-width: 100%; height: auto; margin: 0.5em 0; }
@media print { body { margin: 0; } }
)";

/// Text for the page: markup escaped, control characters (which no text of the page should hold) shown as "?".
std::string pageText(std::string_view text)
{
    std::string shown;
    // Works on bytes: the cast keeps the bytes of UTF-8 letters at 0x80 and above, where a signed
    // char would be negative and turn them into "?". Line breaks and tabs count as control
    // characters here.
    for (const char c : text)
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return escapeHtml(shown);
}

// The "#", six digits and the closing null fill the 8 bytes exactly, so the mask to 24 bits is
// needed: a seventh digit would be cut off.
std::string colourText(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

/// A formula in the sheet's notation, a negated literal of the overbar notation, and of the system's text where
/// "|" stands for the bar, under a real bar, as in the LaTeX sheet. A line may break after the sign between two
/// terms; with \a coloured each term takes its loop's colour.
std::string formulaHtml(const ExerciseSheet& sheet, const std::vector<FormulaPiece>& pieces, bool coloured)
{
    const bool bars
        = sheet.options.notation == FormulaNotation::System || sheet.options.notation == FormulaNotation::Overbar;
    std::string html;
    // The outer loop has no step of its own. The inner one takes at least the piece whose term was
    // just read, so i moves on each time, and neighbouring pieces of one term end up in a single
    // run.
    for (std::size_t i = 0; i < pieces.size();) {
        const int term = pieces[i].term;
        std::string run;
        for (; i < pieces.size() && pieces[i].term == term; ++i) {
            const FormulaPiece& piece = pieces[i];
            // Under a bar goes the bare name, since the bar itself shows the negation; otherwise
            // the piece's text is used, which is already written in the notation.
            run += piece.negated && bars ? "<span class=\"bar\">" + pageText(piece.name) + "</span>"
                                         : pageText(piece.text);
        }
        // A negative term marks pieces that belong to no term, such as the sign between two. They
        // stay uncoloured, and the <wbr> after them is where a long formula may break.
        if (term < 0)
            html += run + "<wbr>";
        else
            html += coloured ? "<span style=\"color: " + colourText(loopColour(term)) + "\">" + run + "</span>" : run;
    }
    // Without terms there are no pieces: an empty sum is 0 and an empty product is 1.
    if (html.empty())
        html = sheet.options.method == gmDNF ? "0" : "1";
    return html;
}

// For a sum with the names a, b, c, the targets 1 and 4 and the don't care 6, this gives "f(a, b,
// c) = &Sigma;m(1, 4) + d(6)"; a product has "&Pi;M(1, 4) &middot; D(6)" on the right. The result
// is markup, with the names already escaped.
std::string setNumbersHtml(const ExerciseSheet& sheet, const SheetExercise& exercise)
{
    const bool dnf = sheet.options.method == gmDNF;
    const GlueInput input = exercise.function.input(sheet.options.method);
    std::string head = "f(";
    // Variables count from 1, and so does the index into names.
    for (int i = 1; i <= exercise.function.variableCount; ++i)
        head += (i > 1 ? ", " : "") + pageText(sheet.options.names[static_cast<std::size_t>(i)]);
    // Without targets the constant takes the place of the list, and don't cares are still added
    // after it, as in "0 + d(6)".
    std::string html = input.targets.none()
        ? std::string(dnf ? "0" : "1")
        : std::string(dnf ? "&Sigma;m(" : "&Pi;M(") + setNumberList(input.targets) + ")";
    if (input.dontCares.any())
        html += std::string(dnf ? " + d(" : " &middot; D(") + setNumberList(input.dontCares) + ")";
    return head + ") = " + html;
}

void writeExercise(std::string& html, const ExerciseSheet& sheet, std::size_t index)
{
    const SheetExercise& exercise = sheet.exercises[index];
    html += "<section class=\"exercise\" id=\"exercise-" + std::to_string(index + 1) + "\">\n";
    html += "<h2>" + pageText(sheet_text::exerciseTitle(index)) + "</h2>\n";
    html += "<p class=\"seed\">" + pageText(sheet_text::seedLine(exercise)) + "</p>\n";
    html += "<p class=\"formula\">" + setNumbersHtml(sheet, exercise) + "</p>\n";
    // Uncoloured, because the student's map has no loops for the colours to point to.
    html += "<p class=\"formula\">f = " + formulaHtml(sheet, canonicalFormula(sheet, exercise), false) + "</p>\n";
    html += svgPictureElement(exercisePicture(sheet, exercise));
    html += "</section>\n";
}

void writeKey(std::string& html, const ExerciseSheet& sheet, std::size_t index)
{
    const SheetExercise& exercise = sheet.exercises[index];
    const ExerciseKey& key = exercise.key;
    html += "<section class=\"exercise\" id=\"key-" + std::to_string(index + 1) + "\">\n";
    html += "<h2>" + pageText(sheet_text::exerciseTitle(index)) + "</h2>\n";
    html += svgPictureElement(keyPicture(sheet, exercise));
    // Coloured, so that each term can be matched with its loop in the map above.
    html += "<p class=\"formula\">Minimum: F = " + formulaHtml(sheet, minimumFormula(sheet, exercise), true) + " ("
        + pageText(sheet_text::costText(key, exercise.function.variableCount)) + ")</p>\n";
    html += "<p>Minimum covers: " + pageText(sheet_text::coverCountText(key)) + "</p>\n";
    html += "<p class=\"formula\">" + pageText(sheet_text::essentialsLabel(sheet.options.method)) + ": ";
    if (key.essentials.empty())
        html += "none";
    // Each prime is set as a formula of its own, without colour, and the commas between them are
    // added here.
    for (std::size_t p = 0; p < key.essentials.size(); ++p)
        html += (p ? ", " : "") + formulaHtml(sheet, primeFormula(sheet, exercise, key.essentials[p]), false);
    html += "</p>\n</section>\n";
}

} // namespace

std::string htmlSheetText(const ExerciseSheet& sheet)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<meta name=\"generator\" content=\"" TESSEL_PRODUCT_LABEL "\">\n";
    html += "<title>" + pageText(sheet_text::kTitle) + "</title>\n";
    html += "<!-- Request: " + pageText(sheet.request) + " -->\n";
    // The style sheet goes in unescaped: browsers do not decode entities inside a style element,
    // so escaped quotes would spoil the rules.
    html += "<style>\n" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    html += "<section class=\"exercises\">\n<h1>" + pageText(sheet_text::kTitle) + "</h1>\n";
    html += "<p>" + pageText(sheet_text::instructions(sheet.options.method)) + "</p>\n";
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i)
        writeExercise(html, sheet, i);
    // The class "key" on this section is what makes the answers start on a new page in print.
    html += "</section>\n<section class=\"key\">\n<h1>" + pageText(sheet_text::kKeyTitle) + "</h1>\n";
    for (std::size_t i = 0; i < sheet.exercises.size(); ++i)
        writeKey(html, sheet, i);
    html += "</section>\n</body>\n</html>\n";
    return html;
}

} // namespace tessel
