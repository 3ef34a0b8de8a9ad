/*
 * Checks a proposed formula against the map and reports its verdict, the cells where it differs, a
 * judgement of each term and its cost beside the minimum. After the options are checked and the
 * map is loaded and validated, a file of answers is passed on to markAnswers, while a single
 * answer is parsed, compared and printed here as text or JSON. For a single answer the exit status
 * carries the verdict too, so a script can tell the outcomes apart without reading the output.
 */
#include "cli/CheckCommand.h"

#include "cli/AnswerMarking.h"
#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "cli/TeachingText.h"
#include "grid/Answer.h"
#include "map/DisplayText.h"

#include <sstream>

namespace tessel {

namespace {

constexpr std::string_view kAnswer = "--answer";
constexpr std::string_view kAnswers = "--answers";
constexpr std::string_view kFormat = "--format";

// Minimality is looked at only for an equivalent answer, so a cheap but wrong formula is "not
// equivalent" whatever its cost.
std::string_view verdictOf(const AnswerCheck& check)
{
    if (!check.equivalent())
        return "not equivalent";
    return check.isMinimum ? "equivalent, minimum" : "equivalent, not minimum";
}

/// The findings on one term of the answer, after its text.
std::string termFindings(const TTesselGrid& grid, const AnswerJudgement& term, const AnswerTerm& cells)
{
    // True for a product of sums, where a term stands for zeros of the map instead of ones. The
    // wording and the map value shown below turn on it.
    const bool sum = grid.GlueMethod == gmKNF;
    // A term such as x AND NOT x covers no cell, and in a product of sums the clause x OR NOT x
    // excludes none. It returns here, before its judgement or its region is used.
    if (term.empty)
        return std::string(sum ? "always true" : "never true") + " (it names a variable plain and inverted), redundant";
    const TermJudgement& j = term.judged;
    std::ostringstream out;
    // The cell named is one the term should not cover, so its map value is the opposite of the
    // target: 0 for a sum of products, 1 for a product of sums.
    if (!j.implicant) {
        out << "not an " << implicantWord(grid.GlueMethod) << " (covers set " << j.offCell << ", map " << (sum ? 1 : 0)
            << ")";
    } else if (!j.prime) {
        // droppableVariable and widened are read only in this branch, for an implicant that is not
        // prime: the first names the literal that can go, the second is the term left without it.
        out << implicantWord(grid.GlueMethod) << ", not prime ("
            << literalText(grid, *cells.region, j.droppableVariable) << " can go: " << grid.TermText(j.widened) << ")";
    } else {
        out << implicantWord(grid.GlueMethod) << ", prime";
    }
    out << (j.redundant ? ", redundant" : ", not redundant");
    return out.str();
}

std::string costText(const Cost& cost)
{
    return std::to_string(cost.terms) + " terms " + std::to_string(cost.literals) + " literals";
}

void printText(const TTesselGrid& grid, const Answer& answer, const AnswerCheck& check, std::ostream& out)
{
    out << "Verdict: " << verdictOf(check) << '\n';
    for (const CellDifference& d : check.differences)
        out << "Differs: set " << d.setNumber << " (map " << d.mapValue << ", answer " << d.answerValue << ")\n";
    // One index runs through three lists: check.terms, answer.written and answer.terms must keep
    // the same order and length.
    for (std::size_t t = 0; t < check.terms.size(); ++t)
        out << '"' << displayText(answer.written[t].text)
            << "\": " << displayText(termFindings(grid, check.terms[t], answer.terms[t])) << '\n';
    out << "Cost: answer " << costText(check.answer) << "; minimum " << costText(check.minimum) << '\n';
}

std::string jsonCost(const Cost& cost)
{
    return "{\"terms\": " + std::to_string(cost.terms) + ", \"literals\": " + std::to_string(cost.literals) + "}";
}

std::string jsonBool(bool value)
{
    return value ? "true" : "false";
}

// Writes the same findings as printText with a fixed set of keys: a value that does not apply to a
// term is null or a fixed boolean, so a reader need not test whether a key exists.
void printJson(const TTesselGrid& grid, const Answer& answer, const AnswerCheck& check, std::ostream& out)
{
    out << "{\n  \"verdict\": " << jsonString(verdictOf(check)) << ",\n";
    out << "  \"method\": " << jsonString(grid.GlueMethod == gmKNF ? "knf" : "dnf") << ",\n";
    out << "  \"equivalent\": " << jsonBool(check.equivalent()) << ",\n";
    out << "  \"minimum\": " << jsonBool(check.isMinimum) << ",\n";
    out << "  \"minimum_proven\": " << jsonBool(check.minimumProven) << ",\n";
    out << "  \"differs\": [";
    for (std::size_t i = 0; i < check.differences.size(); ++i) {
        const CellDifference& d = check.differences[i];
        out << (i ? ", " : "") << "{\"set\": " << d.setNumber << ", \"map\": " << d.mapValue
            << ", \"answer\": " << d.answerValue << "}";
    }
    out << "],\n  \"terms\": [";
    for (std::size_t t = 0; t < check.terms.size(); ++t) {
        const AnswerJudgement& term = check.terms[t];
        const TermJudgement& j = term.judged;
        // False for a term that names a variable plain and inverted; the fields of j are then left
        // out of the output.
        const bool judged = !term.empty;
        // An empty term is written as implicant true, prime false and redundant true, with null
        // for the off-set cell and the droppable literal. For other terms, prime is true only if
        // the term is also an implicant, and a droppable literal appears only for an implicant
        // that is not prime.
        out << (t ? "," : "") << "\n    {\"text\": " << jsonString(answer.written[t].text)
            << ", \"empty\": " << jsonBool(term.empty) << ", \"implicant\": " << jsonBool(!judged || j.implicant)
            << ", \"covers_off_set\": " << (judged && !j.implicant ? std::to_string(j.offCell) : "null")
            << ", \"prime\": " << jsonBool(judged && j.implicant && j.prime) << ", \"droppable_literal\": "
            << (judged && j.implicant && !j.prime
                       ? jsonString(literalText(grid, *answer.terms[t].region, j.droppableVariable))
                       : "null")
            << ", \"redundant\": " << jsonBool(!judged || j.redundant) << "}";
    }
    out << (check.terms.empty() ? "" : "\n  ") << "],\n";
    out << "  \"cost\": {\"answer\": " << jsonCost(check.answer) << ", \"minimum\": " << jsonCost(check.minimum)
        << "}\n}\n";
}

// Equivalence is decided before cost, in the same order as verdictOf, so the status and the
// printed verdict agree.
int statusOf(const AnswerCheck& check)
{
    if (!check.equivalent())
        return kExitNotEquivalent;
    return check.isMinimum ? static_cast<int>(kExitSuccess) : static_cast<int>(kExitNotMinimum);
}

int runCheck(const ParsedArguments& arguments, CliSession& session)
{
    const std::optional<std::string> formula = arguments.option(kAnswer);
    const std::optional<std::string> answers = arguments.option(kAnswers);
    // The default depends on the mode: tsv with --answers, text otherwise. It is settled before
    // the checks below, so they test a default and a given format alike.
    const std::string format = arguments.option(kFormat).value_or(answers ? "tsv" : "text");
    // The order matters: giving both kinds of answer is refused first, then the --answers cases
    // are finished, and what remains is the single-answer mode.
    const auto commandOptions = [&]() -> std::optional<std::string> {
        if (formula && answers)
            return "give one answer (--answer FORMULA) or a file of answers (--answers FILE), not both";
        if (answers && answers->empty())
            return "the file of answers is empty (--answers FILE)";
        // "text" is refused here although a single answer accepts it, and the general format test
        // further down refuses "tsv".
        if (answers && format != "tsv" && format != "json")
            return "--format takes tsv or json with --answers, not \"" + format + "\"";
        // Leaves before the demand for --answer, which a file of answers replaces.
        if (answers)
            return std::nullopt;
        if (!formula)
            return "check needs the answer: --answer FORMULA";
        if (format != "text" && format != "json")
            return "--format takes text or json, not " + quotedForDisplay(format);
        return std::nullopt;
    };
    if (const int loaded = loadMapWithMethod(arguments, session, commandOptions); loaded != kExitSuccess)
        return loaded;
    // Both ways below need a map that has passed this: markAnswers states it as its precondition
    // and does not repeat it.
    if (!session.grid.ValidateCard())
        return kExitRefused;
    // Returns before formula is dereferenced, since it is empty whenever --answers was given.
    if (answers)
        return markAnswers(session, *answers, format == "json" ? MarkingFormat::Json : MarkingFormat::Tsv);
    // The answer is read by the grid's current method, so with knf it is taken as a product of
    // sums.
    const Result<Answer> answer = session.grid.ReadAnswer(*formula, session.grid.GlueMethod);
    if (!answer) {
        session.reportError(std::string(kAnswer) + ": " + answer.error());
        return kExitRefused;
    }
    const GlueInput map = session.grid.AnalysisInput();
    // The minimum is computed from the same snapshot of the map that the answer is compared with,
    // so the verdict and the costs refer to one function.
    const AnswerCheck check = checkAnswer(map, answer->terms, exactMinimum(map));
    if (!check.minimumProven)
        session.err << "warning: the search for the minimum stopped at its limit: the minimum shown is not proven\n";
    if (format == "json")
        printJson(session.grid, *answer, check, session.out);
    else
        printText(session.grid, *answer, check, session.out);
    // The verdict decides the status in either output format. An unproven minimum adds the warning
    // above but no status of its own.
    return statusOf(check);
}

} // namespace

const CliCommand& checkCommand()
{
    // Initialized on the first call and never destroyed before program exit, so callers may keep
    // the reference.
    static const CliCommand command {
        "check",
        "Checks an answer for the map: whether it gives the map's function (\"*\" free), each of its terms,\n"
        "and its cost against the minimum. Exit status 3: not equivalent; 4: equivalent, not minimum.",
        {
            methodOption("dnf: the answer is a sum of products (the default), knf: a product of sums"),
            namesOption(),
            { kAnswer, "FORMULA",
                "the answer: in the formula syntax of --dnf and --knf, or as an expression (as --expr\n"
                "reads it) that is a sum of products, or with knf a product of sums" },
            { kAnswers, "FILE",
                "instead of --answer, a file of answers to mark, one a line after its identifier\n"
                "(\"ID<TAB>ANSWER\", or \"ID ANSWER\" for an identifier without blanks; \"#\" starts a\n"
                "comment line): one row per answer with its identifier, verdict and cost; exit status 0\n"
                "once all are marked" },
            { kFormat, "text|json|tsv",
                "text: one finding per line (the default), json: one JSON object; with --answers\n"
                "tsv: the rows as tab-separated values (the default), json: one JSON object" },
        },
        true,
        &runCheck,
    };
    return command;
}

} // namespace tessel
