// The study panel's check of an answer: the verdict, then one line per finding (each cell that differs, each term
// judged, the cost against the minimum). The answer's terms are drawn as dashed loops and the differing cells
// crossed; clicking a finding shows it on the map. A check of an earlier map says so and leaves the map alone.
#pragma once

#include "grid/Answer.h"
#include "ui/MapMarks.h"
#include "ui/TeachTexts.h"
#include "ui/TeachingWork.h"

#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class CheckTab : public QWidget {
    Q_OBJECT
public:
    CheckTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, QWidget* parent);

    /// Checks \a formula, which the formula check accepts for the map's names, as an answer of the form \a method
    /// for the map on screen.
    void Check(const QString& formula, TGlueMethod method);
    /// The map may have changed: a check of an earlier map is marked as such.
    void MapChanged();
    bool Checking() const;
    const std::optional<AnswerCheck>& Result() const { return m_check; }
    /// The answer's loops, the crosses and what the selected finding points at, while the map is the checked one.
    std::optional<MapMarks> Marks() const;
    /// Shows its texts again in the words of the language now.
    void Retranslate() { show(); }
    QString VerdictText() const;
    QStringList Findings() const;
    /// Shows finding \a row on the map, as a click on it does.
    void SelectFinding(int row);

signals:
    void MarksChanged();

private:
    /// What a line of the findings points at.
    struct Finding {
        int term = -1; ///< the answer's term, from 0
        int cell = -1; ///< a cell, by set number
    };
    void show();

    TTesselGrid& m_grid;
    const TeachTexts& m_texts;
    TeachingWork& m_work;
    QLabel* m_verdict = nullptr;
    QListWidget* m_findings = nullptr;
    QPushButton* m_again = nullptr;
    QString m_formula;
    TGlueMethod m_method = gmDNF;
    TermWriting m_writing; ///< the map checked
    std::optional<Answer> m_answer;
    std::optional<AnswerCheck> m_check;
    std::vector<Finding> m_pointers; ///< by line of the findings
    int m_selected = -1;
};

} // namespace tessel::ui
