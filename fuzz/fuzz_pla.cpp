// Fuzz target of the PLA reader: any text is read; a refusal must be a short
// message without control characters. A function that is read is analysed by
// the map rule for a sum and for a product, written out as a PLA and read
// again: the second reading must give the first function back (outside its
// don't-care cells) and the same variable names.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "map/DisplayText.h"
#include "storage/Pla.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tessel;
using fuzz::require;

/// A message quotes at most three excerpts of 40 characters (of at most four bytes each) from the file, and
/// nothing that could steer a terminal.
void checkRefusal(const std::string& message)
{
    require(!message.empty() && message.size() < 1024);
    require(!holdsControlCharacter(message));
}

/// What cell \a m of the re-read function must hold: the analysed map's value, except that "*" and an
/// empty cell are decided by the cover (an empty cell is never a target, so it reads as the other value).
void checkRoundTrip(const PlaFunction& first, TGlueMethod method)
{
    TTesselGrid grid;
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, defaultVariableName(i));
    grid.LoadPla(first);
    grid.GlueMethod = method;
    require(grid.Test().has_value());
    const Result<std::string> written = grid.ResultPla();
    require(written.ok()); // the names came from labels the reader took, or are the defaults
    const Result<PlaFunction> again = parsePla(*written);
    require(again.ok());
    require(again->inputs == first.inputs && again->warnings.empty());
    for (int i = 1; i <= first.inputs; ++i)
        require(again->inputLabels[static_cast<std::size_t>(i - 1)] == grid.VarName(i));
    const std::string target = method == gmDNF ? "1" : "0";
    const std::string other = method == gmDNF ? "0" : "1";
    for (std::size_t m = 0; m < first.cells.size(); ++m) {
        const std::string& original = first.cells[m];
        if (original != "*")
            require(again->cells[m] == (original == target ? target : other));
        else
            require(again->cells[m] == target || again->cells[m] == other);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<PlaFunction> function = parsePla(text);
    if (!function) {
        checkRefusal(function.error());
        return 0;
    }
    require(function->inputs >= 2 && function->inputs <= 8);
    require(function->cells.size() == (std::size_t { 1 } << function->inputs));
    require(function->inputLabels.empty() || static_cast<int>(function->inputLabels.size()) == function->inputs);
    for (const std::string& warning : function->warnings)
        checkRefusal(warning);
    checkRoundTrip(*function, gmDNF);
    checkRoundTrip(*function, gmKNF);
    return 0;
}
