// The notation of the whole result formula and the export, driven from the main window: the formula under the
// result list follows the chosen notation and the map, the choice outlives a restart, copying uses it, and
// Export... writes the language of the file type chosen, after asking, naming what it renamed.
#include "AppFixture.h"

#include "ui/NotationMenu.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using tessel::FormulaNotation;
using tessel::MessageAnswer;
using tessel::MessageKind;
using tessel::testing::analysed;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::chooseFile;
using tessel::testing::fileBytes;
using tessel::testing::trigger;

namespace {

/// 4 variables: X2*X4+|X2*|X4, whose negations show every notation's sign for them.
const std::vector<int> kEqualEnds = { 0, 2, 5, 7, 8, 10, 13, 15 };

// Found by the text's start, since nothing else here identifies the label. A hidden label is found
// as well, and the result is null when no label starts that way, so callers test the pointer first
// and visibility separately.
QLabel* formulaLabel(AppFixture& f)
{
    for (QLabel* label : f.form().findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("F = ")))
            return label;
    }
    return nullptr;
}

} // namespace

// Qt Test runs a slot once per row added by the slot of the same name ending in _data. Each test
// builds its own AppFixture, so no window or message list is carried from one row to the next; the
// clipboard, however, is shared by the whole process.
class NotationExportTest : public QObject {
    Q_OBJECT
private slots:
    void formulaLineShowsTheChosenNotationWhileTheResultIsCurrent_data();
    void formulaLineShowsTheChosenNotationWhileTheResultIsCurrent();
    void overbarNotationDrawsItsBars();
    void notationIsStoredAndComesBackAfterARestart();
    void exportNeedsACurrentAnalysis();
    void exportWritesTheLanguageOfTheFileType_data();
    void exportWritesTheLanguageOfTheFileType();
    void exportAsksBeforeReplacingAndNamesWhatItRenamed();
};

// The first column is the menu action handed to trigger, the second the bare formula, without the
// "F = " that the label puts before it.
void NotationExportTest::formulaLineShowsTheChosenNotationWhileTheResultIsCurrent_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("formula");
    QTest::newRow("system") << "NotationSystem"
                            << "X2*X4+|X2*|X4";
    QTest::newRow("prime") << "NotationPrime"
                           << "X2·X4 + X2'·X4'";
    QTest::newRow("c") << "NotationC"
                       << "X2 && X4 || !X2 && !X4";
    QTest::newRow("verilog") << "NotationVerilog"
                             << "X2 & X4 | ~X2 & ~X4";
    // VHDL gives "and" and "or" the same precedence and rejects mixing them unbracketed, so the
    // brackets belong to the expected text. In C and Verilog the AND sign binds tighter than the
    // OR sign and none are needed.
    QTest::newRow("vhdl") << "NotationVhdl"
                          << "(X2 and X4) or (not X2 and not X4)";
}

void NotationExportTest::formulaLineShowsTheChosenNotationWhileTheResultIsCurrent()
{
    QFETCH(QString, item);
    QFETCH(QString, formula);
    AppFixture f;
    QVERIFY(f.form().FormulaText().isEmpty()); // nothing analysed yet
    // The notation is chosen before there is a result, so it must be kept for the analysis that
    // follows. The temporary byte array lives until the call ends, which keeps the pointer valid.
    trigger(f, item.toLatin1().constData());
    // The listed cells are those where X2 equals X4: 5 is 0101, so both are 1, and 8 is 1000, so
    // both are 0.
    analysed(f, 4, kEqualEnds);
    QCOMPARE(f.form().FormulaText(), formula);
    QLabel* label = formulaLabel(f);
    // isVisibleTo asks whether the label would show once the form does, so the check does not
    // depend on the form being on screen.
    QVERIFY(label && label->isVisibleTo(&f.form()));
    QCOMPARE(label->toolTip(), formula);
    // The result lines themselves keep their own text.
    QCOMPARE(tessel::testing::lines(f).value(0), QStringLiteral("Term (1)=\"X2*X4\""));

    // Emptied first, so that text already on the clipboard cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    trigger(f, "MenuCopyFormula");
    QCOMPARE(QGuiApplication::clipboard()->text(), formula);

    // A changed map: the formula of the map before would pass for this one's.
    f.grid().CommitTypedCell(1, 1, "0", "1");
    QVERIFY(f.form().FormulaText().isEmpty());
    // Either outcome is accepted: no label with a formula, or one that is hidden.
    QVERIFY(!formulaLabel(f) || !formulaLabel(f)->isVisibleTo(&f.form()));
    QVERIFY(f.analyse());
    QVERIFY(!f.form().FormulaText().isEmpty());
}

void NotationExportTest::overbarNotationDrawsItsBars()
{
    AppFixture f;
    // Gives the names A to D, so X2 becomes B and X4 becomes D. Products of one-letter names are
    // then expected without a sign, as in BD.
    for (int i = 1; i <= 4; ++i)
        f.grid().SetVarName(i, std::string(1, static_cast<char>('A' + i - 1)));
    analysed(f, 4, kEqualEnds);
    // Chosen after the analysis, unlike in the test above: the label must be rewritten from the
    // result already there.
    trigger(f, "NotationOverbar");
    QLabel* label = formulaLabel(f);
    QVERIFY(label);
    // Each letter needs a bar of its own. One bar over both would negate the product: for B=1 and
    // D=0 that gives 1, while two separate bars give 0.
    QCOMPARE(label->text(),
        QStringLiteral("F = BD + <span style=\"text-decoration: overline\">B</span>"
                       "<span style=\"text-decoration: overline\">D</span>"));
    // Copied, the bars are combining overlines over the letters.
    QCOMPARE(f.form().FormulaText(), QStringLiteral("BD + B\u0305D\u0305"));
}

