// What the main window shows stays true about the map: results of an earlier
// map are marked and lose their loops, analysing while typing keeps them
// current, the title names the file and marks unsaved changes, Save asks
// before writing over a map of another size, and an unsaved map survives a
// quit and a crash in its recovery copy.
#include "AppFixture.h"

#include "storage/MapFile.h"
#include "storage/RecoveryFile.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/LiveAnalysis.h"
#include "ui/MapDocument.h"
#include "ui/Options.h"
#include "ui/RecoveryCopy.h"
#include "ui/ResultLines.h"
#include "ui/TesselGridView.h"
#include "ui/TruthTableForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

using namespace tessel;
using tessel::testing::analysed;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::chooseFile;
using tessel::testing::fileBytes;
using tessel::testing::lines;
using tessel::testing::resultList;
using tessel::testing::trigger;
using tessel::ui::TesselGridView;

namespace {

const std::vector<int> kDiagonals = { 0, 2, 5, 7, 8, 10, 13, 15 };
const QString kOutOfDate = QStringLiteral("Карта изменена после анализа \u2014 F5 обновит результат");

/// The swatch of every result line, invalid where a line has none.
std::vector<QColor> swatches(AppFixture& f)
{
    std::vector<QColor> colours;
    for (int i = 0; i < resultList(f)->count(); ++i)
        colours.push_back(resultList(f)->item(i)->data(Qt::DecorationRole).value<QColor>());
    return colours;
}

/// What the window shows of results that belong to the map on screen.
void verifyCurrent(AppFixture& f)
{
    QVERIFY(!f.form().Results().OutOfDate());
    QVERIFY(f.form().NoticeText() != kOutOfDate);
    QVERIFY(!f.form().MapView()->Loops().empty());
    const QColor text = resultList(f)->palette().color(QPalette::Active, QPalette::Text);
    QCOMPARE(text, resultList(f)->style()->standardPalette().color(QPalette::Active, QPalette::Text));
    for (const QColor& swatch : swatches(f))
        QVERIFY(swatch.isValid());
}

/// What it shows of results kept from an earlier map: muted lines, no swatches, no loops, and the notice.
void verifyOutOfDate(AppFixture& f)
{
    QVERIFY(f.form().Results().OutOfDate());
    QCOMPARE(f.form().NoticeText(), kOutOfDate);
    QVERIFY(f.form().MapView()->Loops().empty());
    const QColor text = resultList(f)->palette().color(QPalette::Active, QPalette::Text);
    QVERIFY(text != resultList(f)->style()->standardPalette().color(QPalette::Active, QPalette::Text));
    for (const QColor& swatch : swatches(f))
        QVERIFY(!swatch.isValid());
    // The terms of the earlier map are not offered as those of a cell of this one.
    QVERIFY(f.form().MapView()->HighlightedCells().empty());
}

/// A map file of \a variables variables, every cell "1", at \a path.
void writeMapFile(const QString& path, int variables)
{
    const MapFileImage image { variables, false, std::vector<std::string>(std::size_t(1) << variables, "1") };
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(encodeMapFile(image)));
}

/// The map as the recovery copy of \a f holds it; empty when there is no copy.
std::optional<RecoveredMap> recoveryOf(AppFixture& f)
{
    const QString path = f.form().Recovery().CopyPath();
    if (path.isEmpty() || !QFile::exists(path))
        return std::nullopt;
    Result<RecoveredMap> copy = readRecoveryFile(path.toStdString());
    return copy ? std::optional(*copy) : std::nullopt;
}

/// The copies of every program in the recovery folder of \a f.
QStringList recoveryFiles(AppFixture& f)
{
    return QDir(f.form().Recovery().Folder()).entryList({ QStringLiteral("*.tsr") }, QDir::Files);
}

} // namespace

