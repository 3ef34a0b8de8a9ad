// The main window's exercises: "Случайная функция..." in the "Карта" menu writes a random function of a chosen kind
// into the map as one undoable change, and "Сохранить задания..." in the file menu writes a sheet of random
// exercises with its key as a LaTeX document or a printable HTML page.
#include "ui/ExercisesForm.h"
#include "ui/FileDialog.h"
#include "ui/Form1.h"
#include "ui/MenuCommand.h"
#include "ui/Options.h"
#include "ui/RandomFunctionForm.h"
#include "ui/RecentFiles.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace tessel::ui {

void TForm1::createExercises()
{
    QMenu* map = menuBar()->findChild<QMenu*>(QStringLiteral("MapMenu"));
    QAction* random = addMenuCommand(this, this, map, "MenuRandomFunction", QStringLiteral("Случайная функция..."),
        QStringLiteral("Заполнить карту случайной функцией с минимумом нужного вида"));
    map->removeAction(random);
    map->insertAction(findChild<QAction*>(QStringLiteral("N24")), random);
    connect(random, &QAction::triggered, this, &TForm1::RandomFunctionClick);
    textHolder(this, "RandomFunctionMadeText", QStringLiteral("Случайная функция: %1"));

    QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
    QAction* sheet = addMenuCommand(this, this, file, "MenuSaveExercises", QStringLiteral("Сохранить задания..."),
        QStringLiteral("Записать лист случайных заданий с ответами как документ LaTeX или страницу HTML"));
    file->removeAction(sheet);
    file->insertAction(m_recent->Menu()->menuAction(), sheet);
    connect(sheet, &QAction::triggered, this, &TForm1::SaveExercisesClick);

    m_exercisesDialog = new FileDialog(this, QFileDialog::AcceptSave);
    m_exercisesDialog->setObjectName(QStringLiteral("ExercisesDialog"));
    m_exercisesDialog->SetTitle(QStringLiteral("Сохранить задания"));
    m_exercisesDialog->SetFilter(QStringLiteral("Документ LaTeX|*.tex|Страница HTML|*.html; *.htm"));
    m_exercisesDialog->SetDefaultExt(QStringLiteral("tex"));
}

bool TForm1::RunRandomChoices(RandomSearchDialog& dialog)
{
    dialog.SetMethod(CurrentOptions().glueMethod);
    dialog.OfferVariables(m_grid.VariableCount());
    return RunModal(dialog) == QDialog::Accepted;
}

void TForm1::RandomFunctionClick()
{
    TRandomFunctionForm* dialog = m_windows.RandomFunctionForm;
    if (!dialog || !RunRandomChoices(*dialog))
        return;
    m_grid.WriteRandomFunction(dialog->Function());
    SetSpinner(m_grid.VariableCount());
    // The request with the seed that made the map: the same again makes the same map. The seed leads, as a narrow
    // hint line cuts the end of a long request; a request reads its items in any order.
    RandomRequest rest = dialog->Request();
    rest.seed.reset();
    const std::string made = "seed=" + std::to_string(dialog->Function().seed) + "," + randomRequestText(rest);
    const QString text = findChild<QAction*>(QStringLiteral("RandomFunctionMadeText"))->text();
    ShowHint(text.arg(QString::fromStdString(made)));
}

void TForm1::SaveExercisesClick()
{
    TExercisesForm* dialog = m_windows.ExercisesForm;
    if (!dialog || !RunRandomChoices(*dialog))
        return;
    if (RunModal(*m_exercisesDialog) != QDialog::Accepted || m_exercisesDialog->FileName().isEmpty())
        return;
    const QString name = m_exercisesDialog->FileName();
    if (QFileInfo::exists(name)
        && m_grid.ShowMessage(MessageKind::Warning, "This file already exist, replace ?", MessageButtons::YesNo)
            != MessageAnswer::Yes)
        return;
    // An error, which names the file, has been shown through the grid's message port.
    m_grid.SaveExerciseSheet(
        name.toStdString(), dialog->Request(), *dialog->Request().seed, dialog->Functions(), dialog->Method());
}

} // namespace tessel::ui
