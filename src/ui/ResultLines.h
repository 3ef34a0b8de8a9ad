// The result list as it stands beside the map on screen. Lines of an analysis
// of an earlier map are drawn muted, with a notice under the list that says
// so; current lines carry a swatch of their loop's colour, and the loop of
// the line under the mouse is shown on the map. The notice line also holds
// what the last analysis has to say about its result (its counts, a minimum
// that the map rule missed), where no hover hint can wipe it out.
#pragma once

#include "picture/MapPalette.h"

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class TesselGridView;

class ResultLines : public QObject {
    Q_OBJECT
public:
    /// The notice line goes beside the list, and the text of the out-of-date notice becomes a component of
    /// \a window.
    ResultLines(TTesselGrid& grid, TesselGridView& view, QListWidget& list, QWidget& window);

    /// The notice line under the list, wrapped when it is long; the window places it, and it shows while it has
    /// a text.
    QLabel* Notice() const { return m_notice; }
    /// The whole text of the notice line; empty when it is hidden.
    QString NoticeText() const;
    /// The result lines belong to an earlier map than the one on screen.
    bool OutOfDate() const { return m_outOfDate; }
    /// What the last analysis says about its result, for the notice line while the lines are current; an
    /// empty text clears it. It goes when the list is emptied.
    void SetAnalysisNote(const QString& note);
    const QString& AnalysisNote() const { return m_analysisNote; }

public slots:
    /// Brings the muting, the swatches and the notice up to date with the map and the list.
    void Refresh();

signals:
    /// The notice line was shown, hidden or given another text: the window lays out the list again.
    void NoticeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Gives every line a swatch of its loop's colour, or takes them all away.
    void showSwatches(bool shown);
    void showNotice(const QString& text);

    TTesselGrid& m_grid;
    TesselGridView& m_view;
    QListWidget& m_list;
    QLabel* m_notice = nullptr;
    QAction* m_outOfDateText = nullptr;
    QString m_analysisNote;
    bool m_outOfDate = false;
    PictureTheme m_mutedTheme = PictureTheme::Light; ///< the look the muted colours were chosen for
};

} // namespace tessel::ui
