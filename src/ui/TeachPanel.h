// The study panel beside the map, hidden until it is asked for: the explanation of the term selected or pointed
// at, every minimum cover after an exact analysis, the check of an answer and the judge of the user's own loops, a
// tab each. The marks of the tab in front go over the map.
#pragma once

#include "map/GlueMethod.h"
#include "ui/ShownCover.h"

#include <QDockWidget>

#include <functional>
#include <optional>

class QTabWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class CheckTab;
class ExplanationTab;
class LoopsTab;
class SolutionsTab;
class TeachTexts;
class TeachingWork;
class TesselGridView;

class TeachPanel : public QDockWidget {
    Q_OBJECT
public:
    enum class Tab { Explanation, Solutions, Check, Loops };

    /// \a method tells the form the settings choose for an analysis, \a linesShown whether the result list shows
    /// any line.
    TeachPanel(TTesselGrid& grid, TesselGridView& view, std::function<TGlueMethod()> method,
        std::function<bool()> linesShown, QWidget* window);
    ~TeachPanel() override;

    ExplanationTab& Explanation() const { return *m_explanation; }
    SolutionsTab& Solutions() const { return *m_solutions; }
    CheckTab& Check() const { return *m_check; }
    LoopsTab& MyLoops() const { return *m_loops; }
    TeachingWork& Work() const { return *m_work; }
    /// Shows the panel with \a tab in front.
    void Open(Tab tab);
    Tab Current() const;

    /// The cover whose loops the map shows: another minimum cover the browser shows, else the result terms; none
    /// when the result lines belong to an earlier map.
    std::optional<ShownCover> CoverOnMap() const;

signals:
    /// The cover on the map changed: the browser shows another one, or a new analysis came in.
    void CoverOnMapChanged();

public:
    /// The map's cells, shape or names may have changed.
    void MapChanged();
    /// An analysis has been taken in; \a asked when the user asked for it (Go), not analysis while typing.
    void AnalysisTaken(bool asked);
    /// The result line \a row is selected (-1 for none), or the mouse is over data cell (col, row) (0, 0 off).
    void ResultLineSelected(int row);
    void CellHovered(int col, int row);
    /// The result list gained or lost its lines.
    void ResultLinesChanged();

protected:
    /// A new palette draws the marks in the loop colours of its look.
    void changeEvent(QEvent* event) override;

private:
    void coverChanged();
    void refreshMarks();

    TTesselGrid& m_grid;
    TesselGridView& m_view;
    TeachTexts* m_texts = nullptr;
    TeachingWork* m_work = nullptr;
    QTabWidget* m_tabs = nullptr;
    ExplanationTab* m_explanation = nullptr;
    SolutionsTab* m_solutions = nullptr;
    CheckTab* m_check = nullptr;
    LoopsTab* m_loops = nullptr;
    std::function<bool()> m_linesShown;
    bool m_hadLines = false;
    int m_selectedLine = -1;
    bool m_openSolutions = false; ///< the next search for every cover opens the panel when it finds more than one
};

} // namespace tessel::ui
