#include "ui/LiveAnalysis.h"

#include "grid/TesselGrid.h"
#include "ui/AnalysisRunner.h"
#include "ui/Options.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

namespace tessel::ui {

LiveAnalysis::LiveAnalysis(
    QWidget& window, TTesselGrid& grid, AnalysisRunner& runner, std::function<void()> applyOptions)
    : QObject(&window)
    , m_grid(grid)
    , m_runner(runner)
    , m_applyOptions(std::move(applyOptions))
{
    m_action = new QAction(QStringLiteral("Анализ при вводе"), &window);
    m_action->setObjectName(QStringLiteral("MenuAnalyzeWhileTyping"));
    m_action->setStatusTip(QStringLiteral("Анализировать карту после каждого изменения"));
    m_action->setCheckable(true);
    connect(m_action, &QAction::toggled, this, &LiveAnalysis::Refresh);
    // An analysis of an earlier map that ends while the map has changed again is followed by one of it.
    connect(&runner, &AnalysisRunner::Finished, this, &LiveAnalysis::Refresh, Qt::QueuedConnection);
}

bool LiveAnalysis::Enabled() const
{
    return m_action->isChecked();
}

void LiveAnalysis::Bind(TOptions* options)
{
    if (!options)
        return;
    {
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(options->Settings().analyzeWhileTyping);
    }
    connect(m_action, &QAction::triggered, options, &TOptions::SetAnalyzeWhileTyping);
    for (QAbstractButton* choice :
        { static_cast<QAbstractButton*>(options->RadioButton1), static_cast<QAbstractButton*>(options->ExactMinimum) })
        connect(choice, &QAbstractButton::toggled, this, &LiveAnalysis::Refresh);
    Refresh();
}

void LiveAnalysis::Refresh()
{
    // Go's own analysis is the map's as it is: nothing can change while it runs.
    if (!Enabled() || (m_runner.Running() && !m_runner.RunningInBackground()))
        return;
    m_applyOptions();
    if (!m_runner.Covers(m_grid.Snapshot(), m_grid.GlueMethod, m_grid.ExactMinimum))
        m_runner.StartInBackground();
}

} // namespace tessel::ui
