/*
 * Builds the chart window and keeps its words in step with its content. The constructor creates
 * the texts, the model, the labels and the table, then applies the language and writes the texts
 * once. From then on Rebuild(), called directly or by ShowChart(), and Clear() hand new content to
 * the model, set m_hasChart and end in showTexts(), which makes the title, legend, count line and
 * headings afresh from the model's content and m_texts. A change of the texts ends in the same
 * step. The helpers at the top assemble the legend as HTML.
 */
#include "ui/PrimeChartForm.h"

#include "ui/CoverHints.h"
#include "ui/PrimeChartCells.h"
#include "ui/PrimeChartHeader.h"
#include "ui/PrimeChartModel.h"
#include "ui/PrimeChartStyle.h"
#include "ui/PrimeChartTexts.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

namespace tessel::ui {

namespace {

/// One entry of the legend: a sample drawn as the chart draws it, then what it means.
struct LegendEntry {
    QString sample; ///< rich text
    QString sampleStyle; ///< CSS of the sample's cell
    QString meaning;
};

QString legendCell(const LegendEntry& entry)
{
    // The sample goes in as it stands because it may be an image tag, so a caller passing plain
    // words must escape them first; the meaning is escaped here. Giving arg() all three strings at
    // once keeps a "%1" inside one of them from being taken for a placeholder.
    return QStringLiteral("<td align='center' style='%1'>&nbsp;%2&nbsp;</td><td>%3&nbsp;&nbsp;</td>")
        .arg(entry.sampleStyle, entry.sample, entry.meaning.toHtmlEscaped());
}

/// \a picture as an image of rich text, written into the text itself.
QString inlineImage(const QPixmap& picture)
{
    QByteArray png;
    // The buffer writes straight into png, which therefore holds the whole picture once save()
    // returns. Base64 contains no quote, so the text cannot end the src attribute early.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("<img src='data:image/png;base64,%1'>").arg(QString::fromLatin1(png.toBase64()));
}

/// The entries two by two in a table, below the intro line.
QString legendTable(const QString& intro, const std::vector<LegendEntry>& entries)
{
    QString rows;
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        rows += QStringLiteral("<tr>") + legendCell(entries[i]);
        // With an odd number of entries the last row holds one entry alone; without this test the
        // loop would read past the end.
        if (i + 1 < entries.size())
            rows += legendCell(entries[i + 1]);
        rows += QStringLiteral("</tr>");
    }
    return QStringLiteral("<p>%1</p><table cellspacing='0' cellpadding='1'>%2</table>")
        .arg(intro.toHtmlEscaped(), rows);
}

QString colourStyle(const QString& property, const QColor& colour)
{
    // The closing semicolon lets a caller append further declarations, as legendHtml() does for
    // the struck-out sample.
    return property + QStringLiteral(": ") + colour.name() + QLatin1Char(';');
}

} // namespace

