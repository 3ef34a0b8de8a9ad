// TTesselGrid: the Karnaugh map of the system. It holds the cell texts, the
// variable count and its split onto the axes, the Gray-code axis tables, the
// variable names and the state of the last analysis. Drawing is left to a
// view that observes it. Every operation takes a snapshot of the map, calls a
// pure function of the layers below, assigns what it returns and reports
// through the ports; the members live in the files beside this header.
#pragma once

#include "engine/common/Notation.h"
#include "export/CodeExport.h"
#include "grid/MapHistory.h"
#include "input/Expression.h"
#include "map/CellWrite.h"
#include "map/FormulaNotation.h"
#include "map/GlueMethod.h"
#include "map/GrayCode.h"
#include "map/MapShape.h"
#include "map/MapSnapshot.h"
#include "map/Result.h"
#include "map/TermLists.h"
#include "map/UserPort.h"
#include "map/VarNames.h"
#include "picture/PictureFile.h"
#include "picture/PictureLook.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

struct AllCovers;
struct Answer;
struct AnalysisRequest;
struct AnalysisRun;
struct Cube;
struct GlueInput;
struct MapPicture;
struct PlaFunction;
struct RandomFunction;
struct RandomRequest;
struct RecoveredMap;

/// A finished analysis as its reader takes it: the command line prints it, the window shows it.
struct AnalysisReport {
    std::vector<std::string> lines; ///< the result lines, as the result list receives them
    std::vector<std::string> termTexts; ///< the text of each result term
    std::string formula; ///< the whole result formula
    AnalysisSummary summary; ///< the counts, and whether an exact result is proven
};

/// A data cell of the map: column and row, both from 1.
struct CellPosition {
    int col = 0;
    int row = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

class TTesselGrid {
public:
    /// Cells are stored for columns and rows 0 to kStoreSize - 1, whatever the shape.
    static constexpr int kStoreSize = 33;
    static constexpr int kNameCapacity = tessel::kNameCapacity;
    static constexpr std::uint32_t kTeal = 0x808000; // stored colour value: red 0, green 128, blue 128

    TTesselGrid();

    // --- ports (not owned) -------------------------------------------------
    MessagePort* Messages = nullptr;
    ResultList* ListBox = nullptr;
    ProgressIndicator* Progress = nullptr;
    MapObserver* Observer = nullptr;

    // --- published fields --------------------------------------------------
    TGlueMethod GlueMethod = gmDNF;
    std::uint32_t TermColor = 0; ///< colour of a highlighted term as 0x00BBGGRR; black until set
    std::uint8_t FormulaType = 0; ///< 0: the formula filling reads a DNF, 1: a KNF
    bool BitSave = false; ///< map files are written in the bit form
    std::uint8_t FileLoaded = 0; ///< 2 after a map file was loaded, 0 once CleareCard erased it
    bool ExactMinimum = false; ///< analyse for a proven minimum instead of by the map rule
    /// After a map-rule analysis, look for the exact minimum within a short time (Summary().missedMinimum()).
    bool CheckMinimality = false;
    /// The notation of the result formula under a picture.
    FormulaNotation Notation = FormulaNotation::System;
    PictureLook Look; ///< the colours and loop styles of the pictures

    // --- shape -------------------------------------------------------------
    int VariableCount() const { return m_shape.variableCount; }
    /// Reshapes the map; shows "Invalid number of variables" and changes nothing outside 2 to 8.
    bool SetVariableCount(int n);
    int ColVars() const { return m_shape.colVars(); }
    int RowVars() const { return m_shape.rowVars(); }
    /// Data columns (W) and data rows (H).
    int DataColumns() const { return m_shape.width(); }
    int DataRows() const { return m_shape.height(); }
    const MapShape& Shape() const { return m_shape; }
    int BlockSize() const { return m_blockSize; }

    // --- cells -------------------------------------------------------------
    /// The text of cell (col, row); empty outside the store.
    const std::string& Cells(int col, int row) const;
    /// Writes the text of cell (col, row); ignored outside the store. Does not repaint.
    void SetCell(int col, int row, std::string_view text);
    /// The text of the data cell that holds set number \a m.
    const std::string& CellOfSet(int m) const;
    void SetCellOfSet(int m, std::string_view text);
    /// Writes the texts in order and repaints once.
    void WriteCells(const CellWrites& writes);
    /// The data cells, the shape and the names as they are now.
    MapSnapshot Snapshot() const;
    /// Moves the texts of data column \a from to column \a to in every data row, shifting the columns
    /// between by one, and repaints; the axis labels stay where the Gray code puts them. False, and
    /// nothing moves, when the two are equal or either is no data column.
    bool MoveColumn(int from, int to);
    /// MoveColumn for data rows.
    bool MoveRow(int from, int to);

