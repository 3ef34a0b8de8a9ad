// TForm1: the main window. It owns the map grid and its view, the result list
// and the progress bar, and turns every command of its menus, tool buttons
// and shortcuts into a call on the map or a modal dialog.
#pragma once

#include "grid/TesselGrid.h"
#include "map/Cube.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QColorDialog;
class QDialog;
class QFontDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QToolButton;

namespace tessel {
struct OptionSettings;
}

namespace tessel::ui {

class AnalysisRunner;
class CoverHints;
class FileDialog;
class FormulaLine;
class LanguageMenu;
class LiveAnalysis;
class ListBoxResultList;
class MapClipboard;
class MapDocument;
class MapLook;
class MapPictures;
class NotationMenu;
class QuickToggles;
class ProgressBarIndicator;
class RandomSearchDialog;
class RecentFiles;
class RecoveryCopy;
class ResultLines;
class SummaryTexts;
class TesselGridView;
class TCheckAnswerForm;
class TExercisesForm;
class TInputExpression;
class TInputForm;
class TInputFormula;
class TeachPanel;
class TOptions;
class TPrimeChartForm;
class TRandomFunctionForm;
class TTruthTableForm;
class UpDown;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    /// The other windows, created after this one; any of them may be missing.
    struct Windows {
        TInputForm* InputForm = nullptr;
        TOptions* Options = nullptr;
        QDialog* AboutBox = nullptr;
        TInputFormula* InputFormula = nullptr;
        TTruthTableForm* TruthTableForm = nullptr;
        TPrimeChartForm* PrimeChartForm = nullptr;
        QDialog* Help = nullptr;
        TCheckAnswerForm* CheckAnswerForm = nullptr;
        TInputExpression* InputExpression = nullptr;
        TRandomFunctionForm* RandomFunctionForm = nullptr;
        TExercisesForm* ExercisesForm = nullptr;
    };