class Form1TrustTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfChangeMarksTheResultsOutOfDate_data();
    void everyKindOfChangeMarksTheResultsOutOfDate();
    void cancelOnTheLoadQuestionKeepsTheLinesOfTheEarlierMap();
    void swatchesShowTheLoopColoursAndHoveringShowsTheLoop();
    void analysingWhileTypingGivesTheLinesOfGo_data();
    void analysingWhileTypingGivesTheLinesOfGo();
    void analysingWhileTypingLeavesBadCellsToGoAndOvertakesOldRuns();
    void titleNamesTheFileAndMarksUnsavedChanges();
    void saveAsksBeforeWritingOverAMapOfAnotherSize();
    void recoveryCopyIsWrittenOfferedAndRemoved();
    void aDeclinedOrHeldCopyIsNotOffered();
    void aKilledProgramLeavesItsLastCopy();
};

void Form1TrustTest::everyKindOfChangeMarksTheResultsOutOfDate_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : { "typed cell", "delete", "fill with 1", "sets dialog", "formula dialog", "truth table",
             "variable count", "moved column", "moved row", "undo", "redo", "variable names" })
        QTest::newRow(change) << QString::fromLatin1(change);
}

void Form1TrustTest::everyKindOfChangeMarksTheResultsOutOfDate()
{
    QFETCH(QString, change);
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    TesselGridView* view = f.form().MapView();
    if (change == QLatin1String("undo") || change == QLatin1String("redo")) {
        // A change made before the analysis, undone after it (or undone before it and redone after it).
        analysed(f, 4, kDiagonals);
        f.grid().CommitTypedCell(2, 1, "1", "0");
        if (change == QLatin1String("redo"))
            trigger(f, "MenuUndo");
        trigger(f, "N25");
    } else {
        analysed(f, change == QLatin1String("variable count") ? 8 : 4, kDiagonals);
    }
    const QStringList before = lines(f);
    QVERIFY(!before.isEmpty());
    verifyCurrent(f);

    // Every question about the result lines is answered Cancel: they stay, as belonging to the earlier map.
    f.messages.answers = { MessageAnswer::Cancel, MessageAnswer::Cancel, MessageAnswer::Cancel };
    if (change == QLatin1String("typed cell")) {
        view->setFocus();
        view->SetCurrentCell(1, 1); // inside a loop
        QTest::keyClick(view, Qt::Key_0);
        verifyOutOfDate(f); // as soon as the key is down, before the edit is done
        QTest::keyClick(view->Editor(), Qt::Key_Return);
    } else if (change == QLatin1String("delete")) {
        view->setFocus();
        view->SetCurrentCell(1, 1);
        QTest::keyClick(view, Qt::Key_Delete);
    } else if (change == QLatin1String("fill with 1")) {
        QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton5"), Qt::LeftButton);
    } else if (change == QLatin1String("sets dialog")) {
        f.onModal = [](QDialog& dialog) {
            auto& sets = static_cast<ui::TInputForm&>(dialog);
            sets.ComboBox2->setEditText(QStringLiteral("0"));
            QTest::mouseClick(sets.BitBtn1, Qt::LeftButton);
            return sets.result();
        };
        trigger(f, "N23");
    } else if (change == QLatin1String("formula dialog")) {
        f.onModal = [](QDialog& dialog) {
            auto& formula = static_cast<ui::TInputFormula&>(dialog);
            formula.SetFormulaText(QStringLiteral("X1*X2*X3*|X4"));
            QTest::mouseClick(formula.BitBtn1, Qt::LeftButton);
            return formula.result();
        };
        trigger(f, "N22");
    } else if (change == QLatin1String("truth table")) {
        f.onModal = [](QDialog& dialog) {
            auto& table = static_cast<ui::TTruthTableForm&>(dialog);
            table.Table().SetCell(4, 2, "1"); // the function's column, set 1
            QTest::mouseClick(table.BitBtn1, Qt::LeftButton);
            return table.result();
        };
        trigger(f, "N28");
    } else if (change == QLatin1String("variable count")) {
        child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("3")); // lines naming X5 to X8 stay
    } else if (change == QLatin1String("moved column") || change == QLatin1String("moved row")) {
        view->SetMoveColRow(true);
        const bool column = change == QLatin1String("moved column");
        const QPoint from = view->CellRect(column ? 1 : 0, column ? 0 : 1).center();
        const QPoint to = view->CellRect(column ? 2 : 0, column ? 0 : 2).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    } else if (change == QLatin1String("undo")) {
        trigger(f, "MenuUndo");
    } else if (change == QLatin1String("redo")) {
        trigger(f, "MenuRedo");
    } else if (change == QLatin1String("variable names")) {
        f.onModal = [&f](QDialog&) {
            f.app->Options().NameEdit(2)->setText(QStringLiteral("b"));
            return int(QDialog::Accepted);
        };
        trigger(f, "N13");
    }
    QCOMPARE(lines(f), before);
    verifyOutOfDate(f);
    // Double click still highlights the term's cells of the earlier analysis, those that the map still has.
    resultList(f)->setCurrentRow(0);
    f.form().ListBox1DblClick();
    QCOMPARE(view->HighlightedCells().empty(), change == QLatin1String("variable count"));

    // Taking the change back makes the lines current again; an analysis of the new map does too.
    if (change != QLatin1String("variable names")) {
        f.messages.answers = { MessageAnswer::Cancel, MessageAnswer::Cancel };
        trigger(f, change == QLatin1String("undo") ? "MenuRedo" : "MenuUndo");
        verifyCurrent(f);
        trigger(f, change == QLatin1String("undo") ? "MenuUndo" : "MenuRedo");
        verifyOutOfDate(f);
    }
    trigger(f, "N25");
    verifyCurrent(f);
}