    // --- axis tables -------------------------------------------------------
    const AxisCodes& ColCodes() const { return m_colCodes; }
    const AxisCodes& RowCodes() const { return m_rowCodes; }
    /// Label of data column c (1-based): the last ColVars digits of ColCodes entry c - 1.
    std::string ColumnLabel(int col) const;
    /// Label of data row r (1-based): the last RowVars digits of RowCodes entry r - 1.
    std::string RowLabel(int row) const;

    // --- names -------------------------------------------------------------
    /// Entry i (1 to 8) names variable i; entry 0 is unused.
    const std::string& VarName(int i) const { return m_varNames.at(i); }
    void SetVarName(int i, std::string_view name) { m_varNames.at(i) = std::string(name); }
    const tessel::VarNames& VarNames() const { return m_varNames; }
    /// The number (1 to n) of the variable called \a name, compared by its first 10 characters; 0 if none.
    int FindVariable(std::string_view name) const;
    /// The variable names in axis order: "X1 X2 \ X3 X4 " for 4 default names.
    std::string VariablesText() const;

    // --- cell check, fill and clear ----------------------------------------
    /// True when every data cell holds nothing, "1", "0" or "*"; otherwise shows "Invalid data in cell.".
    bool ValidateCard();
    /// The first data cell, column by column, that ValidateCard refuses; none when every cell is fine.
    std::optional<CellPosition> FirstInvalidCell() const;
    void FillCard(std::string_view value);
    void CleareCard();
    /// When the result list holds lines, asks "Results of analyze will be lost, Continue?" in a box of
    /// \a kind; OK empties the list, Cancel keeps it. The operation that asks goes on after either answer.
    void AskToDropResults(MessageKind kind);

    // --- analysis (engine) -------------------------------------------------
    /// Glues the target cells into groups, chooses the result terms and builds ResultFormula.
    void Glue();
    /// One complete analysis: check, Glue, result lines and "Analyze Complete.". It hands the analysis back;
    /// nothing when the check failed.
    std::optional<AnalysisReport> Test();
    /// What Glue asks the analysis for: the method, the exact choice, the progress bar and the minimality check.
    AnalysisRequest Request() const;
    /// Takes in an analysis run on a snapshot of this map (perhaps on another thread), as Glue does.
    void TakeAnalysis(AnalysisRun run);
    /// The second half of Test, for the analysis taken in last: the result check, then the result lines
    /// and, when \a announce, "Analyze Complete.". It hands the analysis back; nothing, after its message,
    /// when the result does not give the map back.
    std::optional<AnalysisReport> ReportAnalysis(bool announce = true);
    /// The formula text of one term with the current names, method and shape.
    std::string TermText(const TTerm& term) const;
    /// The formula text of a sub-cube of the map, such as one term of a minimum cover.
    std::string TermText(const Cube& cube) const;
    const std::string& ResultFormula() const { return m_resultFormula; }
    /// The result terms of the last analysis with its method and the names it ran with, as a notation reads them.
    FormulaTerms ResultTerms() const;
    /// The result formula written in \a notation; for FormulaNotation::System exactly ResultFormula.
    std::string ResultFormulaText(FormulaNotation notation) const;
    /// ResultFormulaText piece by piece, for a widget that draws the negated literals of the overbar notation
    /// under a real bar, or colours each term.
    std::vector<FormulaPiece> ResultFormulaPieces(FormulaNotation notation) const;
    /// The text of each result term as its result line shows it, with the names the analysis ran with.
    const std::vector<std::string>& ResultTexts() const { return m_resultTexts; }
    /// The result lines of the last analysis, as the result list received them.
    const std::vector<std::string>& ResultLines() const { return m_resultLines; }
    const AnalysisState& Analysis() const { return m_analysis; }
    /// Counts of the last analysis, and of the map rule beside an exact one.
    const AnalysisSummary& Summary() const { return m_summary; }
    const std::vector<TTerm>& Results() const { return m_analysis.results; }
    const std::vector<TTermCell>& Covered() const { return m_analysis.covered; }
    /// The chain of group lists with every group's cells in order (built on demand).
    std::vector<TGroupList> Groups() const;
    /// Every cover with the fewest terms and, among those, the fewest literals, up to \a limit covers,
    /// with the current method; the map must have passed ValidateCard.
    AllCovers AllMinimumCovers(int limit) const;
    /// The map as the analysis reads it, with the current method or with \a method.
    GlueInput AnalysisInput() const;
    GlueInput AnalysisInput(TGlueMethod method) const;

