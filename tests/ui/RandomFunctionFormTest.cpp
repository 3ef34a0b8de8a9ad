// "Случайная функция..." and "Сохранить задания...": the dialogs search off the interface thread, a function made
// goes into the map as one undoable change with its seed shown, the choices and the last seed come back at the
// next start, a request that cannot be met keeps the dialog open with its message, Cancel stops a search, and a
// sheet goes to the file the file dialog names.
#include "AppFixture.h"

#include "engine/exercise/RandomFunction.h"
#include "sheet/ExerciseSheet.h"
#include "sheet/SheetFile.h"
#include "ui/ExercisesForm.h"
#include "ui/RandomFunctionForm.h"
#include "ui/RandomRequestPanel.h"
#include "ui/RandomSearch.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace tessel;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::chooseFile;
using tessel::testing::trigger;

namespace {

/// Fills the panel with a request of five variables.
void askFor(ui::RandomRequestPanel& panel, const QString& seed)
{
    panel.Variables->setValue(5);
    panel.Ones->setText(QStringLiteral("40%"));
    panel.DontCares->setText(QStringLiteral("10%"));
    panel.Terms->setText(QStringLiteral("3-5"));
    panel.OneCover->setChecked(true);
    panel.SeedField()->setText(seed);
}

/// Presses OK and waits until the search has ended; the dialog's result.
int makeAndWait(ui::RandomSearchDialog& dialog)
{
    dialog.BitBtn1Click();
    if (!QTest::qWaitFor([&dialog] { return !dialog.Search().Running(); }, 20000))
        return -1;
    QCoreApplication::processEvents();
    return dialog.result();
}

} // namespace

class RandomFunctionFormTest : public QObject {
    Q_OBJECT
private slots:
    void aRandomFunctionGoesIntoTheMapAsOneStep();
    void theChoicesAndTheLastSeedComeBackAtTheNextStart();
    void aRequestThatCannotBeMetKeepsTheDialogOpen();
    void cancelStopsTheSearchAndASecondCancelCloses();
    void aSheetGoesToTheFileTheFileDialogNames();
};

void RandomFunctionFormTest::aRandomFunctionGoesIntoTheMapAsOneStep()
{
    AppFixture f;
    f.grid().FillCard("*");
    const std::size_t steps = f.grid().History().undoCount();
    ui::TRandomFunctionForm& dialog = f.app->RandomFunctionForm();
    f.onModal = [&dialog](QDialog&) {
        askFor(*dialog.Panel, QStringLiteral("77"));
        return makeAndWait(dialog);
    };
    trigger(f, "MenuRandomFunction");
    QCOMPARE(f.grid().History().undoCount(), steps + 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // The map is the function the core finds for the request from seed 77, judged as a sum of products.
    const RandomRequest request = *parseRandomRequest("vars=5,ones=40%,dc=10%,terms=3-5,unique");
    const auto found = randomFunctions(request, gmDNF, 1, 77);
    QVERIFY(found.ok());
    const RandomFunction& function = found->front();
    QCOMPARE(f.grid().VariableCount(), 5);
    QCOMPARE(child<QLineEdit>(f.form(), "Edit1")->text(), QStringLiteral("5"));
    for (int m = 0; m < 32; ++m)
        QCOMPARE(f.grid().CellOfSet(m), std::string(function.cellText(m)));
    QCOMPARE(f.form().HintText(),
        QStringLiteral("Случайная функция: seed=%1,vars=5,ones=40%,dc=10%,terms=3-5,unique").arg(function.seed));
    // What the hint shows is a request that makes the same map again.
    const auto again = parseRandomRequest(f.form().HintText().section(QStringLiteral(": "), 1).toStdString());
    QVERIFY(again.ok());
    QCOMPARE(again->seed, std::optional<std::uint64_t>(function.seed));

    trigger(f, "MenuUndo");
    QCOMPARE(f.grid().VariableCount(), 4);
    for (int m = 0; m < 16; ++m)
        QCOMPARE(f.grid().CellOfSet(m), std::string("*"));
    QCOMPARE(f.grid().History().undoCount(), steps);
}

void RandomFunctionFormTest::theChoicesAndTheLastSeedComeBackAtTheNextStart()
{
    AppFixture f;
    ui::TRandomFunctionForm* dialog = &f.app->RandomFunctionForm();
    // The first time, the dialog offers the map's variables.
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("6"));
    f.onModal = [&dialog](QDialog&) {
        const int offered = dialog->Panel->Variables->value();
        askFor(*dialog->Panel, QString());
        dialog->Panel->Wrap->setChecked(true);
        return offered == 6 ? makeAndWait(*dialog) : int(QDialog::Rejected);
    };
    trigger(f, "MenuRandomFunction");
    QCOMPARE(f.grid().VariableCount(), 5);
    const QString seed = f.form().HintText().section(QStringLiteral("seed="), 1).section(QLatin1Char(','), 0, 0);
    QVERIFY(!seed.isEmpty());
    const std::vector<std::string> made = f.grid().Snapshot().cells;

    f.restart();
    dialog = &f.app->RandomFunctionForm();
    ui::RandomRequestPanel& panel = *dialog->Panel;
    QCOMPARE(panel.Variables->value(), 5);
    QCOMPARE(panel.Ones->text(), QStringLiteral("40%"));
    QCOMPARE(panel.DontCares->text(), QStringLiteral("10%"));
    QCOMPARE(panel.Terms->text(), QStringLiteral("3-5"));
    QVERIFY(panel.OneCover->isChecked());
    QVERIFY(panel.Wrap->isChecked() && !panel.Corners->isChecked());
    QCOMPARE(panel.SeedField()->text(), QString()); // a new seed each time, as the user left it
    QCOMPARE(dialog->LastSeedText(), QStringLiteral("Последний раз начальное число было %1.").arg(seed));
    // Its seed into the field makes the same map again.
    dialog->RepeatButton->click();
    QCOMPARE(panel.SeedField()->text(), seed);
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("3"));
    f.onModal = [&dialog](QDialog&) { return makeAndWait(*dialog); };
    trigger(f, "MenuRandomFunction");
    QCOMPARE(f.grid().VariableCount(), 5);
    QCOMPARE(f.grid().Snapshot().cells, made);
}

