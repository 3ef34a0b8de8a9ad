// The study panel's explanation of one term of the cover on the map: its cells, the variables fixed over it and
// what they read as, the "*" cells it takes in, and why it is in the cover (essential, or chosen among primes that
// cover the same cells; for the map rule, whether it is prime). Under it, the minimum of the other form of the
// same map (a product of sums beside a sum of products), with a button that shows its loops instead.
#pragma once

#include "ui/MapMarks.h"
#include "ui/ShownCover.h"
#include "ui/TeachingWork.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace tessel {
class TTesselGrid;
struct TermExplanation;
} // namespace tessel

namespace tessel::ui {

class TeachTexts;

class ExplanationTab : public QWidget {
    Q_OBJECT
public:
    ExplanationTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, QWidget* parent);
    ~ExplanationTab() override;

    /// The cover whose terms are explained; none while the result lines belong to an earlier map, or while no
    /// result line is shown (\a linesShown false).
    void SetCover(const std::optional<ShownCover>& cover, bool linesShown);
    /// Explains term \a term (from 0) of the cover; -1 for none.
    void ShowTerm(int term);
    int ShownTerm() const { return m_term; }
    /// The map may have changed: the other form's minimum is looked for again, while the tab is in view.
    void MapChanged();
    /// The tab came into view or went out of it: out of view, no minimum of the other form is looked for.
    void SetInView(bool inView);
    /// The other form's loops while its button is down and its minimum belongs to the map on screen.
    std::optional<MapMarks> Marks() const;

    /// Shows its texts again in the words of the language now.
    void Retranslate();

    QString ExplanationText() const;
    QString OtherFormText() const;

signals:
    void MarksChanged();

private:
    void showExplanation();
    void showOtherForm();

    TTesselGrid& m_grid;
    const TeachTexts& m_texts;
    TeachingWork& m_work;
    QTextBrowser* m_text = nullptr;
    QLabel* m_otherForm = nullptr;
    QPushButton* m_otherLoops = nullptr;
    std::optional<ShownCover> m_cover;
    std::vector<TermExplanation> m_explained;
    int m_term = -1;
    bool m_inView = false;
    bool m_linesShown = false;
    /// The other form's minimum and the map it was found for.
    std::optional<ExactResult> m_other;
    TermWriting m_otherWriting;
};

} // namespace tessel::ui