    // --- teaching ---------------------------------------------------------------
    /// The answer \a formula given for the map, a sum of products for gmDNF and a product of sums for gmKNF, in the
    /// formula syntax or as an expression in the usual notations (readAnswer), with the current names; the reader's
    /// English report when it refuses the text.
    Result<Answer> ReadAnswer(std::string_view formula, TGlueMethod method) const;

    // --- the map against its analysis and its file -------------------------
    /// The map the last analysis ran on, with its cells, shape and names; none before the first analysis.
    const std::optional<MapSnapshot>& AnalysedMap() const { return m_analysedMap; }
    /// True once the map is not the one the last analysis ran on: a cell, the variable count or the name of
    /// one of its variables has changed since. False before any analysis, and again when an undo has brought
    /// the analysed map back.
    bool ResultsOutOfDate() const;
    /// True when the cells or the shape differ from the map file as it was last loaded or saved, or, before
    /// either, from the empty map the grid starts with; always after ForgetFileState. Names are no part of a
    /// map file and do not count.
    bool DiffersFromFile() const;
    /// Nothing is known of what the map's file holds any more: the map differs from it until the next load
    /// or save (a map brought back from a recovery copy).
    void ForgetFileState() { m_fileMap.reset(); }

    // --- input (set lists, formulas) ----------------------------------------
    /// Writes \a symbol into every cell that the set list names; "Invalid symbol in string." writes nothing.
    bool AnalyzeWorkString(std::string_view list, char symbol);
    /// AnalyzeWorkString without the message: a refused list writes nothing and says why in the status.
    Status ApplySetList(std::string_view list, char symbol);
    /// 0 when every literal names one of the first n variables, else the 1-based position of the first bad token.
    int ValidateFormulaString(std::string_view formula) const;
    /// The names of variables 1 to n, as formulas name them.
    std::vector<std::string> FormulaVariables() const;
    /// Writes "1" (DNF) or "0" (KNF) into the cells covered by the formula's terms; a formula that
    /// ValidateFormulaString refuses writes nothing.
    void AnalyzeFormulaString(std::string_view formula);
    /// The cells where \a expression holds over the names of variables 1 to n (FormulaVariables), or its first
    /// error, as readExpression reads it. Changes nothing.
    ExpressionReading ReadExpression(std::string_view expression) const;
    /// Writes "1" into the data cells of the set numbers in \a cells and "0" into every other data cell, as one
    /// step, and repaints.
    void WriteExpressionCells(const CellSet& cells);
    /// ReadExpression, then WriteExpressionCells with its cells; an expression with an error changes nothing.
    ExpressionReading FillFromExpression(std::string_view expression);

    // --- random exercises ----------------------------------------------------
    /// Reshapes the map to \a function's variables and writes its cells ("1", "0" and "*"), as one step, and
    /// repaints.
    void WriteRandomFunction(const RandomFunction& function);
    /// The worksheet of \a functions, found for \a request from \a seed with the minimum of \a method, and its key,
    /// written to \a fileName (.tex, .html or .htm) atomically with the map's names and notation. Shows the error,
    /// which names the file, and returns it.
    Status SaveExerciseSheet(const std::string& fileName, const RandomRequest& request, std::uint64_t seed,
        const std::vector<RandomFunction>& functions, TGlueMethod method);

    // --- files ---------------------------------------------------------------
    Status SaveToFile(const std::string& fileName);
    /// A missing file changes nothing and shows nothing; the status names the file for callers that report it.
    Status LoadFromFile(const std::string& fileName);
    /// The bytes of a map file loaded as LoadFromFile loads them; \a fileName only names them in the status.
    Status LoadMapFileBytes(std::string_view bytes, const std::string& fileName);
    Status SaveToHTMLFile(const std::string& fileName);
    /// Reshapes the map to a PLA file's function and writes its cells; its input labels become the
    /// variable names, stored as every name is.
    void LoadPla(const PlaFunction& function);
    /// Whether the variable names can stand as the input labels of a PLA file that reads back as this
    /// map's variables; the reason, naming the first label that cannot, when they cannot.
    Status CheckPlaLabels() const;
    /// The result terms of the last analysis as a PLA file: products as on-set cubes after a DNF
    /// analysis, sums as off-set cubes after a KNF analysis. Refused when CheckPlaLabels refuses.
    Result<std::string> ResultPla() const;

