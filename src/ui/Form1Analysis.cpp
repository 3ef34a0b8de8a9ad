// The main window's analysis: Go starts it in the background through the
// analysis runner, so does every change of the map while analysing as you
// type is on, and its end leaves the exact analysis's counts, or the minimum
// that the map rule missed, in the notice line under the result list.
#include "ui/Form1.h"

#include "storage/Settings.h"
#include "ui/AnalysisRunner.h"
#include "ui/CoverHints.h"
#include "ui/LiveAnalysis.h"
#include "ui/ResultLines.h"
#include "ui/SummaryTexts.h"
#include "ui/TeachPanel.h"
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
        if (!m_resultLines->AnalysisNote().isEmpty())
            ShowSummary();
    });
    connect(m_analysis, &AnalysisRunner::Finished, this, &TForm1::AnalysisFinished);
    auto* map = menuBar()->findChild<QMenu*>(QStringLiteral("MapMenu"));
    map->insertAction(findChild<QAction*>(QStringLiteral("N26")), m_analysis->StopAction());

    m_live = new LiveAnalysis(*this, m_grid, *m_analysis, [this] { ApplyAnalysisOptions(); });
    menuBar()->findChild<QMenu*>(QStringLiteral("SettingsMenu"))->addAction(m_live->Action());
}

void TForm1::ApplyAnalysisOptions()
{
    const OptionSettings options = CurrentOptions();
    m_grid.GlueMethod = options.glueMethod;
    m_grid.ExactMinimum = options.exactMinimum || m_exactOnce;
}

void TForm1::BitBtn3Click()
{
    // One analysis at a time; one running in the background while the user types gives way to Go's.
    if (m_analysis->Running() && !m_analysis->RunningInBackground())
        return;
    m_list->clear();
    ApplyAnalysisOptions();
    m_analysis->Start();
}

void TForm1::AnalysisFinished(bool analysed)
{
    m_progressBar->setValue(0);
    // The counts of an exact analysis, or the minimum that the map rule missed, stay in the hint panel.
    if (analysed)
        ShowSummary();
    m_teach->AnalysisTaken(!m_analysis->LastRunInBackground());
    RefreshPrimeChart(); // the chart marks the cover of the new result lines
}

void TForm1::ShowSummary()
{
    const AnalysisSummary& summary = m_grid.Summary();
    m_resultLines->SetAnalysisNote(
        summary.exact ? m_summaryTexts->Text(summary) : m_coverHints->NotMinimalNotice(summary));
}

} // namespace tessel::ui
