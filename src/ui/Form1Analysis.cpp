// The main window's analysis: Go starts it in the background through the
// analysis runner, and its end leaves the exact analysis's counts, or the
// minimum that the map rule missed, in the hint panel.
#include "ui/Form1.h"

#include "storage/Settings.h"
#include "ui/AnalysisRunner.h"
#include "ui/CoverHints.h"
#include "ui/SummaryTexts.h"
#include "ui/WidgetPorts.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolButton>

namespace tessel::ui {

void TForm1::createAnalysis()
{
    auto* go = m_panel->findChild<QToolButton*>(QStringLiteral("SpeedButton9"));
    m_analysis = new AnalysisRunner(m_grid, *m_view, *go, *m_progress, *this);
    m_summaryTexts = std::make_unique<SummaryTexts>(*this, [this] {
        if (!m_restingHint.isEmpty())
            ShowSummary();
    });
    connect(m_analysis, &AnalysisRunner::Finished, this, &TForm1::AnalysisFinished);
    auto* map = menuBar()->findChild<QMenu*>(QStringLiteral("MapMenu"));
    map->insertAction(findChild<QAction*>(QStringLiteral("N26")), m_analysis->StopAction());
}

void TForm1::BitBtn3Click()
{
    if (m_analysis->Running())
        return; // one analysis at a time
    m_list->clear();
    const OptionSettings options = CurrentOptions();
    m_grid.GlueMethod = options.glueMethod;
    m_grid.ExactMinimum = options.exactMinimum || m_exactOnce;
    m_analysis->Start();
}

void TForm1::AnalysisFinished(bool analysed)
{
    m_progressBar->setValue(0);
    // The counts of an exact analysis, or the minimum that the map rule missed, stay in the hint panel.
    if (analysed)
        ShowSummary();
}

void TForm1::ShowSummary()
{
    const AnalysisSummary& summary = m_grid.Summary();
    const QString resting = summary.exact ? m_summaryTexts->Text(summary) : m_coverHints->NotMinimalNotice(summary);
    if (resting.isEmpty())
        return;
    m_restingHint = resting;
    ShowHint(m_restingHint);
    m_hintPanel->setToolTip(m_restingHint);
}

} // namespace tessel::ui