void Form1TrustTest::cancelOnTheLoadQuestionKeepsTheLinesOfTheEarlierMap()
{
    AppFixture f;
    analysed(f, 4, kDiagonals);
    const QStringList before = lines(f);
    const QString eight = f.path(QStringLiteral("eight.tsm"));
    writeMapFile(eight, 8);
    f.messages.shown.clear();
    f.messages.answers = { MessageAnswer::Cancel };
    f.onModal = chooseFile(eight);
    trigger(f, "N18");
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Results of analyze will be lost, Continue?" });
    QCOMPARE(f.grid().VariableCount(), 8);
    QCOMPARE(lines(f), before);
    verifyOutOfDate(f);

    // OK instead drops them, and nothing is left to mark.
    f.messages.answers = { MessageAnswer::Ok };
    f.onModal = chooseFile(eight);
    trigger(f, "N18");
    QCOMPARE(resultList(f)->count(), 0);
    QCOMPARE(f.form().NoticeText(), QString());
}

void Form1TrustTest::swatchesShowTheLoopColoursAndHoveringShowsTheLoop()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    analysed(f, 4, kDiagonals);
    TesselGridView* view = f.form().MapView();
    const std::vector<ui::ShownLoop> loops = view->Loops();
    QCOMPARE(loops.size(), std::size_t(2));
    const std::vector<QColor> colours = swatches(f);
    QCOMPARE(colours.size(), loops.size());
    for (std::size_t k = 0; k < loops.size(); ++k)
        QCOMPARE(colours[k], loops[k].colour);
    QVERIFY(colours[0] != colours[1]);

    // Hovering a line brings its loop to the top, also with the loops switched off.
    QListWidget* list = resultList(f);
    QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(1)).center());
    QTRY_COMPARE(view->HoveredLoop(), 1);
    child<QAction>(f.form(), "MenuTermLoops")->trigger();
    QCOMPARE(view->Loops().size(), std::size_t(1));
    QCOMPARE(view->Loops().front().term, 1);
    QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(0)).center());
    QTRY_COMPARE(view->HoveredLoop(), 0);
    QCOMPARE(view->Loops().front().term, 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(list->viewport(), &leave);
    QCOMPARE(view->HoveredLoop(), -1);
    QVERIFY(view->Loops().empty());
}

