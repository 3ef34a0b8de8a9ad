#include "storage/Pla.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace tessel {

namespace {

enum class PlaType { F, Fd, Fr, Fdr, R };

std::vector<std::string> words(std::string_view line)
{
    std::vector<std::string> out;
    std::istringstream in {std::string(line)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

Error lineError(int line, const std::string& what)
{
    return Error {"line " + std::to_string(line) + ": " + what};
}

bool parseCount(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return false;
    value = std::stoi(text);
    return true;
}

/// What the cells that no cube names hold, by type.
std::string unnamedValue(PlaType type)
{
    switch (type) {
    case PlaType::F:
    case PlaType::Fd:
        return "0";
    case PlaType::Fr:
        return "*";
    case PlaType::R:
        return "1";
    case PlaType::Fdr:
        return "";
    }
    return "";
}

struct Reader {
    PlaFunction fn;
    PlaType type = PlaType::Fd;
    bool outputsGiven = false;
    bool ended = false;
    std::vector<std::pair<std::string, char>> cubes; // input part, output character
    std::vector<int> cubeLines;

    Status directive(const std::vector<std::string>& w, int line)
    {
        const std::string& key = w[0];
        if (key == ".i") {
            if (w.size() != 2 || !parseCount(w[1], fn.inputs) || fn.inputs < 2 || fn.inputs > 8)
                return lineError(line, "\".i\" needs a number of inputs from 2 to 8");
        } else if (key == ".o") {
            int outputs = 0;
            if (w.size() != 2 || !parseCount(w[1], outputs) || outputs != 1)
                return lineError(line, "only single-output files can be read (\".o 1\")");
            outputsGiven = true;
        } else if (key == ".ilb") {
            fn.inputLabels.assign(w.begin() + 1, w.end());
        } else if (key == ".ob") {
            if (w.size() != 2)
                return lineError(line, "\".ob\" needs exactly one output name");
            fn.outputLabel = w[1];
        } else if (key == ".type") {
            static const std::pair<const char*, PlaType> kTypes[] = {
                {"f", PlaType::F}, {"fd", PlaType::Fd}, {"fr", PlaType::Fr}, {"fdr", PlaType::Fdr}, {"r", PlaType::R}};
            const auto it = std::find_if(std::begin(kTypes), std::end(kTypes),
                                         [&](const auto& t) { return w.size() == 2 && w[1] == t.first; });
            if (it == std::end(kTypes))
                return lineError(line, "unknown \".type\"; f, fd, fr, fdr and r can be read");
            type = it->second;
        } else if (key == ".p") {
            int count = 0;
            if (w.size() != 2 || !parseCount(w[1], count))
                return lineError(line, "\".p\" needs a number of cubes");
        } else if (key == ".e" || key == ".end") {
            ended = true;
        } else {
            return lineError(line, "unknown directive \"" + key + "\"");
        }
        return {};
    }

    Status cube(const std::vector<std::string>& w, int line)
    {
        if (fn.inputs == 0)
            return lineError(line, "a cube before \".i\"");
        std::string input;
        std::string output;
        if (w.size() == 2) {
            input = w[0];
            output = w[1];
        } else if (w.size() == 1 && static_cast<int>(w[0].size()) == fn.inputs + 1) {
            input = w[0].substr(0, fn.inputs);
            output = w[0].substr(fn.inputs);
        } else {
            return lineError(line, "a cube needs " + std::to_string(fn.inputs) + " inputs and one output");
        }
        if (static_cast<int>(input.size()) != fn.inputs
            || input.find_first_not_of("01-") != std::string::npos)
            return lineError(line, "the input part must be " + std::to_string(fn.inputs) + " characters of 0, 1 and -");
        if (output.size() != 1 || std::string_view("01-~").find(output[0]) == std::string_view::npos)
            return lineError(line, "the output must be one of 1, 0, - and ~");
        cubes.push_back({input, output[0]});
        cubeLines.push_back(line);
        return {};
    }

    /// Marks the cells of every cube; a cell both on and off is an error.
    Status fill()
    {
        const int count = 1 << fn.inputs;
        std::vector<char> on(count, 0), off(count, 0), dc(count, 0), onLine(count, 0);
        std::vector<int> firstLine(count, 0);
        for (std::size_t k = 0; k < cubes.size(); ++k) {
            const auto& [input, out] = cubes[k];
            std::vector<char>* target = nullptr;
            if (out == '1' && type != PlaType::R)
                target = &on;
            else if (out == '0' && (type == PlaType::Fr || type == PlaType::Fdr || type == PlaType::R))
                target = &off;
            else if (out == '-' && (type == PlaType::Fd || type == PlaType::Fdr))
                target = &dc;
            if (!target)
                continue; // outputs that the type does not describe say nothing
            for (int m = 0; m < count; ++m) {
                bool inside = true;
                for (int i = 0; i < fn.inputs && inside; ++i) {
                    const int bit = (m >> (fn.inputs - 1 - i)) & 1;
                    inside = input[i] == '-' || input[i] - '0' == bit;
                }
                if (!inside)
                    continue;
                (*target)[m] = 1;
                if (on[m] && off[m])
                    return lineError(cubeLines[k], "the cube puts a set both in the on-set and in the off-set");
            }
        }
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
};

} // namespace

Result<PlaFunction> parsePla(std::string_view text)
{
    Reader reader;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size() && !reader.ended) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) {
            if (end == text.size())
                break;
            continue;
        }
        const Status status = w[0][0] == '.' ? reader.directive(w, lineNumber) : reader.cube(w, lineNumber);
        if (!status)
            return Error {status.error()};
        if (end == text.size())
            break;
    }
    if (reader.fn.inputs == 0)
        return Error {"the file has no \".i\" line"};
    if (!reader.fn.inputLabels.empty() && static_cast<int>(reader.fn.inputLabels.size()) != reader.fn.inputs)
        return Error {"\".ilb\" names " + std::to_string(reader.fn.inputLabels.size()) + " inputs, \".i\" says "
                      + std::to_string(reader.fn.inputs)};
    if (const Status filled = reader.fill(); !filled)
        return Error {filled.error()};
    return reader.fn;
}

std::string writePla(const MapShape& shape, const VarNames& names, TGlueMethod method,
                     const std::vector<TTerm>& terms)
{
    const int n = shape.variableCount;
    std::string out = ".i " + std::to_string(n) + "\n.o 1\n.ilb";
    for (int i = 1; i <= n; ++i)
        out += " " + names[static_cast<std::size_t>(i)];
    out += "\n.ob F\n";
    out += method == gmDNF ? ".type f\n" : ".type r\n";
    out += ".p " + std::to_string(terms.size()) + "\n";
    for (const TTerm& term : terms) {
        if (term.Cells.empty())
            continue;
        const Cube cube = termCube(term, shape);
        std::string inputs;
        for (int i = 1; i <= n; ++i) {
            const unsigned bit = shape.variableBit(i);
            inputs += (cube.freeMask & bit) ? '-' : ((cube.fixedValue & bit) ? '1' : '0');
        }
        out += inputs + (method == gmDNF ? " 1\n" : " 0\n");
    }
    out += ".e\n";
    return out;
}

} // namespace tessel