void NotationExportTest::notationIsStoredAndComesBackAfterARestart()
{
    AppFixture f;
    trigger(f, "NotationVerilog");
    QCOMPARE(f.grid().Notation, FormulaNotation::Verilog);
    f.restart();
    // Both actions are checked, because a restored choice must also take the mark off the system
    // notation, which is the one stored by default.
    QVERIFY(child<QAction>(f.form(), "NotationVerilog")->isChecked());
    QVERIFY(!child<QAction>(f.form(), "NotationSystem")->isChecked());
    QCOMPARE(f.grid().Notation, FormulaNotation::Verilog);
    analysed(f, 4, kEqualEnds);
    QCOMPARE(f.form().FormulaText(), QStringLiteral("X2 & X4 | ~X2 & ~X4"));
}

void NotationExportTest::exportNeedsACurrentAnalysis()
{
    AppFixture f;
    trigger(f, "MenuExport");
    // The refusal has to come before the file dialog opens, not after a name was chosen.
    QVERIFY(f.ranDialogs.isEmpty());
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Information);
    QVERIFY(f.messages.shown[0].text.find("F5") != std::string::npos);

    analysed(f, 4, kEqualEnds);
    // Editing the map makes the result out of date, and that must be refused just like having no
    // result. The messages are cleared next so that the count of one covers this second refusal
    // alone.
    f.grid().CommitTypedCell(1, 1, "0", "1");
    f.messages.shown.clear();
    trigger(f, "MenuExport");
    QVERIFY(f.ranDialogs.isEmpty());
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
}

// The type is the number given to chooseFile, and "written" is the file expected on disk, which
// differs from the typed name where an extension is added. "holds" is only a fragment of the text.
void NotationExportTest::exportWritesTheLanguageOfTheFileType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("holds");
    // A name the language takes names the unit; without an extension the file takes its type's.
    QTest::newRow("verilog") << 1 << "adder"
                             << "adder.v"
                             << "module adder (";
    QTest::newRow("vhdl") << 2 << "half.vhd"
                          << "half.vhd"
                          << "entity half is";
    QTest::newRow("c") << 3 << "logic.h"
                       << "logic.h"
                       << "static inline bool logic(bool X1";
    QTest::newRow("latex") << 4 << "f.tex"
                           << "f.tex"
                           << "\\overline{\\mathit{X2}}";
    // A file name that is no name in the language leaves the unit its usual name.
    QTest::newRow("verilog, file named by a number") << 1 << "7.v"
                                                     << "7.v"
                                                     << "module f (";
}

void NotationExportTest::exportWritesTheLanguageOfTheFileType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QString, holds);
    AppFixture f;
    analysed(f, 4, kEqualEnds);
    f.messages.shown.clear();
    // Set before the trigger, because a modal dialog holds up the call until it is answered.
    f.onModal = chooseFile(f.path(name), type);
    trigger(f, "MenuExport");
    QCOMPARE(f.ranDialogs, QStringList { QStringLiteral("ExportDialog") });
    const QString text = QString::fromUtf8(fileBytes(f.path(written)));
    // The whole exported text is the failure message, so a failing row shows what was written
    // instead.
    QVERIFY2(text.contains(holds), qPrintable(text));
    // No message also means that nothing had to be renamed for X1 to X4.
    QVERIFY(f.messages.shown.empty());
}

void NotationExportTest::exportAsksBeforeReplacingAndNamesWhatItRenamed()
{
    AppFixture f;
    // AND is a reserved word in VHDL, whatever its letter case, so the export cannot use it as a
    // signal name.
    f.grid().SetVarName(1, "AND");
    analysed(f, 4, kEqualEnds);
    f.messages.shown.clear();
    const QString path = f.path(QStringLiteral("gate.vhd"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept");
    // Closing flushes the bytes, so the file is complete on disk before the export meets it.
    old.close();

    f.messages.answers = { MessageAnswer::No };
    f.onModal = chooseFile(path, 2);
    trigger(f, "MenuExport");
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.messages.shown[0].text, std::string("This file already exist, replace ?"));
    QCOMPARE(fileBytes(path), QByteArray("kept"));

    f.messages.answers = { MessageAnswer::Yes };
    // The file choice set for the first attempt is still in onModal and serves this one too; only
    // the answer has changed.
    trigger(f, "MenuExport");
    const QString text = QString::fromUtf8(fileBytes(path));
    QVERIFY2(text.contains(QStringLiteral("entity gate is")), qPrintable(text));
    // The list was not cleared between the attempts: entry 0 is the question answered No, entry 1
    // the one answered Yes, entry 2 the warning about the new name.
    QCOMPARE(f.messages.shown.size(), std::size_t(3));
    QCOMPARE(f.messages.shown[2].kind, MessageKind::Warning);
    QVERIFY(f.messages.shown[2].text.find("\u00abAND\u00bb") != std::string::npos);

    // A folder that is not there: the error names the file and nothing is claimed written.
    const QString lost = f.path(QStringLiteral("none/gate.vhd"));
    f.onModal = chooseFile(lost, 2);
    trigger(f, "MenuExport");
    // Only the last message is looked at, so the earlier three need no clearing.
    QCOMPARE(f.messages.shown.back().kind, MessageKind::Error);
    QVERIFY(f.messages.shown.back().text.find(lost.toStdString()) != std::string::npos);
}

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(NotationExportTest)
#include "NotationExportTest.moc"
