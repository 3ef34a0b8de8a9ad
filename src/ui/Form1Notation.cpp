// The main window's notations and export: "Запись формулы" in the settings menu, the whole result formula under
// the result list in that notation (and so copied and written under pictures), and "Экспорт..." in the file menu,
// which writes the result as Verilog, VHDL, C or LaTeX.
#include "ui/Form1.h"

#include "export/CodeExport.h"
#include "export/ExportFormat.h"
#include "ui/FileDialog.h"
#include "ui/FormulaLine.h"
#include "ui/LanguageMenu.h"
#include "ui/MenuCommand.h"
#include "ui/NotationMenu.h"
#include "ui/RecentFiles.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace tessel::ui {

namespace {

/// The file types of the export, in the order of the dialog's filter, and the extension of each.
struct ExportType {
    ExportFormat format;
    const char* extension;
};
constexpr ExportType kExportTypes[] = {
    { ExportFormat::Verilog, "v" },
    { ExportFormat::Vhdl, "vhd" },
    { ExportFormat::C, "h" },
    { ExportFormat::Latex, "tex" },
};

} // namespace

void TForm1::createNotation()
{
    m_notation = new NotationMenu(*this);
    QMenu* settings = menuBar()->findChild<QMenu*>(QStringLiteral("SettingsMenu"));
    settings->insertMenu(m_language->Menu()->menuAction(), m_notation->Menu());
    connect(m_notation->Menu(), &QMenu::hovered, this, [this](QAction* action) { ShowHint(action->statusTip()); });

    m_formulaLine = new FormulaLine(m_grid, *m_list);
    connect(m_formulaLine, &FormulaLine::Changed, this, &TForm1::layoutClient);
    connect(m_notation, &NotationMenu::Changed, this, [this](FormulaNotation notation) {
        m_grid.Notation = notation; // the pictures write their formula in it too
        m_formulaLine->SetNotation(notation);
    });
    for (const auto& changed : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(m_list->model(), changed, m_formulaLine, &FormulaLine::Refresh);
    connect(m_list->model(), &QAbstractItemModel::modelReset, m_formulaLine, &FormulaLine::Refresh);

    m_exportDialog = new FileDialog(this, QFileDialog::AcceptSave);
    m_exportDialog->setObjectName(QStringLiteral("ExportDialog"));
    m_exportDialog->SetTitle(QStringLiteral("Экспорт результата"));
    m_exportDialog->SetFilter(QStringLiteral("Verilog|*.v|VHDL|*.vhd|C|*.h|LaTeX|*.tex"));
    m_exportDialog->SetDefaultExt(QStringLiteral("v"));
    textHolder(this, "ExportNeedsAnalysisText",
        QStringLiteral("Экспорт записывает результат анализа карты, какая она сейчас: сначала выполните анализ (F5)."));
    textHolder(this, "ExportRenamedText", QStringLiteral("В файле заменены имена, которых язык не допускает: %1"));
    textHolder(this, "ExportRenamingText", QStringLiteral("«%1» на «%2»"));
    QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
    QAction* command = addMenuCommand(this, this, file, "MenuExport", QStringLiteral("Экспорт..."),
        QStringLiteral("Записать результат как модуль Verilog, сущность VHDL, функцию C или формулу LaTeX"));
    file->removeAction(command);
    file->insertAction(m_recent->Menu()->menuAction(), command);
    connect(command, &QAction::triggered, this, &TForm1::ExportClick);
}

QString TForm1::FormulaText() const
{
    return m_formulaLine->Text();
}

void TForm1::ExportClick()
{
    const auto holder = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name))->text(); };
    if (!m_grid.ExportedResult()) {
        m_grid.ShowMessage(MessageKind::Information, holder("ExportNeedsAnalysisText").toStdString());
        return;
    }
    if (RunModal(*m_exportDialog) != QDialog::Accepted || m_exportDialog->FileName().isEmpty())
        return;
    const QString name = m_exportDialog->FileName();
    const int type = std::clamp(m_exportDialog->FilterIndex(), 1, static_cast<int>(std::size(kExportTypes)));
    ExportOptions options;
    options.format = kExportTypes[type - 1].format;
    options.commentNotation = m_notation->Current();
    // The unit is named after the file when the language takes that name, as "adder.v" holds module adder.
    const std::string base = QFileInfo(name).completeBaseName().toStdString();
    if (!unitNameFault(base, options.format))
        options.unitName = base;
    if (QFileInfo::exists(name)
        && m_grid.ShowMessage(MessageKind::Warning, "This file already exist, replace ?", MessageButtons::YesNo)
            != MessageAnswer::Yes)
        return;
    const Result<ExportedCode> saved = saveExport(name.toStdString(), *m_grid.ExportedResult(), options);
    if (!saved) {
        m_grid.ShowMessage(MessageKind::Error, saved.error());
        return;
    }
    if (saved->renamed.empty())
        return;
    QStringList renamed;
    for (const Renaming& renaming : saved->renamed)
        renamed << holder("ExportRenamingText")
                       .arg(QString::fromStdString(renaming.from), QString::fromStdString(renaming.to));
    m_grid.ShowMessage(
        MessageKind::Warning, holder("ExportRenamedText").arg(renamed.join(QStringLiteral(", "))).toStdString());
}

} // namespace tessel::ui
