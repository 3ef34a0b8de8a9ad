#include "ui/ResultLines.h"

#include "grid/TesselGrid.h"
#include "ui/LoopOverlay.h"
#include "ui/TesselGridView.h"
#include "ui/TextHolder.h"
#include "ui/ThemePalette.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace tessel::ui {

namespace {

/// Grey that still reads on white (a contrast of 4.6 to 1), but plainly not the black of current lines; a
/// selected line of an earlier map is grey on light grey instead of the selection's colours. On dark cells the
/// same greys turn round.
struct MutedColours {
    QColor text;
    QColor selection;
    QColor selectedText;
};
const MutedColours kMutedOnLight { QColor(118, 118, 118), QColor(218, 218, 218), QColor(80, 80, 80) };
const MutedColours kMutedOnDark { QColor(150, 150, 150), QColor(70, 70, 70), QColor(200, 200, 200) };
/// What the swatch of a line shows, so that a swatch is drawn again only when that changes.
constexpr int kSwatchKeyRole = Qt::UserRole + 1;

} // namespace

ResultLines::ResultLines(TTesselGrid& grid, TesselGridView& view, QListWidget& list, QWidget& window)
    : QObject(&window)
    , m_grid(grid)
    , m_view(view)
    , m_list(list)
{
    // Wrapped onto as many lines as it needs, so that a long notice is read whole without its tool tip.
    m_notice = new QLabel(list.parentWidget());
    m_notice->setObjectName(QStringLiteral("ResultNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->hide();
    m_outOfDateText = textHolder(
        &window, "OutOfDateText", QStringLiteral("Карта изменена после анализа \u2014 F5 обновит результат"));
    connect(m_outOfDateText, &QAction::changed, this, &ResultLines::Refresh);

    m_list.setIconSize(loopSwatchSize(false));
    m_list.viewport()->setMouseTracking(true);
    m_list.viewport()->installEventFilter(this);
    connect(&view, &TesselGridView::MapChanged, this, &ResultLines::Refresh);
    connect(&view, &TesselGridView::MarksChanged, this, &ResultLines::Refresh);
    QAbstractItemModel* lines = m_list.model();
    connect(lines, &QAbstractItemModel::rowsInserted, this, &ResultLines::Refresh);
    connect(lines, &QAbstractItemModel::rowsRemoved, this, &ResultLines::Refresh);
    connect(lines, &QAbstractItemModel::modelReset, this, [this] {
        // What the last analysis said goes with the lines it said it of.
        if (m_list.count() == 0)
            m_analysisNote.clear();
        Refresh();
    });
}

QString ResultLines::NoticeText() const
{
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void ResultLines::SetAnalysisNote(const QString& note)
{
    m_analysisNote = note;
    Refresh();
}

void ResultLines::Refresh()
{
    const bool outOfDate = m_list.count() > 0 && m_grid.ResultsOutOfDate();
    const PictureTheme theme = shownTheme();
    if (outOfDate != m_outOfDate || (outOfDate && theme != m_mutedTheme)) {
        m_outOfDate = outOfDate;
        m_mutedTheme = theme;
        // A palette of no colours but the muted ones: everything else follows the application's palette.
        QPalette palette;
        if (outOfDate) {
            const MutedColours& muted = theme == PictureTheme::Dark ? kMutedOnDark : kMutedOnLight;
            for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
                palette.setColor(group, QPalette::Text, muted.text);
                palette.setColor(group, QPalette::Highlight, muted.selection);
                palette.setColor(group, QPalette::HighlightedText, muted.selectedText);
            }
        }
        m_list.setPalette(palette);
    }
    // Another cover's loops in place of the result loops: no swatch may claim a loop that is not on the map.
    const MapMarks* marks = m_view.ShownMarks();
    showSwatches(!outOfDate && !(marks && marks->replacesResultLoops));
    showNotice(outOfDate ? m_outOfDateText->text() : m_analysisNote);
    // A screen reader says of each line what its grey says to the eye.
    const QVariant described = outOfDate ? QVariant(m_outOfDateText->text()) : QVariant();
    for (int k = 0; k < m_list.count(); ++k)
        m_list.item(k)->setData(Qt::AccessibleDescriptionRole, described);
}

void ResultLines::showSwatches(bool shown)
{
    // With line styles each swatch is a stretch of its loop's outline, wider than the square of its colour.
    const bool styled = m_view.LoopStyles();
    m_list.setIconSize(loopSwatchSize(styled));
    for (int k = 0; k < m_list.count(); ++k) {
        QListWidgetItem* line = m_list.item(k);
        const QColor colour = loopColourOf(k);
        // Equal data is not set again, so this costs little when nothing changes.
        if (!shown || !styled) {
            line->setData(Qt::DecorationRole, shown ? QVariant(colour) : QVariant());
            line->setData(kSwatchKeyRole, QVariant());
            continue;
        }
        const QString key = colour.name() + QLatin1Char('/') + QString::number(k);
        if (line->data(kSwatchKeyRole).toString() != key) {
            line->setData(Qt::DecorationRole, loopSwatch(k, true));
            line->setData(kSwatchKeyRole, key);
        }
    }
}

void ResultLines::showNotice(const QString& text)
{
    if (text == m_notice->text() && m_notice->isHidden() == text.isEmpty())
        return;
    m_notice->setText(text);
    m_notice->setToolTip(text);
    m_notice->setVisible(!text.isEmpty());
    emit NoticeChanged();
}

bool ResultLines::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list.viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QListWidgetItem* line = m_list.itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            m_view.SetHoveredLoop(line ? m_list.row(line) : -1);
        } else if (event->type() == QEvent::Leave) {
            m_view.SetHoveredLoop(-1);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tessel::ui
