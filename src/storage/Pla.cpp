/*
 * Reads a single-output PLA text into the cell values of a function of 2 to 8 inputs, and writes
 * the terms of a map as such a text. Reading feeds each line's words to a Reader, which either
 * records a directive or stores a cube as a mask and a value. Cells are filled only once all lines
 * are read, when the type and the number of inputs are settled. The first error ends the reading,
 * while a wrong cube count only adds a warning. Both directions put their labels through
 * checkPlaLabels, so a name that the reader would refuse is not written.
 */
#include "storage/Pla.h"

#include "map/DisplayText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace tessel {

namespace {

// The type decides which output characters count (see fill) and what cells outside every cube hold
// (see unnamedValue).
enum class PlaType { F, Fd, Fr, Fdr, R };

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Line ends are absent because nextLine has already cut them off. checkPlaLabels refuses labels
// with these same characters, as words would split them.
constexpr std::string_view kBlanks = " \t\v\f";
/// The characters of a directive or a label that a message quotes at most.
constexpr int kQuotedLength = 40;
/// The directives that describe the function; each comes once, before the first cube.
constexpr std::array<std::string_view, 5> kHeaderDirectives = { ".i", ".o", ".ilb", ".ob", ".type" };

// The results are views into the line and live only as long as the text behind it. No word is
// empty, so callers may look at its first character.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    for (std::size_t pos = line.find_first_not_of(kBlanks); pos != std::string_view::npos;
         pos = line.find_first_not_of(kBlanks, pos)) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, pos), line.size());
        out.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

/// The line that starts at \a pos, without its end (LF, CR LF or CR); \a pos moves to the next line.
std::string_view nextLine(std::string_view text, std::size_t& pos)
{
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    // For "a\r\nb" the end is 1 and the next line starts at 3. On a last line without a line end
    // the position becomes one more than the size, so a caller must compare it with the size
    // before calling again.
    pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    return line;
}

Error lineError(int line, const std::string& what)
{
    return Error { "line " + std::to_string(line) + ": " + what };
}

/// Text from the file in double quotes, at most kQuotedLength characters of it: a message stays one short line.
std::string quoted(std::string_view text)
{
    return quotedForDisplay(displayExcerpt(text, kQuotedLength));
}

/// A decimal count of any length; numbers beyond a billion read as a billion, which no file can match.
std::optional<long long> countOf(std::string_view text)
{
    // Only digits pass, so a sign, a decimal point or an empty word gives nullopt.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    constexpr long long kCeiling = 1'000'000'000;
    long long value = 0;
    for (char c : text)
        value = std::min(kCeiling, value * 10 + (c - '0'));
    return value;
}

/// What the cells that no cube names hold, by type.
std::string unnamedValue(PlaType type)
{
    // The value is the one that the cubes of the type leave over: "0" where they give the on-set,
    // "1" where they give the off-set, "*" where they give both.
    switch (type) {
    case PlaType::F:
    case PlaType::Fd:
        return "0";
    case PlaType::Fr:
        return "*";
    case PlaType::R:
        return "1";
    // This type lists all three sets, so a cell in none of them gets an empty text.
    case PlaType::Fdr:
        return "";
    }
    return "";
}

/// One cube line: the set numbers m with (m & mask) == value, and its output character.
struct CubeLine {
    // For three inputs, "1-0" gives mask 101 and value 100 in binary, which matches the set
    // numbers 4 and 6.
    unsigned mask = 0;
    unsigned value = 0;
    char output = '1';
    int line = 0;
};

// Collects what the lines say, in file order. Calls to directive and cube come first, then fill
// once, then checkAnnouncedCubes; fn is complete only after that.
struct Reader {
    PlaFunction fn;
    // Holds when the file has no ".type" line.
    PlaType type = PlaType::Fd;
    bool ended = false;
    std::array<int, kHeaderDirectives.size()> headerLines {}; ///< where each header directive stood, 0 if not yet
    std::vector<CubeLine> cubes;
    std::optional<long long> announcedCubes; ///< from ".p"
    int announcedLine = 0;