void RandomFunctionFormTest::aRequestThatCannotBeMetKeepsTheDialogOpen()
{
    AppFixture f;
    ui::TRandomFunctionForm& dialog = f.app->RandomFunctionForm();
    ui::RandomRequestPanel& panel = *dialog.Panel;
    int result = -1;
    f.onModal = [&](QDialog&) {
        panel.Variables->setValue(2);
        panel.Ones->setText(QStringLiteral("2"));
        panel.Wrap->setChecked(true);
        result = makeAndWait(dialog);
        return int(QDialog::Rejected);
    };
    trigger(f, "MenuRandomFunction");
    QVERIFY(result != int(QDialog::Accepted));
    QCOMPARE(f.messages.texts(),
        std::vector<std::string> { "a map of 2 variables has no group that wraps around its edge" });
    QVERIFY(panel.isEnabled() && dialog.BitBtn1->isEnabled());
    // Disabled while the search ran, "Создать" takes the focus back, so that Enter makes a map and does not cancel.
    QCOMPARE(dialog.focusWidget(), dialog.BitBtn1);

    // A field that cannot be read is named, and the search does not start.
    f.messages.shown.clear();
    f.onModal = [&](QDialog&) {
        panel.Ones->setText(QStringLiteral("many"));
        dialog.BitBtn1Click();
        result = dialog.Search().Running() ? 1 : 0;
        return int(QDialog::Rejected);
    };
    trigger(f, "MenuRandomFunction");
    QCOMPARE(result, 0);
    QCOMPARE(f.messages.texts(),
        std::vector<std::string> {
            "Клеток «1»: \"ones\" takes a share of the map from 0% to 100% or a count of cells, not \"many\"" });
    QCOMPARE(f.grid().VariableCount(), 4);
}

void RandomFunctionFormTest::cancelStopsTheSearchAndASecondCancelCloses()
{
    AppFixture f;
    ui::TRandomFunctionForm& dialog = f.app->RandomFunctionForm();
    ui::RandomRequestPanel& panel = *dialog.Panel;
    QString stopped;
    bool closedAfterStop = true;
    f.onModal = [&](QDialog&) {
        // One product of 128 cells of 256: a search that would take its 100000 tries.
        panel.Variables->setValue(8);
        panel.Ones->setText(QStringLiteral("50%"));
        panel.Terms->setText(QStringLiteral("1"));
        panel.Tries->setValue(100000);
        dialog.BitBtn1Click();
        QTest::qWait(50);
        dialog.BitBtn2->click();
        if (!QTest::qWaitFor([&] { return !dialog.Search().Running(); }, 5000))
            return -1;
        QCoreApplication::processEvents();
        stopped = dialog.SearchText();
        closedAfterStop = dialog.result() == QDialog::Rejected && dialog.isHidden() && !panel.isEnabled();
        dialog.BitBtn2->click();
        return dialog.result();
    };
    trigger(f, "MenuRandomFunction");
    QCOMPARE(stopped, QStringLiteral("Поиск остановлен."));
    QVERIFY(panel.isEnabled());
    QVERIFY(!closedAfterStop);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.grid().VariableCount(), 4);
}

void RandomFunctionFormTest::aSheetGoesToTheFileTheFileDialogNames()
{
    AppFixture f;
    f.grid().SetVarName(1, "A");
    ui::TExercisesForm& dialog = f.app->ExercisesForm();
    const QString sheet = f.path(QStringLiteral("sheet.html"));
    f.onModal = [&](QDialog& shown) {
        if (shown.objectName() == QLatin1String("ExercisesDialog"))
            return chooseFile(sheet, 2)(shown);
        dialog.CountField->setValue(3);
        dialog.Panel->Variables->setValue(4);
        dialog.Panel->SeedField()->setText(QStringLiteral("5"));
        return makeAndWait(dialog);
    };
    trigger(f, "MenuSaveExercises");
    QCOMPARE(f.ranDialogs, QStringList({ QStringLiteral("ExercisesForm"), QStringLiteral("ExercisesDialog") }));

    const RandomRequest request = *parseRandomRequest("vars=4");
    const auto functions = randomFunctions(request, gmDNF, 3, 5);
    QVERIFY(functions.ok());
    SheetOptions options;
    options.names = f.grid().VarNames();
    const std::string expected = sheetText(exerciseSheet(request, 5, *functions, options), SheetFormat::Html);
    QCOMPARE(tessel::testing::fileBytes(sheet).toStdString(), expected);
    QCOMPARE(dialog.LastSeedText(), QStringLiteral("Последний раз начальное число было 5."));
}

QTEST_MAIN(RandomFunctionFormTest)
#include "RandomFunctionFormTest.moc"