void Form1TrustTest::analysingWhileTypingGivesTheLinesOfGo_data()
{
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("variables");
    QTest::newRow("map rule, 4 variables") << false << 4;
    QTest::newRow("map rule, 8 variables") << false << 8;
    QTest::newRow("exact, 6 variables") << true << 6;
}

void Form1TrustTest::analysingWhileTypingGivesTheLinesOfGo()
{
    QFETCH(bool, exact);
    QFETCH(int, variables);
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    child<QCheckBox>(f.app->Options(), "ExactMinimum")->setChecked(exact);
    QAction* live = child<QAction>(f.form(), "MenuAnalyzeWhileTyping");
    QVERIFY(!live->isChecked()); // off by default
    live->trigger();
    QVERIFY(QString::fromLatin1(fileBytes(f.path(QStringLiteral("tessel.ini"))))
                .contains(QStringLiteral("AnalyzeWhileTyping=true")));
    child<QLineEdit>(f.form(), "Edit1")->setText(QString::number(variables));

    std::mt19937 rng(static_cast<unsigned>(variables * 7 + exact));
    std::uniform_int_distribution<int> cell(0, (1 << variables) - 1);
    TesselGridView* view = f.form().MapView();
    view->setFocus();
    for (int edit = 0; edit < 6; ++edit) {
        const int m = cell(rng);
        view->SetCurrentCell(f.grid().Shape().columnOf(m), f.grid().Shape().rowOf(m));
        QTest::keyClick(view, edit % 3 == 2 ? Qt::Key_Asterisk : Qt::Key_1);
        QTest::keyClick(view->Editor(), Qt::Key_Return);
        // Each change is analysed in its turn: the lines always end up those of the map on screen.
        QVERIFY(QTest::qWaitFor([&f] { return !f.form().Analysis().Running() && !f.form().Results().OutOfDate(); }));
        QVERIFY(!lines(f).isEmpty());
        verifyCurrent(f);
    }
    QVERIFY(f.messages.shown.empty()); // no "Analyze Complete." while typing

    const QStringList whileTyping = lines(f);
    const QString note = f.form().NoticeText();
    trigger(f, "N25");
    QCOMPARE(lines(f), whileTyping);
    QCOMPARE(f.form().NoticeText(), note);
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Analyze Complete." });
}

void Form1TrustTest::analysingWhileTypingLeavesBadCellsToGoAndOvertakesOldRuns()
{
    AppFixture f;
    child<QAction>(f.form(), "MenuAnalyzeWhileTyping")->trigger();
    QVERIFY(f.analysisDone());
    f.grid().CommitTypedCell(2, 2, "1", "");
    QVERIFY(f.analysisDone());
    const QStringList one = lines(f);
    QCOMPARE(one, QStringList { QStringLiteral("Term (1)=\"|X1*X2*|X3*X4\"") });

    // A bad cell: no message, the lines of the map before it stay, marked; Go shows the cell's message.
    f.grid().CommitTypedCell(1, 1, "x", "");
    QVERIFY(f.analysisDone());
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(lines(f), one);
    verifyOutOfDate(f);
    trigger(f, "N25");
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Invalid data in cell." });
    f.messages.shown.clear();

    // Changes made while an analysis runs overtake it: it is dropped, and only the map as it is then is
    // analysed, once, however many changes came meanwhile.
    auto runs = std::make_shared<std::atomic<int>>(0);
    f.form().Analysis().Analyse = [runs](const MapSnapshot& map, const AnalysisRequest& request) {
        ++*runs;
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return runAnalysis(map, request);
    };
    f.grid().CommitTypedCell(1, 1, "", "x");
    for (int c = 1; c <= 4; ++c)
        f.grid().CommitTypedCell(c, 4, "1", "");
    QVERIFY(f.analysisDone());
    QCOMPARE(runs->load(), 2);
    QCOMPARE(lines(f),
        (QStringList { QStringLiteral("Term (1)=\"X1*|X2\""), QStringLiteral("Term (2)=\"|X1*X2*|X3*X4\"") }));
    verifyCurrent(f);
    QVERIFY(f.messages.shown.empty());
}

