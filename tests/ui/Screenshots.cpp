// Draws every window of the desktop application in a typical state and saves
// each as a PNG, for looking over the layout by eye: the main window with 2, 5
// and 8 variables (with results and a highlighted term) and each input dialog.
// Usage: tessel-screenshots OUTPUT_FOLDER (run by scripts/screenshots under xvfb).
#include "grid/TruthTableFill.h"
#include "support/FakePorts.h"
#include "ui/Application.h"
#include "ui/AnalysisRunner.h"
#include "ui/Form1.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/TesselGridView.h"
#include "ui/TruthTableForm.h"
#include "ui/TruthTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstdio>

namespace {

using tessel::ui::TForm1;

// Shows the window without a modal loop, so dialogs can be drawn while the program goes on, and
// leaves it open afterwards. A failed write returns false and does not stop the run.
bool save(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

/// Puts a function into the map, analyses it and highlights result term \a term.
void analysed(TForm1& form, int variables, const std::vector<int>& ones, int term)
{
    // The variable count goes first because the set numbers in \a ones must fit the map: 255 needs
    // 8 variables.
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(variables));
    form.MapGrid().FillCard("0");
    for (int m : ones)
        form.MapGrid().SetCellOfSet(m, "1");
    form.MapGrid().Repaint();
    // The analysis can still be running when this returns, so the wait lets its results arrive
    // before a row is picked. After 20 seconds the code goes on regardless.
    form.BitBtn3Click();
    (void)QTest::qWaitFor([&form] { return !form.Analysis().Running(); }, 20000);
    auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    // Rows count from 0, so a \a term of 1 picks the second line.
    list->setCurrentRow(term);
    QApplication::processEvents();
    form.ListBox1DblClick();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessel-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Declared before the application, which is given its address, so that it is destroyed after
    // it.
    tessel::testing::FakeMessages messages;
    tessel::ui::Application tessel(QApplication::applicationFilePath(), {}, &messages);
    TForm1& form = tessel.Form1();
    tessel.Show();
    bool ok = QTest::qWaitForWindowExposed(&form);

    analysed(form, 2, { 1, 3 }, 0);
    ok &= save(form, folder, QStringLiteral("main-2-variables"));
    // Sets 0-3 and 8-11 share the bits 0x0xx, and 21, 23, 29 and 31 share 1x1x1, so the ones form
    // two groups.
    analysed(form, 5, { 0, 1, 2, 3, 8, 9, 10, 11, 21, 23, 29, 31 }, 1);
    ok &= save(form, folder, QStringLiteral("main-5-variables"));
    form.resize(900, 560);
    analysed(form, 8, { 0, 1, 2, 3, 16, 17, 18, 19, 200, 201, 202, 203, 255 }, 0);
    ok &= save(form, folder, QStringLiteral("main-8-variables"));

    auto& sets = tessel.InputForm();
    sets.SetRange(4);
    sets.ComboBox1->setEditText(QStringLiteral("0,2,5-7"));
    sets.ComboBox2->setEditText(QStringLiteral("1,3"));
    ok &= save(sets, folder, QStringLiteral("dialog-sets"));

    auto& formula = tessel.InputFormula();
    // The map still has the 8 variables of the last analysis, which the formula needs for its X8.
    formula.SetVariables(form.MapGrid().VarNames(), form.MapGrid().VariableCount());
    formula.SetFormulaText(QStringLiteral("X1*|X2+X3*X4*X5+|X1*X2*|X3*X4+X6*X7*|X8"));
    ok &= save(formula, folder, QStringLiteral("dialog-formula"));

    // Three variables give the table 8 rows, so the count changes before the table is prepared
    // from the map.
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("3"));
    auto& table = tessel.TruthTableForm();
    tessel::prepareTruthTable(table.Table(), form.MapGrid());
    table.TableChanged();
    // The remainder of the row number by 3 picks the value: rows 1 to 8 get 0, *, 1, 0, *, 1, 0,
    // *.
    for (int row = 1; row <= 8; ++row)
        table.Table().SetCell(3, row, row % 3 == 0 ? "1" : (row % 3 == 1 ? "0" : "*"));
    table.TableChanged();
    ok &= save(table, folder, QStringLiteral("dialog-truth-table"));
    // One failed step makes the exit code 1, though the later pictures are still attempted.
    return ok ? 0 : 1;
}