TPrimeChartForm::TPrimeChartForm(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
{
    setObjectName(QStringLiteral("PrimeChartForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setModal(false);
    setSizeGripEnabled(true);
    // Must come before FormCreate(), whose showTexts() writes to the labels and the row header and
    // draws a sample with the column header.
    createControls();
    resize(760, 520);
    FormCreate();
}

void TPrimeChartForm::createControls()
{
    // Created first because the model's constructor takes a reference to it.
    m_texts = new PrimeChartTexts(this);
    m_model = new PrimeChartModel(*m_texts, this);
    createLabels();
    createTable();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ChartLegend);
    layout->addWidget(ChartCount);
    layout->addWidget(ChartStale);
    layout->addWidget(ChartTable, 1);

    connect(m_texts, &PrimeChartTexts::Changed, this, [this] {
        m_model->TextsChanged();
        showTexts();
    });
}

void TPrimeChartForm::createLabels()
{
    // The labels stay empty until the language has been applied: their texts are made, not translated.
    ChartLegend = new QLabel(this);
    ChartLegend->setObjectName(QStringLiteral("ChartLegend"));
    ChartLegend->setTextFormat(Qt::RichText);
    ChartLegend->setWordWrap(true);
    ChartCount = new QLabel(this);
    ChartCount->setObjectName(QStringLiteral("ChartCount"));
    ChartCount->setTextFormat(Qt::PlainText);
    QFont bold = ChartCount->font();
    bold.setBold(true);
    ChartCount->setFont(bold);
    ChartStale = new QLabel(this);
    ChartStale->setObjectName(QStringLiteral("ChartStale"));
    ChartStale->setTextFormat(Qt::PlainText);
    ChartStale->setWordWrap(true);
    ChartStale->setStyleSheet(QStringLiteral("QLabel { color: rgb(176, 0, 0); }"));
    // Hidden until Clear() shows it; Rebuild() hides it again.
    ChartStale->hide();
}

void TPrimeChartForm::createTable()
{
    ChartTable = new QTableView(this);
    ChartTable->setObjectName(QStringLiteral("ChartTable"));
    // Both headers are in place before setModel() below, so the table passes the model on to them
    // and they start listening for changes that affect their widths.
    m_rowHeader = new PrimeChartHeader(Qt::Vertical, ChartTable);
    ChartTable->setVerticalHeader(m_rowHeader);
    m_columnHeader = new PrimeChartHeader(Qt::Horizontal, ChartTable);
    ChartTable->setHorizontalHeader(m_columnHeader);
    ChartTable->setModel(m_model);
    ChartTable->setItemDelegate(new PrimeChartCells(ChartTable));
    ChartTable->setSelectionMode(QAbstractItemView::NoSelection);
    ChartTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ChartTable->setWordWrap(false);
    ChartTable->setCornerButtonEnabled(false);
    ChartTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ChartTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The corner names the parts of the row headers.
    m_corner = ChartTable->findChild<QAbstractButton*>();
    // QTableView has no accessor for its corner button, so it is looked up by type. If none is
    // found, the corner goes without headings and the rest still works.
    if (m_corner)
        m_corner->installEventFilter(this);
}

void TPrimeChartForm::FormCreate()
{
    voxLanguage1.InitLanguage(this);
    showTexts();
}

void TPrimeChartForm::ShowChart(const TTesselGrid& grid, TGlueMethod method, const std::vector<Cube>& chosen)
{
    Rebuild(grid, method, chosen);
    // show() alone would leave a minimized window minimized, while showNormal() on any other would
    // undo a maximized state, so each case gets its own call.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TPrimeChartForm::Rebuild(const TTesselGrid& grid, TGlueMethod method, const std::vector<Cube>& chosen)
{
    m_model->SetContent(chartContent(grid, method, chosen));
    // Set before showTexts(), which shows or hides the count line by it.
    m_hasChart = true;
    ChartStale->hide();
    showTexts();
}

void TPrimeChartForm::Clear()
{
    // Copied out before SetContent() replaces the content it is read from.
    const TGlueMethod method = m_model->Content().method;
    ChartContent empty;
    empty.method = method; // the legend keeps explaining the marks it explained
    m_model->SetContent(std::move(empty));
    m_hasChart = false;
    ChartStale->show();
    showTexts();
}

void TPrimeChartForm::showTexts()
{
    setWindowTitle(m_texts->Text(ChartText::Title));
    ChartLegend->setText(legendHtml());
    ChartCount->setText(countText());
    // After Clear() the line is hidden, so whatever countText() returns for the emptied content is
    // not seen.
    ChartCount->setVisible(m_hasChart);
    ChartStale->setText(m_texts->Text(ChartText::Stale));
    // Only the row header gets the headings, since it measures its parts by them and also paints
    // the corner. The column header shows numbers alone.
    m_rowHeader->SetHeadings(m_texts->Text(ChartText::TermHeading), m_texts->Text(ChartText::LiteralsHeading),
        m_texts->Text(ChartText::SetHeading));
    // The corner has no text property that would trigger a repaint; its headings are painted in
    // eventFilter(), so a repaint has to be asked for.
    if (m_corner)
        m_corner->update();
}

QString TPrimeChartForm::legendHtml() const
{
    using namespace chartstyle;
    // Two ways to fetch a text: text() leaves it plain for the meanings, which legendCell()
    // escapes, and word() escapes it for the samples, which legendCell() inserts untouched.
    // Swapping them would escape a meaning twice or let a sample's characters be read as markup.
    const auto text = [this](ChartText id) { return m_texts->Text(id); };
    const auto word = [this](ChartText id) { return m_texts->Text(id).toHtmlEscaped(); };
    const QString removed = colourStyle(QStringLiteral("color"), kRemovedText);
    const QString struckOut = removed + QStringLiteral(" text-decoration: line-through;");
    // legendTable() takes these in pairs, so the eight entries fill four rows, and inserting one
    // shifts the partner of every entry after it.
    const std::vector<LegendEntry> entries {
        { kCoverMark, {}, text(ChartText::LegendCover) },
        { kEssentialMark, QStringLiteral("font-weight: bold;"), text(ChartText::LegendEssentialCell) },
        { word(ChartText::EssentialWord), QStringLiteral("font-weight: bold;"), text(ChartText::LegendEssential) },
        { word(ChartText::DominatedWord), struckOut, text(ChartText::LegendDominated) },
        { word(ChartText::NothingLeftWord), removed, text(ChartText::LegendNothingLeft) },
        { inlineImage(m_columnHeader->StruckOutSample(QStringLiteral("5"))), {}, text(ChartText::LegendColumn) },
        { word(ChartText::CoreWord), colourStyle(QStringLiteral("background-color"), kCoreTint),
            text(ChartText::LegendCore) },
        { kChosenMark, colourStyle(QStringLiteral("background-color"), kChosenTint), text(ChartText::LegendChosen) },
    };
    return legendTable(m_texts->Intro(m_model->Content().method), entries);
}

QString TPrimeChartForm::countText() const
{
    const ChartContent& content = m_model->Content();
    // Without target cells there is no core to measure. The message names the value that is
    // missing from the map: 0 under gmKNF, 1 under any other method.
    if (content.chart.cells.empty())
        return m_texts->Text(ChartText::NoTargets)
            .arg(content.method == gmKNF ? QStringLiteral("0") : QStringLiteral("1"));
    const auto rows = static_cast<int>(content.chart.corePrimes().size());
    const auto cells = static_cast<int>(content.chart.coreCells().size());
    // The sign of the size stays out of the language files, which cannot hold it.
    const QString size = countedWord(rows, m_texts->RowForms(content.method)) + QStringLiteral(" × ")
        + countedWord(cells, m_texts->Text(ChartText::CellForms));
    // A core without cells gets the method's own sentence, and size goes unused. Each term in
    // notPrime then adds a line, so two such terms make a label of three lines.
    QStringList lines { cells == 0 ? m_texts->NoCore(content.method) : m_texts->Text(ChartText::Core).arg(size) };
    for (const QString& term : content.notPrime)
        lines << m_texts->Text(ChartText::NotPrime).arg(term);
    return lines.join(QLatin1Char('\n'));
}

bool TPrimeChartForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the button from painting itself over the headings. Its other events
    // take the normal way.
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        m_rowHeader->PaintCorner(painter, m_corner->rect());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tessel::ui