void Form1TrustTest::titleNamesTheFileAndMarksUnsavedChanges()
{
    AppFixture f;
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Новая карта[*] \u2014 Tessel"));
    QVERIFY(!f.form().isWindowModified());
    f.grid().CommitTypedCell(1, 1, "1", "");
    QVERIFY(f.form().isWindowModified());
    trigger(f, "MenuUndo");
    QVERIFY(!f.form().isWindowModified());
    f.grid().CommitTypedCell(1, 1, "1", "");

    const QString saved = f.path(QStringLiteral("mine.tsm"));
    f.onModal = chooseFile(saved);
    trigger(f, "N5");
    QCOMPARE(f.form().windowTitle(), QStringLiteral("mine.tsm[*] \u2014 Tessel"));
    QVERIFY(!f.form().isWindowModified());
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("5"));
    QVERIFY(f.form().isWindowModified());
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("4"));
    QVERIFY(!f.form().isWindowModified());

    // Save as proposes the map's own file; a new map still gets "Card" and the counter.
    QString proposed;
    f.onModal = [&proposed](QDialog& dialog) {
        proposed = static_cast<ui::FileDialog&>(dialog).FileName();
        return int(QDialog::Rejected);
    };
    trigger(f, "N5");
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("mine.tsm"));

    const QString eight = f.path(QStringLiteral("eight.tsm"));
    writeMapFile(eight, 8);
    f.onModal = chooseFile(eight);
    trigger(f, "N18");
    QCOMPARE(f.form().windowTitle(), QStringLiteral("eight.tsm[*] \u2014 Tessel"));
    QVERIFY(!f.form().isWindowModified());
}

void Form1TrustTest::saveAsksBeforeWritingOverAMapOfAnotherSize()
{
    AppFixture f;
    const QString eight = f.path(QStringLiteral("eight.tsm"));
    writeMapFile(eight, 8);
    f.onModal = chooseFile(eight);
    trigger(f, "N18");
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("4"));
    const QByteArray before = fileBytes(eight);

    f.messages.answers = { MessageAnswer::No };
    trigger(f, "MenuSave");
    const std::string question = "Файл «eight.tsm» хранит карту из 8 переменных, а в карте их 4. Заменить его?";
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QVERIFY(
        f.messages.shown[0] == (testing::RecordedMessage { MessageKind::Warning, question, MessageButtons::YesNo }));
    QCOMPARE(fileBytes(eight), before);
    QVERIFY(f.form().isWindowModified());

    f.messages.answers = { MessageAnswer::Yes };
    trigger(f, "MenuSave");
    QCOMPARE(fileBytes(eight).size(), 28); // a plain map file of 4 variables
    QVERIFY(!f.form().isWindowModified());

    // A file of the map's own size is written without a question.
    f.messages.shown.clear();
    f.grid().CommitTypedCell(1, 1, "*", "1");
    trigger(f, "MenuSave");
    QVERIFY(f.messages.shown.empty());
    QVERIFY(!f.form().isWindowModified());
}

