// The study panel's judge of the user's own loops: while "Мои контуры" is on, a drag on the map draws a loop
// (with Ctrl, one more block of the selected loop, for groups across the edges and the four corners), a click
// selects one and Delete removes it. Each loop is judged as a group and as a term, then all of them as a cover;
// the groups can be checked as an answer or taken into the formula dialog.
#pragma once

#include "engine/teach/LoopCheck.h"
#include "ui/DrawnLoops.h"
#include "ui/MapMarks.h"
#include "ui/TeachTexts.h"
#include "ui/TeachingWork.h"

#include <QWidget>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class LoopsTab : public QWidget {
    Q_OBJECT
public:
    /// \a method tells the form the loops are judged in: the one the settings choose for an analysis.
    LoopsTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, std::function<TGlueMethod()> method,
        QWidget* parent);

    const DrawnLoops& Loops() const { return m_loops; }
    /// A block dragged over or clicked on the map (TesselGridView::LoopBlockDrawn).
    void BlockDrawn(const QRect& block, bool adding, bool dragged);
    bool DeleteSelected();
    bool Undo();
    bool Redo();
    void Clear();
    /// The map may have changed: the loops are judged again; a new variable count leaves none.
    void MapChanged();
    std::optional<MapMarks> Marks() const;
    QStringList Lines() const;
    /// Shows its texts again in the words of the language now.
    void Retranslate() { show(); }
    /// The groups as a formula of the form they are judged in.
    QString Formula() const;
    TGlueMethod Method() const { return m_method(); }
    /// The minimum the cover of the loops is measured against is still being looked for.
    bool Judging() const { return m_work.Busy(TeachingWork::Channel::DrawnLoops); }

signals:
    void MarksChanged();
    /// The groups are to be checked as an answer.
    void CheckAsAnswer(const QString& formula, TGlueMethod method);
    /// The groups are to go into the formula dialog.
    void ToFormulaDialog(const QString& formula, TGlueMethod method);

private:
    void judge();
    void show();

    TTesselGrid& m_grid;
    const TeachTexts& m_texts;
    TeachingWork& m_work;
    std::function<TGlueMethod()> m_method;
    DrawnLoops m_loops;
    MapShape m_shape;
    QListWidget* m_list = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_formula = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_clear = nullptr;
    std::optional<LoopsCheck> m_judged;
    TermWriting m_writing;
    bool m_minimumKnown = false;
};

} // namespace tessel::ui
