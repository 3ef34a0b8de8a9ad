// The study panel's browser of every minimum cover, after an exact analysis: "Решение 1 из N" with previous and
// next, and a list of the shown cover's lines. Solution 1 is the cover of the result list, which keeps its lines;
// another one replaces the result loops on the map with its own while it is shown.
#pragma once

#include "ui/MapMarks.h"
#include "ui/ShownCover.h"
#include "ui/TeachingWork.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class TeachTexts;

class SolutionsTab : public QWidget {
    Q_OBJECT
public:
    /// The most covers looked for: more than a student compares, and few enough to find them quickly.
    static constexpr int kCoverLimit = 100;

    SolutionsTab(TTesselGrid& grid, const TeachTexts& texts, TeachingWork& work, QWidget* parent);

    /// A new analysis has been taken in: after an exact one, every minimum cover of its map is looked for, at once
    /// when \a now, else once the tab comes into view.
    void AnalysisTaken(bool now);
    /// The tab came into view or went out of it.
    void SetInView(bool inView);
    /// The result lines went (a fill, a load): no cover of theirs is left to browse.
    void Forget();
    /// The map may have changed: covers of an earlier map are not shown.
    void MapChanged();
    /// The cover shown, from 0, and how many were found.
    int Index() const { return m_index; }
    int Count() const { return static_cast<int>(m_covers.size()); }
    /// The cover shown, while it belongs to the map on screen.
    std::optional<ShownCover> Cover() const;
    /// The loops of the cover shown when it is not the result list's own.
    std::optional<MapMarks> Marks() const;
    QString LabelText() const;
    QStringList Lines() const;
    /// Shows its texts again in the words of the language now.
    void Retranslate() { show(); }

public slots:
    void Previous();
    void Next();
    /// Back to the result list's own cover.
    void First();

signals:
    /// Another cover is shown, or the covers went.
    void CoverChanged();
    /// A line of the shown cover's list was selected: term \a term of it, from 0.
    void TermSelected(int term);
    /// The search for every minimum cover has ended with \a count of them.
    void Found(int count);

private:
    void take(const AllCovers& all);
    void search();
    void show();

    TTesselGrid& m_grid;
    const TeachTexts& m_texts;
    TeachingWork& m_work;
    QLabel* m_label = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QListWidget* m_list = nullptr;
    std::vector<ShownCover> m_covers; ///< the result list's cover first
    bool m_atLeast = false; ///< there may be more than those found
    bool m_searching = false;
    bool m_searchDue = false; ///< the covers of the analysis are still to be looked for
    bool m_inView = false;
    int m_index = 0;
};

} // namespace tessel::ui