void Form1TrustTest::recoveryCopyIsWrittenOfferedAndRemoved()
{
    AppFixture f;
    ui::RecoveryCopy& recovery = f.form().Recovery();
    f.grid().SetVarName(2, "B");
    f.grid().CommitTypedCell(2, 3, "1", "");
    QVERIFY(recovery.Pending());
    QTRY_VERIFY(recoveryOf(f).has_value());
    QCOMPARE(*recoveryOf(f), f.grid().RecoveryCopy(""));

    // Changed back to what its file (here: the empty new map) holds, the map needs no copy.
    trigger(f, "MenuUndo");
    QTRY_VERIFY(!QFile::exists(recovery.CopyPath()));
    f.grid().CommitTypedCell(2, 3, "*", "");
    f.grid().SetCell(30, 30, "outside");
    QTRY_VERIFY(recoveryOf(f).has_value());

    // Quitting with Yes keeps it, written at once, for the next start.
    f.grid().CommitTypedCell(1, 1, "0", "");
    f.messages.answers = { MessageAnswer::Yes };
    QVERIFY(f.form().close());
    const RecoveredMap left = f.grid().RecoveryCopy("");
    QCOMPARE(*recoveryOf(f), left);

    f.restart();
    f.messages.shown.clear();
    f.messages.answers = { MessageAnswer::Yes };
    f.form().OfferRecovery();
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Восстановить несохранённую карту?" });
    QCOMPARE(f.grid().RecoveryCopy(""), left);
    QCOMPARE(f.grid().VarName(2), std::string("B"));
    QVERIFY(f.form().isWindowModified());
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Новая карта[*] \u2014 Tessel"));
    QCOMPARE(recoveryFiles(f).size(), 1); // the copy is this program's own now

    // Saved, the map needs its copy no more.
    f.onModal = chooseFile(f.path(QStringLiteral("kept.tsm")));
    trigger(f, "N5");
    QVERIFY(!f.form().isWindowModified());
    QVERIFY(recoveryFiles(f).isEmpty());
}

void Form1TrustTest::aDeclinedOrHeldCopyIsNotOffered()
{
    AppFixture f;
    const QString mapFile = f.path(QStringLiteral("five.tsm"));
    writeMapFile(mapFile, 5);
    f.onModal = chooseFile(mapFile);
    trigger(f, "N18");
    f.grid().CommitTypedCell(1, 1, "0", "1");
    f.form().Recovery().Flush();
    QCOMPARE(recoveryOf(f)->mapFile, mapFile.toStdString());

    // A second program in the same folder leaves the copy of the first, which still runs, alone.
    ui::Application second(f.path(QStringLiteral("tessel")), QStringList {}, &f.messages);
    f.messages.shown.clear();
    second.Form1().OfferRecovery();
    QVERIFY(f.messages.shown.empty());

    // Once the first has ended, the copy is offered; No removes it.
    f.messages.answers = { MessageAnswer::Yes };
    QVERIFY(f.form().close());
    f.app.reset();
    f.messages.shown.clear();
    f.messages.answers = { MessageAnswer::No };
    second.Form1().OfferRecovery();
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Восстановить несохранённую карту?" });
    QCOMPARE(second.Form1().MapGrid().VariableCount(), 4);
    QVERIFY(QDir(second.Form1().Recovery().Folder()).entryList({ QStringLiteral("*.tsr") }, QDir::Files).isEmpty());
}

void Form1TrustTest::aKilledProgramLeavesItsLastCopy()
{
    // The helper program makes a change, waits for its copy, makes a second change and kills itself with
    // SIGKILL before that one is copied, as a crash or a power cut would.
    QTemporaryDir folder;
    QProcess crash;
    crash.start(QStringLiteral(TESSEL_RECOVERY_CRASH), { folder.path() });
    QVERIFY(crash.waitForFinished(20000));
    QCOMPARE(crash.exitStatus(), QProcess::CrashExit);
    QVERIFY2(crash.readAllStandardOutput().contains("second change"), "the helper did not get that far");

    tessel::testing::FakeMessages messages;
    messages.answers = { MessageAnswer::Yes };
    ui::Application restarted(folder.filePath(QStringLiteral("tessel")), QStringList {}, &messages);
    restarted.Form1().OfferRecovery();
    QCOMPARE(messages.texts(), std::vector<std::string> { "Восстановить несохранённую карту?" });
    const TTesselGrid& grid = restarted.Form1().MapGrid();
    QCOMPARE(grid.VariableCount(), 5);
    QCOMPARE(grid.CellOfSet(31), std::string("1")); // the first change
    QCOMPARE(grid.CellOfSet(0), std::string()); // not the second
    QCOMPARE(child<QLineEdit>(restarted.Form1(), "Edit1")->text(), QStringLiteral("5"));
}

QTEST_MAIN(Form1TrustTest)
#include "Form1TrustTest.moc"