    /// \a arguments are the command-line arguments after the program name: the first names a map file.
    explicit TForm1(AppContext& context, const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    void SetWindows(const Windows& windows);
    TTesselGrid& MapGrid() { return m_grid; }
    TesselGridView* MapView() const { return m_view; }
    AnalysisRunner& Analysis() const { return *m_analysis; }
    LiveAnalysis& Live() const { return *m_live; }
    RecentFiles& Recent() const { return *m_recent; }
    ResultLines& Results() const { return *m_resultLines; }
    RecoveryCopy& Recovery() const { return *m_recovery; }
    MapDocument& Document() const { return *m_document; }
    LanguageMenu& Language() const { return *m_language; }
    TeachPanel& Teach() const { return *m_teach; }
    NotationMenu& Notation() const { return *m_notation; }
    MapLook& Look() const { return *m_look; }
    /// The whole result formula under the result list, in the chosen notation; empty while it is hidden.
    QString FormulaText() const;
    std::uint8_t SaveCounter() const { return m_saveCounter; }
    void SetSaveCounter(std::uint8_t counter) { m_saveCounter = counter; }
    const QString& ProgramFolder() const { return m_programFolder; }
    /// The text of the status bar's hint panel.
    QString HintText() const;
    /// Shows \a text in the hint panel.
    void ShowHint(const QString& text);
    /// The text of the notice line under the result list: the lines are out of date, or what the last
    /// analysis says of its result. Empty when the line is hidden.
    QString NoticeText() const;
    /// The map file that Save writes: the one opened or saved last; empty before either.
    const QString& MapFileName() const;
    /// Offers an unsaved map left by a program that ended or crashed; Yes puts it into the map.
    void OfferRecovery();
    /// Asks for the interface language (the first start) when there is more than one.
    void OfferLanguage();
    /// The size of the first start on a screen of \a available size: a whole map of 6 variables at cells of a
    /// comfortable size beside the result list, never larger than the screen nor smaller than the minimum.
    QSize FirstStartSize(const QSize& available) const;

    /// Shows a dialog modally and returns its result; tests put their own answer here.
    std::function<int(QDialog&)> RunModal;

    TvoxLanguage voxLanguage1;

public slots:
    void BitBtn1Click(); // Open
    /// Loads the map file \a name as Open does, and lists it among the recent files when it loaded.
    void OpenMap(const QString& name);
    void BitBtn2Click(); // Save as
    void BitBtn3Click(); // Analysis
    /// The analysis has been taken in and reported: \a analysed after its result lines.
    void AnalysisFinished(bool analysed);
    void N19Click(); // Exit
    void SpeedButton2Click(); // Fill with 1
    void SpeedButton1Click(); // Fill with 0
    void SpeedButton3Click(); // Fill with *
    void SpeedButton4Click(); // Clear
    void N9Click(); // Formula
    void ExpressionClick(); // Fill from an expression
    void SpeedButton7Click(); // Sets
    void SpeedButton10Click(); // Truth table
    void N28Click();
    void N29Click();
    void N3Click(); // Map font
    void N2Click(); // Term colour
    void SpeedButton9Click(); // Options
    void N16Click(); // Help
    void N17Click(); // About
    void N4Click(); // List font
    void N14Click(); // Convert to formula
    void SaveClick(); // Save to the map's file, or Save as
    void ExportClick(); // Export the result as Verilog, VHDL, C or LaTeX
    void ExactAnalysisClick(); // Analysis with the exact option, once
    void PrimeChartClick(); // The prime implicant chart of the map
    void UndoClick();
    void RedoClick();
    void CheckAnswerClick(); // Check an answer
    void DrawLoopsClick(); // My loops, on and off
    void TeachPanelClick(); // The study panel, shown and hidden
    void RandomFunctionClick(); // A random function of a chosen kind into the map
    void SaveExercisesClick(); // A sheet of random exercises and its key
    void Edit1Change();
    void UpDown1ChangingEx(int newValue);
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1KeyDown(QKeyEvent* event);
    void TesselGrid1KeyDown(QKeyEvent* event);
    /// The map's cells, shape or names may have changed: the title, the result lines, the recovery copy and the
    /// analysis while typing follow.
    void MapChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMapAndList();
    void createToolbar();
    /// The pictures of the tool buttons and the green of "Go", in the colours of the look.
    void paintToolFaces();
    void createSpinner();
    void createMenus();
    void createPopupMenus();
    void createStatusBar();
    void createDialogs();
    /// The loops, hover hints, pictures, copying and quick toggles, tied to the map view and the result list.
    void createCover();
    /// Undo, redo, copying, the exact analysis and the loops item, at the end of the "Карта" menu.
    void addCoverCommands(QMenu* map);
    /// The loops item and copying in the map's pop-up menu, copying in the result list's.
    void addCoverPopupCommands();
    /// The chart window, while it is open, follows the map, the method and the cover shown: it is built again,
    /// or emptied with a word when a cell holds a value that cannot be charted.
    void RefreshPrimeChart();
    /// The cover whose loops the map shows (the result terms, or another minimum cover the study panel shows) when
    /// it belongs to the map on screen and was found with \a method; none otherwise.
    std::vector<Cube> ShownCover(TGlueMethod method) const;
    /// The hint of data cell (col, row) under the mouse: the terms that cover it, or the map's hint.
    void ShowCellHint(int col, int row);
    void createAnalysis();
    /// The window title, the recovery copy, and the way they follow the map.
    void createDocument();
    /// "Язык" at the end of the settings menu.
    void createLanguageMenu();
    /// The study panel and what it follows.
    void createTeaching();
    /// The check of an answer, the user's own loops and the study panel, at the end of the "Карта" menu.
    void addTeachingCommands(QMenu* map);
    /// The formula dialog with \a formula of the form \a method; after OK the map takes it, as after Formula.
    void OpenFormulaDialog(const QString& formula, TGlueMethod method);
    /// Delete while drawing loops removes the selected loop instead of emptying cells; true when it did.
    bool LoopsKey(QKeyEvent* event);
    /// The window grows by the study panel's width when it is \a shown, and gives that back when it goes.
    void makeRoomForPanel(bool shown);
    /// The notation menu, the formula line under the result list, and export in the file menu.
    void createNotation();
    /// The theme, the loop styles and large text in the settings menu, and what follows them.
    void createLook();
    /// The patterns of what screen readers say of a map cell, as texts of this window.
    void createCellTexts();
    /// The random function in the "Карта" menu and the sheet of exercises in the file menu.
    void createExercises();
    /// The choices of a random function or a sheet, offered for the map's method and size; true after OK, when the
    /// dialog holds what its search found.
    bool RunRandomChoices(RandomSearchDialog& dialog);
    void FormCreate(const QStringList& arguments);
    void layoutClient();
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QString& hint,
        const QKeySequence& shortcut, void (TForm1::*slot)());
    QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption, const QString& hint = {});
    QToolButton* addToolButton(const char* name, const QRect& place, const QString& hint, void (TForm1::*slot)());
    void RebuildMapHint();
    void SetSpinner(int count);
    int SelectedLine() const;
    /// The options dialog's settings now; the first-run settings without the dialog.
    OptionSettings CurrentOptions() const;
    /// The counts of the last exact analysis in the current language, or the minimum that the map rule
    /// missed, kept as the resting hint.
    void ShowSummary();
    /// \a name becomes the map's file for Save and the first of the recent files.
    void RememberMapFile(const QString& name);
    /// The method and the exact option of the settings go to the map, as before every analysis.
    void ApplyAnalysisOptions();
    void FillMap(const char* value);
    /// Shows the formula dialog with the map's names; after OK the map takes the form chosen. True after OK.
    bool RunFormulaDialog(TInputFormula& dialog);
    bool ChooseFont(QFont& chosen);

    AppContext& m_context;
    TTesselGrid m_grid;
    Windows m_windows;
    std::uint8_t m_saveCounter = 1;
    QString m_programFolder;

    TesselGridView* m_view = nullptr;
    QListWidget* m_list = nullptr;
    QFrame* m_panel = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_edit = nullptr;
    UpDown* m_upDown = nullptr;
    QLabel* m_hintPanel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QMenu* m_popupMap = nullptr;
    QMenu* m_popupList = nullptr;
    FileDialog* m_openDialog = nullptr;
    FileDialog* m_saveDialog = nullptr;
    QFontDialog* m_fontDialog = nullptr;
    QColorDialog* m_colorDialog = nullptr;
    QFont m_lastFont;
    QColor m_lastColor { Qt::black };
    std::unique_ptr<ListBoxResultList> m_results;
    std::unique_ptr<ProgressBarIndicator> m_progress;
    AnalysisRunner* m_analysis = nullptr;
    RecentFiles* m_recent = nullptr;
    std::unique_ptr<SummaryTexts> m_summaryTexts;
    bool m_doubleClicked = false;
    CoverHints* m_coverHints = nullptr;
    MapPictures* m_pictures = nullptr;
    MapClipboard* m_clipboard = nullptr;
    QuickToggles* m_toggles = nullptr;
    ResultLines* m_resultLines = nullptr;
    LiveAnalysis* m_live = nullptr;
    MapDocument* m_document = nullptr;
    RecoveryCopy* m_recovery = nullptr;
    LanguageMenu* m_language = nullptr;
    bool m_exactOnce = false; ///< the next analysis is exact whatever the options say
    TeachPanel* m_teach = nullptr;
    NotationMenu* m_notation = nullptr;
    MapLook* m_look = nullptr;
    FormulaLine* m_formulaLine = nullptr;
    FileDialog* m_exportDialog = nullptr;
    FileDialog* m_exercisesDialog = nullptr;
    QAction* m_drawLoopsAction = nullptr;
    QAction* m_teachAction = nullptr;
    int m_grownForPanel = 0; ///< what the window grew by to make room for the study panel
};

} // namespace tessel::ui