    /// Each header directive once, and all of them before the cubes: one given later would change what the
    /// cubes read before it mean.
    Status headerPlace(std::string_view key, int line)
    {
        const auto it = std::find(kHeaderDirectives.begin(), kHeaderDirectives.end(), key);
        // Other directives, such as ".p" and ".e", may stand anywhere and are not tracked here.
        if (it == kHeaderDirectives.end())
            return {};
        // A reference into the array, so that the assignment below records the line for the next
        // directive of the same name.
        int& first = headerLines[static_cast<std::size_t>(it - kHeaderDirectives.begin())];
        if (!cubes.empty())
            return lineError(line,
                quoted(key) + " after the first cube (line " + std::to_string(cubes.front().line)
                    + "); it must come before the cubes");
        if (first != 0)
            return lineError(line, "a second " + quoted(key) + " (the first is on line " + std::to_string(first) + ")");
        first = line;
        return {};
    }

    Status directive(const std::vector<std::string_view>& w, int line)
    {
        const std::string_view key = w[0];
        if (const Status placed = headerPlace(key, line); !placed)
            return placed;
        if (key == ".i") {
            // A missing or surplus word ends in the same error as a bad number. The upper limit
            // keeps the table in fill at 256 cells or fewer.
            const auto inputs = w.size() == 2 ? countOf(w[1]) : std::nullopt;
            if (!inputs || *inputs < 2 || *inputs > 8)
                return lineError(line, "\".i\" needs a number of inputs from 2 to 8");
            fn.inputs = static_cast<int>(*inputs);
        } else if (key == ".o") {
            const auto outputs = w.size() == 2 ? countOf(w[1]) : std::nullopt;
            // The line may be missing altogether; only a count other than 1 is refused.
            if (!outputs || *outputs != 1)
                return lineError(line, "only single-output files can be read (\".o 1\")");
        } else if (key == ".ilb") {
            // The number of labels is not compared with ".i" here, because ".ilb" may come first;
            // parsePla does it after the last line.
            fn.inputLabels.assign(w.begin() + 1, w.end());
            if (const Status labels = checkPlaLabels(fn.inputLabels); !labels)
                return lineError(line, "\".ilb\" " + labels.error());
        } else if (key == ".ob") {
            if (w.size() != 2)
                return lineError(line, "\".ob\" needs exactly one output name");
            fn.outputLabel = w[1];
        } else if (key == ".type") {
            static const std::pair<std::string_view, PlaType> kTypes[] = { { "f", PlaType::F }, { "fd", PlaType::Fd },
                { "fr", PlaType::Fr }, { "fdr", PlaType::Fdr }, { "r", PlaType::R } };
            // The word count is tested inside the search, so ".type" without a word also ends up
            // as an unknown type.
            const auto it = std::find_if(
                std::begin(kTypes), std::end(kTypes), [&](const auto& t) { return w.size() == 2 && w[1] == t.first; });
            if (it == std::end(kTypes))
                return lineError(line, "unknown \".type\"; f, fd, fr, fdr and r can be read");
            type = it->second;
        } else if (key == ".p") {
            // A repeated ".p" is accepted and the last one counts.
            announcedCubes = w.size() == 2 ? countOf(w[1]) : std::nullopt;
            if (!announcedCubes)
                return lineError(line, "\".p\" needs a number of cubes");
            announcedLine = line;
        } else if (key == ".e" || key == ".end") {
            // Stops the loop in parsePla, so nothing after this line is read or checked.
            ended = true;
        } else {
            return lineError(line, "unknown directive " + quoted(key));
        }
        return {};
    }

