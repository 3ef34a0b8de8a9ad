// The map grid's code export: the result of the last analysis, with the
// function of the map it ran on, as source text of another language.
#include "engine/common/GlueInput.h"
#include "grid/TesselGrid.h"

namespace tessel {

Result<ExportedFunction> TTesselGrid::ExportedResult() const
{
    // Every analysis leaves its chain of group lists; without one, or of another map, there is nothing to export.
    const bool analysed = m_analysis.groups.listCount() > 0;
    if (!analysed || m_analysis.shape != m_shape || ResultsOutOfDate())
        return Error { "There is no result of the map as it is to export: analyse it first." };
    ExportedFunction function;
    function.result = ResultTerms();
    const GlueInput input = AnalysisInput(function.result.method);
    function.targets = input.targets;
    function.dontCares = input.dontCares;
    return function;
}

Result<ExportedCode> TTesselGrid::ExportCode(const ExportOptions& options) const
{
    const Result<ExportedFunction> function = ExportedResult();
    if (!function)
        return function.failure();
    return exportCode(*function, options);
}

Status TTesselGrid::SaveExport(const std::string& fileName, const ExportOptions& options)
{
    const Result<ExportedFunction> function = ExportedResult();
    const Result<ExportedCode> saved = function ? saveExport(fileName, *function, options) : function.failure();
    if (!saved) {
        ShowMessage(MessageKind::Error, saved.error());
        return saved.failure();
    }
    for (const Renaming& renaming : saved->renamed)
        ShowMessage(MessageKind::Warning, renamingMessage(renaming, options.format));
    return {};
}

} // namespace tessel
