// The main window's map as a document: the title that names its file and
// marks unsaved changes, and the recovery copy that keeps unsaved work over a
// quit or a crash. Every change of the map reaches them, the result lines and
// the analysis while typing through MapChanged.
#include "ui/Form1.h"

#include "ui/TeachPanel.h"

#include "storage/RecoveryFile.h"
#include "ui/FormulaLine.h"
#include "ui/LanguageMenu.h"
#include "ui/LiveAnalysis.h"
#include "ui/MapDocument.h"
#include "ui/RecoveryCopy.h"
#include "ui/ResultLines.h"
#include "ui/TesselGridView.h"

namespace tessel::ui {

void TForm1::createDocument()
{
    m_document = new MapDocument(*this, m_grid);
    m_recovery = new RecoveryCopy(*this, m_grid, m_context, [this] { return m_document->FileName(); });
    connect(m_view, &TesselGridView::MapChanged, this, &TForm1::MapChanged);
}

const QString& TForm1::MapFileName() const
{
    return m_document->FileName();
}

void TForm1::MapChanged()
{
    m_document->Refresh();
    m_recovery->MapChanged();
    m_resultLines->Refresh();
    m_formulaLine->Refresh();
    m_live->Refresh();
    m_teach->MapChanged();
    RefreshPrimeChart();
    // The hint of the cell under the mouse named the terms of the map as it was.
    const QPoint hovered = m_view->HoveredCell();
    if (m_view->underMouse() && hovered.x() > 0)
        ShowCellHint(hovered.x(), hovered.y());
}

void TForm1::OfferLanguage()
{
    m_language->OfferChoice();
}

void TForm1::OfferRecovery()
{
    const std::optional<RecoveredMap> copy = m_recovery->OfferLeftCopy();
    if (!copy)
        return;
    m_grid.Restore(*copy);
    m_document->SetFileName(QString::fromStdString(copy->mapFile));
    SetSpinner(m_grid.VariableCount());
    RebuildMapHint();
}

} // namespace tessel::ui
