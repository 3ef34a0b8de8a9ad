/*
 * Marks a whole file of answers against one map. The file is read and split into listed answers,
 * the exact minimum is computed once, and each answer is then parsed by the grid and checked
 * against that shared minimum. The outcomes are collected first and printed together as
 * tab-separated rows or one JSON object, while warnings go out separately during the loop.
 */
#include "cli/AnswerMarking.h"

#include "cli/TeachingText.h"
#include "grid/Answer.h"
#include "input/AnswerList.h"
#include "map/DisplayText.h"
#include "storage/SafeFile.h"

#include <optional>

namespace tessel {

namespace {

/// What one answer of the file came to.
struct MarkedAnswer {
    // Points into the answers vector of markAnswers, which must stay alive and unchanged until the
    // rows are printed.
    const ListedAnswer* listed = nullptr;
    std::optional<AnswerCheck> check; ///< none for an answer that cannot be read
    std::string error; ///< why it cannot be read
};

// The missing check is tested first because the later lines dereference it.
std::string verdictOf(const MarkedAnswer& marked)
{
    if (!marked.check)
        return "unreadable";
    if (!marked.check->equivalent())
        return "not equivalent";
    return marked.check->isMinimum ? "equivalent, minimum" : "equivalent, not minimum";
}

std::string costText(const Cost& cost)
{
    return std::to_string(cost.terms) + " terms " + std::to_string(cost.literals) + " literals";
}

std::string jsonCost(const Cost& cost)
{
    return "{\"terms\": " + std::to_string(cost.terms) + ", \"literals\": " + std::to_string(cost.literals) + "}";
}

// An unreadable answer still gets its three columns, the last one empty, so the column count stays
// the same from row to row.
void printTsv(const std::vector<MarkedAnswer>& marked, std::ostream& out)
{
    for (const MarkedAnswer& m : marked)
        out << displayText(m.listed->id) << '\t' << verdictOf(m) << '\t' << (m.check ? costText(m.check->answer) : "")
            << '\n';
}

void printJson(const TTesselGrid& grid, const Cost& minimum, bool proven, const std::vector<MarkedAnswer>& marked,
    std::ostream& out)
{
    out << "{\n  \"method\": " << jsonString(grid.GlueMethod == gmKNF ? "knf" : "dnf") << ",\n";
    out << "  \"minimum\": " << jsonCost(minimum) << ",\n";
    out << "  \"minimum_proven\": " << (proven ? "true" : "false") << ",\n";
    out << "  \"answers\": [";
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const MarkedAnswer& m = marked[i];
        out << (i ? "," : "") << "\n    {\"id\": " << jsonString(m.listed->id) << ", \"line\": " << m.listed->line
            << ", \"verdict\": " << jsonString(verdictOf(m))
            << ", \"cost\": " << (m.check ? jsonCost(m.check->answer) : "null");
        if (!m.check)
            out << ", \"error\": " << jsonString(m.error);
        out << "}";
    }
    // With no answers the array closes on the same line as "[]"; otherwise the bracket goes on a
    // line of its own.
    out << (marked.empty() ? "" : "\n  ") << "]\n}\n";
}

} // namespace

int markAnswers(CliSession& session, const std::string& fileName, MarkingFormat format)
{
    const Result<std::string> text = readRegularFile(fileName, kMaxAnswerFileSize);
    if (!text) {
        // A missing file is worded here with its name; other failures keep the reader's own
        // message.
        session.reportError(
            text.code() == ErrorCode::FileMissing ? "no such file: " + quotedForDisplay(fileName) : text.error());
        return kExitRefused;
    }
    const std::vector<ListedAnswer> answers = readAnswerList(*text);
    if (answers.empty()) {
        session.reportError(quotedForDisplay(fileName) + " holds no answer (a line \"IDENTIFIER ANSWER\" each)");
        return kExitRefused;
    }
    TTesselGrid& grid = session.grid;
    const GlueInput map = grid.AnalysisInput();
    // The search depends on the map alone, so one result serves every answer in the loop.
    const ExactResult minimum = exactMinimum(map);
    if (!minimum.proven)
        session.err << "warning: the search for the minimum stopped at its limit: the minimum shown is not proven\n";
    std::vector<MarkedAnswer> marked;
    for (const ListedAnswer& listed : answers) {
        MarkedAnswer m { &listed, std::nullopt, {} };
        // An identifier with nothing after it becomes an error here and does not reach ReadAnswer,
        // so it is reported like an answer that fails to parse.
        const Result<Answer> answer = listed.answer.empty() ? Result<Answer>(Error { "no answer after the identifier" })
                                                            : grid.ReadAnswer(listed.answer, grid.GlueMethod);
        if (answer) {
            m.check = checkAnswer(map, answer->terms, minimum);
        } else {
            m.error = answer.error();
            // A bad answer is a warning, not a stop: it is still recorded below and the loop goes
            // on.
            session.messages.showMessage(MessageKind::Warning,
                fileName + ": line " + std::to_string(listed.line) + " (\"" + listed.id + "\"): " + m.error,
                MessageButtons::Ok);
        }
        marked.push_back(std::move(m));
    }
    if (format == MarkingFormat::Json)
        printJson(grid, costOf(minimum, map.shape.variableCount), minimum.proven, marked, session.out);
    else
        printTsv(marked, session.out);
    // The status says that the marking was done, not that the answers are right: a file of wrong
    // or unreadable answers also ends here.
    return kExitSuccess;
}

} // namespace tessel