    // Accepts the output as a word of its own or joined to the inputs: with three inputs, "1-0 1"
    // and "1-01" mean the same.
    Status cube(const std::vector<std::string_view>& w, int line)
    {
        // 0 inputs stands for no ".i" so far. Without the number, neither the joined spelling nor
        // the bits could be worked out.
        if (fn.inputs == 0)
            return lineError(line, "a cube before \".i\"");
        const auto n = static_cast<std::size_t>(fn.inputs);
        std::string_view input;
        std::string_view output;
        if (w.size() == 2) {
            input = w[0];
            output = w[1];
        } else if (w.size() == 1 && w[0].size() == n + 1) {
            input = w[0].substr(0, n);
            output = w[0].substr(n);
        } else {
            return lineError(line, "a cube needs " + std::to_string(fn.inputs) + " inputs and one output");
        }
        if (input.size() != n || input.find_first_not_of("01-") != std::string_view::npos)
            return lineError(line, "the input part must be " + std::to_string(fn.inputs) + " characters of 0, 1 and -");
        if (output.size() != 1 || std::string_view("01-~").find(output[0]) == std::string_view::npos)
            return lineError(line, "the output must be one of 1, 0, - and ~");
        CubeLine c { 0, 0, output[0], line };
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned bit = 1U << (n - 1 - i); // the first input is the most significant digit
            if (input[i] != '-')
                c.mask |= bit;
            // A value bit is set only where the mask bit is set too. The comparison in fill relies
            // on this, as a value bit outside the mask could never match.
            if (input[i] == '1')
                c.value |= bit;
        }
        cubes.push_back(c);
        return {};
    }

    /// Marks the cells of every cube; a cell both on and off is an error.
    Status fill()
    {
        const int count = 1 << fn.inputs;
        // The three sets are kept apart until all cubes are in, so that overlaps can be judged
        // regardless of the order of the cubes.
        std::vector<char> on(count, 0), off(count, 0), dc(count, 0);
        for (const CubeLine& c : cubes) {
            std::vector<char>* target = nullptr;
            // A "1" counts in all types but r, a "0" only in fr, fdr and r, and a "-" only in fd
            // and fdr. A "~" finds no target in any type.
            if (c.output == '1' && type != PlaType::R)
                target = &on;
            else if (c.output == '0' && (type == PlaType::Fr || type == PlaType::Fdr || type == PlaType::R))
                target = &off;
            else if (c.output == '-' && (type == PlaType::Fd || type == PlaType::Fdr))
                target = &dc;
            if (!target)
                continue; // outputs that the type does not describe say nothing
            for (int m = 0; m < count; ++m) {
                if ((static_cast<unsigned>(m) & c.mask) != c.value)
                    continue;
                (*target)[m] = 1;
                // Tested right after marking, so the error names the later of the two cubes in
                // conflict.
                if (on[m] && off[m])
                    return lineError(c.line, "the cube puts a set both in the on-set and in the off-set");
            }
        }
        // Later writes win. A cell that is both "-" and on or off takes the definite value, while
        // on and off cannot meet here because the loop above refuses that.
        fn.cells.assign(count, unnamedValue(type));
        for (int m = 0; m < count; ++m) {
            if (dc[m])
                fn.cells[m] = "*";
            if (off[m])
                fn.cells[m] = "0";
            if (on[m])
                fn.cells[m] = "1";
        }
        return {};
    }

    /// ".p" is only a count that tools write for their readers' convenience: a wrong one is worth a word,
    /// not a refusal.
    void checkAnnouncedCubes()
    {
        if (announcedCubes && *announcedCubes != static_cast<long long>(cubes.size()))
            fn.warnings.push_back("line " + std::to_string(announcedLine) + ": \".p\" announces "
                + std::to_string(*announcedCubes) + " cubes; the file holds " + std::to_string(cubes.size()));
    }
};

} // namespace