    // --- recovery copy -------------------------------------------------------
    /// Everything the map holds (the whole cell store, the variable count, the names) for a recovery copy that
    /// names \a mapFile as the map's file.
    RecoveredMap RecoveryCopy(const std::string& mapFile) const;
    /// Puts the map of a recovery copy back as one change (one undo takes it back); the result lines are
    /// offered to be dropped as by a load. Nothing is known of its file afterwards: the map differs from it.
    void Restore(const RecoveredMap& copy);

    // --- pictures ----------------------------------------------------------
    /// The map as a picture; with \a withCover also the loops and formula of the last analysis, when there
    /// was one and it ran on the map as it is now.
    MapPicture Picture(bool withCover) const;
    /// Writes Picture(withCover) to \a fileName in the format its extension asks for, atomically; shows the
    /// error, which names the file, and returns it.
    Status SavePicture(const std::string& fileName, bool withCover, const PngEncoder& png);

    // --- code export ---------------------------------------------------------
    /// The result of the last analysis with the function of the map it ran on, as a code export writes them;
    /// refused when there was no analysis of the map as it is now.
    Result<ExportedFunction> ExportedResult() const;
    /// The last analysis as Verilog, VHDL, C or LaTeX source (ExportedResult through exportCode), with the
    /// variables it renamed.
    Result<ExportedCode> ExportCode(const ExportOptions& options) const;
    /// ExportCode written to \a fileName atomically. Shows the error, which names the file, and returns it;
    /// once the file is written, shows a warning for each renamed variable (renamingMessage).
    Status SaveExport(const std::string& fileName, const ExportOptions& options);

    // --- undo history ------------------------------------------------------
    /// Every edit member records what it changed as one step; the edits made while an EditStep lives form
    /// one step together (a set-list dialog writes up to three lists), and edits nested in it join it.
    class EditStep {
    public:
        explicit EditStep(TTesselGrid& grid);
        ~EditStep();
        EditStep(const EditStep&) = delete;
        EditStep& operator=(const EditStep&) = delete;

    private:
        TTesselGrid& m_grid;
    };
    /// Writes \a text, typed into cell (col, row), as one step. \a before is what the cell held when the
    /// typing began: the in-place editor writes every keystroke into the cell as it goes.
    void CommitTypedCell(int col, int row, std::string_view text, std::string_view before);
    bool CanUndo() const { return m_history.canUndo(); }
    bool CanRedo() const { return m_history.canRedo(); }
    /// Takes back the last step and repaints; a step that offered to drop the result lines (a fill, a load)
    /// offers it again first. False when there is nothing to undo.
    bool Undo();
    /// Makes the last step undone again, as Undo takes it back.
    bool Redo();
    const MapHistory& History() const { return m_history; }

    /// Shows a message through the message port, or gives the default answer without one.
    MessageAnswer ShowMessage(MessageKind kind, std::string_view text, MessageButtons buttons = MessageButtons::Ok);
    /// Asks the observer to draw the map again at once.
    void Repaint();

private:
    static int storeIndex(int col, int row) { return row * kStoreSize + col; }
    /// Sets the shape and its axis tables without recording or repainting.
    void reshape(int n);
    StoredMap storedMap() const;
    /// Undoes (\a forward false) or redoes the next step: writes its "before" or "after" side and repaints.
    bool replayStep(bool forward);

    MapShape m_shape;
    std::array<std::string, kStoreSize * kStoreSize> m_cells;
    AxisCodes m_colCodes;
    AxisCodes m_rowCodes;
    tessel::VarNames m_varNames;
    int m_blockSize = 0;
    std::string m_resultFormula;
    std::vector<std::string> m_resultTexts;
    std::vector<std::string> m_resultLines;
    AnalysisState m_analysis;
    AnalysisSummary m_summary;
    std::optional<MapSnapshot> m_analysedMap;
    std::optional<MapSnapshot> m_fileMap; ///< what the map's file holds; none when that is not known
    MapHistory m_history;
    int m_openSteps = 0; ///< EditStep objects alive
    StoredMap m_stepStart; ///< the map when the outermost EditStep began
    std::optional<MessageKind> m_stepQuestion; ///< the question about the result lines the open step asked
};

} // namespace tessel