Result<PlaFunction> parsePla(std::string_view text)
{
    // With the mark left in place, the first word would not begin with a dot and would be taken
    // for a cube.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    Reader reader;
    int lineNumber = 0;
    for (std::size_t pos = 0; pos < text.size() && !reader.ended;) {
        std::string_view line = nextLine(text, pos);
        // Blank and comment lines are counted too, so the numbers in messages agree with a text
        // editor.
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> w = words(line);
        if (w.empty())
            continue;
        const Status status = w[0][0] == '.' ? reader.directive(w, lineNumber) : reader.cube(w, lineNumber);
        if (!status)
            return status.failure();
    }
    // Has to come before fill, which sizes its table from the number of inputs.
    if (reader.fn.inputs == 0)
        return Error { "the file has no \".i\" line" };
    // An absent or empty ".ilb" is accepted and leaves the labels empty.
    if (!reader.fn.inputLabels.empty() && static_cast<int>(reader.fn.inputLabels.size()) != reader.fn.inputs)
        return Error { "\".ilb\" names " + std::to_string(reader.fn.inputLabels.size()) + " inputs, \".i\" says "
            + std::to_string(reader.fn.inputs) };
    if (const Status filled = reader.fill(); !filled)
        return filled.failure();
    reader.checkAnnouncedCubes();
    return reader.fn;
}

// Reports the first fault found, with labels counted from 1. Each message begins with the label,
// so that parsePla's caller sees it after the line number and the directive.
Status checkPlaLabels(const std::vector<std::string>& labels)
{
    std::unordered_map<std::string, std::size_t> firstWithName;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string& label = labels[i];
        const std::string which = "label " + std::to_string(i + 1) + " (" + quoted(label) + ")";
        if (const auto fault = variableNameFault(label))
            return Error { which + " " + *fault };
        if (label.find_first_of(kBlanks) != std::string::npos)
            return Error { which + " holds a blank, which a \".ilb\" line cannot carry" };
        if (label.find('#') != std::string::npos)
            return Error { which + " holds \"#\", which starts a comment in a PLA file" };
        // Names are compared in the form in which they would be stored, so two labels spelled
        // differently can still collide.
        const std::string stored = storedVariableName(label);
        const auto [earlier, added] = firstWithName.emplace(stored, i);
        // When the name is already there, emplace leaves the map unchanged and returns the earlier
        // entry, whose index the message needs.
        if (!added)
            return Error { "labels " + std::to_string(earlier->second + 1) + " and " + std::to_string(i + 1) + " ("
                + quoted(labels[earlier->second]) + " and " + quoted(label) + ") would both name the variable "
                + quoted(stored) };
    }
    return {};
}

Result<std::string> writePla(
    const MapShape& shape, const VarNames& names, TGlueMethod method, const std::vector<TTerm>& terms)
{
    const int n = shape.variableCount;
    // Variables are numbered from 1, so element 0 of the names is left out.
    const std::vector<std::string> labels(names.begin() + 1, names.begin() + 1 + n);
    if (const Status carried = checkPlaLabels(labels); !carried)
        return carried.failure();
    std::vector<std::string> cubes;
    for (const TTerm& term : terms) {
        // Skipped terms are not counted either: ".p" below is taken from the cubes really written.
        if (term.Cells.empty())
            continue;
        const Cube cube = termCube(term, shape);
        std::string inputs;
        for (int i = 1; i <= n; ++i) {
            const unsigned bit = shape.variableBit(i);
            // A free variable becomes "-", any other its fixed digit. The characters follow the
            // order of the labels, as a reader pairs them by position.
            inputs += (cube.freeMask & bit) ? '-' : ((cube.fixedValue & bit) ? '1' : '0');
        }
        // The output character has to fit the type written below: "1" cubes go with f, "0" cubes
        // with r. Any other pairing would be passed over by fill.
        cubes.push_back(inputs + (method == gmDNF ? " 1\n" : " 0\n"));
    }
    std::string out = ".i " + std::to_string(n) + "\n.o 1\n.ilb";
    for (const std::string& label : labels)
        out += " " + label;
    out += "\n.ob F\n";
    // Without any cube the type alone carries the function: parsePla reads such a file as all "0"
    // for f and all "1" for r.
    out += method == gmDNF ? ".type f\n" : ".type r\n";
    out += ".p " + std::to_string(cubes.size()) + "\n";
    for (const std::string& cube : cubes)
        out += cube;
    out += ".e\n";
    return out;
}

} // namespace tessel
