// Draws every window of the desktop application in a typical state and saves
// each as a PNG, for looking over the layout by eye: the main window with 2, 5
// and 8 variables (with results and a highlighted term), the loops of the
// result terms on maps of 4, 6 and 8 variables (one after an exact analysis,
// one with a minimality notice), results that a change of the map has put out
// of date, a highlighted term whose values stay readable, the prime implicant
// chart of 4-variable maps with a core and with dominance, and of an 8-variable
// map scrolled, the first start with its language chooser, each input dialog,
// and the study panel: a checked wrong answer, judged loops of the user's own,
// the explanation of a term with the other form's minimum, and the browser of
// every minimum cover; the dark look at 4 and 8 variables, the loop styles in
// grey scale on the map and in a picture, and large text. With --scale-2 it
// draws the window and a dialog at a screen scale factor of 2 instead.
// Usage: tessel-screenshots [--scale-2] OUTPUT_FOLDER (run by scripts/screenshots under xvfb).
#include "grid/TruthTableFill.h"
#include "painter/PicturePainter.h"
#include "picture/MapPicture.h"
#include "support/FakePorts.h"
#include "ui/AboutBox.h"
#include "ui/AnalysisRunner.h"
#include "ui/Application.h"
#include "ui/CheckTab.h"
#include "ui/ExplanationTab.h"
#include "ui/Form1.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/LoopsTab.h"
#include "ui/MapLook.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/SolutionsTab.h"
#include "ui/TeachPanel.h"
#include "ui/TesselGridView.h"
#include "ui/TruthTableForm.h"
#include "ui/TruthTableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using tessel::ui::TForm1;

/// Two diagonals, the four corners and a wrap-around pair of an 8-variable map, where the map rule misses the minimum.
const std::vector<int> kEightVariables = { 24, 25, 28, 29, 40, 42, 56, 57, 58, 60, 61, 68, 70, 88, 89, 92, 93, 100, 102,
    120, 121, 124, 125, 152, 153, 156, 157, 184, 185, 188, 189, 216, 217, 220, 221, 248, 249, 252, 253 };

bool saveImage(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool save(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    QApplication::processEvents();
    return saveImage(window.grab().toImage(), folder, name);
}

/// Puts a function into the map, analyses it and highlights result term \a term.
void analysed(TForm1& form, int variables, const std::vector<int>& ones, int term)
{
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(variables));
    form.MapGrid().FillCard("0");
    for (int m : ones)
        form.MapGrid().SetCellOfSet(m, "1");
    form.MapGrid().Repaint();
    form.BitBtn3Click();
    (void)QTest::qWaitFor([&form] { return !form.Analysis().Running(); }, 20000);
    auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    list->setCurrentRow(term);
    QApplication::processEvents();
    form.ListBox1DblClick();
}

/// Puts a function into the map and analyses it with the map rule, or once with the exact analysis; the
/// result line \a selected is selected, so that its loop is drawn above the others.
void withLoops(TForm1& form, int variables, const std::vector<int>& ones, bool exact, int selected)
{
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(variables));
    form.MapGrid().FillCard("0");
    for (int m : ones)
        form.MapGrid().SetCellOfSet(m, "1");
    form.MapGrid().Repaint();
    if (exact)
        form.ExactAnalysisClick();
    else
        form.BitBtn3Click();
    (void)QTest::qWaitFor([&form] { return !form.Analysis().Running(); }, 20000);
    form.findChild<QListWidget*>(QStringLiteral("ListBox1"))->setCurrentRow(selected);
    QApplication::processEvents();
}

/// Puts a function into the map with "1" in \a ones, "*" in \a dontCares and "0" elsewhere.
void mapOf(TForm1& form, int variables, const std::vector<int>& ones, const std::vector<int>& dontCares = {})
{
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(variables));
    form.MapGrid().FillCard("0");
    for (int m : ones)
        form.MapGrid().SetCellOfSet(m, "1");
    for (int m : dontCares)
        form.MapGrid().SetCellOfSet(m, "*");
    form.MapGrid().Repaint();
}

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 20000);
}

/// The study panel beside the map: an answer that misses the wrap-around group checked, loops of the user's own
/// across the edge and around the corners judged, a term explained, and the second of two minimum covers.
bool studyPanel(TForm1& form, const QString& folder)
{
    using tessel::ui::TeachPanel;
    TeachPanel& panel = form.Teach();
    bool ok = true;
    form.resize(980, 380);
    mapOf(form, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    panel.Check().Check(QStringLiteral("X2*X4 + |X1*|X2*|X4 + X3*X4"), tessel::gmDNF);
    panel.Open(TeachPanel::Tab::Check);
    ok &= waitFor([&panel] { return panel.Check().Result().has_value(); });
    panel.Check().SelectFinding(6);
    ok &= save(form, folder, QStringLiteral("checked-wrong-answer"));

    mapOf(form, 4, { 0, 2, 8, 10, 4, 6, 5, 7 });
    form.findChild<QAction*>(QStringLiteral("MenuDrawLoops"))->trigger();
    tessel::ui::LoopsTab& loops = panel.MyLoops();
    loops.Clear();
    loops.BlockDrawn(QRect(2, 2, 2, 1), false, true); // row 01, the middle two: X2*X4 of that row
    loops.BlockDrawn(QRect(1, 1, 1, 1), false, false); // the four corners, block by block
    for (const QRect corner : { QRect(4, 1, 1, 1), QRect(1, 4, 1, 1), QRect(4, 4, 1, 1) })
        loops.BlockDrawn(corner, true, false);
    loops.BlockDrawn(QRect(1, 2, 1, 1), false, false); // across the edge of row 01
    loops.BlockDrawn(QRect(4, 2, 1, 1), true, false);
    loops.BlockDrawn(QRect(1, 1, 2, 2), false, true); // four cells with a "0": no implicant
    ok &= waitFor([&loops] { return !loops.Judging(); });
    ok &= save(form, folder, QStringLiteral("judged-drawn-loops"));
    form.findChild<QAction*>(QStringLiteral("MenuDrawLoops"))->trigger();

    mapOf(form, 4, { 1, 3, 7, 11, 15 }, { 0, 2, 5 });
    form.BitBtn3Click();
    ok &= waitFor([&form] { return !form.Analysis().Running(); });
    panel.Open(TeachPanel::Tab::Explanation);
    form.findChild<QListWidget*>(QStringLiteral("ListBox1"))->setCurrentRow(1);
    ok &= waitFor([&panel] { return !panel.Explanation().OtherFormText().contains(QStringLiteral("ищется")); });
    ok &= save(form, folder, QStringLiteral("explanation-panel"));

    mapOf(form, 4, { 0, 1, 2, 5, 6, 7 });
    form.ExactAnalysisClick();
    ok &= waitFor([&form, &panel] { return !form.Analysis().Running() && panel.Solutions().Count() > 1; });
    panel.Open(TeachPanel::Tab::Solutions);
    panel.Solutions().Next();
    ok &= save(form, folder, QStringLiteral("solution-browser"));
    panel.hide();
    return ok;
}

/// The prime implicant chart of the map with \a ones holding "1", opened from the menu after an analysis, so
/// that the cover of the result lines is marked; scrolled by \a scrolled of each way's range.
bool chartShown(TForm1& form, tessel::ui::TPrimeChartForm& chart, int variables, const std::vector<int>& ones,
    double scrolled, const QString& folder, const QString& name)
{
    withLoops(form, variables, ones, false, 0);
    form.findChild<QAction*>(QStringLiteral("MenuPrimeChart"))->trigger();
    QApplication::processEvents();
    for (QScrollBar* bar : { chart.ChartTable->horizontalScrollBar(), chart.ChartTable->verticalScrollBar() })
        bar->setValue(static_cast<int>(bar->maximum() * scrolled));
    const bool saved = save(chart, folder, name);
    chart.hide();
    return saved;
}

/// \a image in grey scale, as a print without colours shows it.
QImage greyScale(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

/// The dark look at 4 and 8 variables (loops, a highlighted term, a picture in the theme's colours); the loop
/// styles in grey scale on the map and in a picture; large text with a 24-point map font.
bool looks(TForm1& form, const QString& folder)
{
    bool ok = true;
    tessel::ui::MapLook& look = form.Look();
    look.ChooseTheme(tessel::ThemeSetting::Dark);
    form.resize(640, 360);
    withLoops(form, 4, { 0, 2, 5, 7, 8, 10, 13, 15, 1, 9 }, false, 1);
    ok &= save(form, folder, QStringLiteral("dark-4-variables"));
    analysed(form, 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, 0);
    ok &= save(form, folder, QStringLiteral("dark-highlighted-term"));
    form.resize(1100, 700);
    withLoops(form, 8, kEightVariables, false, 2);
    ok &= save(form, folder, QStringLiteral("dark-8-variables"));
    form.MapGrid().Look = { tessel::PictureTheme::Dark, false };
    ok &= saveImage(tessel::pictureImage(form.MapGrid().Picture(true), 1.0), folder, QStringLiteral("dark-picture"));
    look.ChooseTheme(tessel::ThemeSetting::Light);

    // Eight lone cells, a term each: every line style, and the colours that repeat them, told apart without colour.
    form.findChild<QAction*>(QStringLiteral("MenuLoopStyles"))->trigger();
    form.resize(640, 360);
    withLoops(form, 4, { 0, 3, 5, 6, 9, 10, 12, 15 }, false, -1);
    ok &= saveImage(greyScale(form.grab().toImage()), folder, QStringLiteral("loop-styles-grey"));
    withLoops(form, 6, { 0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 27, 31, 44, 45, 46, 47, 48, 50, 56, 58, 62, 63 }, false, -1);
    form.resize(760, 440);
    QApplication::processEvents();
    ok &= saveImage(greyScale(form.grab().toImage()), folder, QStringLiteral("loop-styles-6-variables-grey"));
    ok &= saveImage(greyScale(tessel::pictureImage(form.MapGrid().Picture(true), 2.0)), folder,
        QStringLiteral("loop-styles-picture-grey"));
    form.findChild<QAction*>(QStringLiteral("MenuLoopStyles"))->trigger();

    form.findChild<QAction*>(QStringLiteral("MenuLargeText"))->trigger();
    const QFont small = form.MapView()->font();
    QFont large = small;
    large.setPointSize(24);
    form.MapView()->setFont(large);
    form.resize(900, 560);
    analysed(form, 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, 0);
    form.findChild<QListWidget*>(QStringLiteral("ListBox1"))->setCurrentRow(1);
    ok &= save(form, folder, QStringLiteral("large-text-24-points"));
    form.MapView()->setFont(small);
    form.findChild<QAction*>(QStringLiteral("MenuLargeText"))->trigger();
    return ok;
}

/// The window with results and loop styles, the options, set input and about dialogs, at a screen scale factor
/// of 2 (the program was started with QT_SCALE_FACTOR=2): sharp text and icons, nothing cut off.
bool scaledTwice(tessel::ui::Application& tessel, const QString& folder)
{
    TForm1& form = tessel.Form1();
    bool ok = true;
    form.resize(760, 360); // the whole 5-variable map beside the list, as sharp or cut off as it comes
    analysed(form, 5, { 0, 1, 2, 3, 8, 9, 10, 11, 21, 23, 29, 31 }, 1);
    form.findChild<QAction*>(QStringLiteral("MenuLoopStyles"))->trigger();
    QApplication::processEvents();
    ok &= save(form, folder, QStringLiteral("scale-2-window"));
    tessel::ui::TOptions& options = tessel.Options();
    options.PageControl1->setCurrentIndex(1);
    ok &= save(options, folder, QStringLiteral("scale-2-options"));
    options.hide();
    auto& sets = tessel.InputForm();
    sets.SetRange(5);
    sets.ComboBox1->setEditText(QStringLiteral("0,2,5-7"));
    ok &= save(sets, folder, QStringLiteral("scale-2-dialog-sets"));
    sets.hide();
    tessel::ui::TAboutBox& about = tessel.AboutBox();
    ok &= save(about, folder, QStringLiteral("scale-2-about"));
    about.hide();
    return ok;
}

/// The first start in a folder of its own with the shipped language files: the language chooser over the
/// window, and the window at the size it opens with.
bool firstStart(const QString& folder)
{
    QTemporaryDir program;
    QDir().mkpath(program.filePath(QStringLiteral("Languages")));
    QFile::copy(QStringLiteral(TESSEL_SOURCE_DIR "/Languages/English.lng"),
        program.filePath(QStringLiteral("Languages/English.lng")));
    tessel::testing::FakeMessages messages;
    tessel::ui::Application tessel(program.filePath(QStringLiteral("tessel")), {}, &messages);
    TForm1& form = tessel.Form1();
    bool ok = true;
    form.RunModal = [&](QDialog& chooser) {
        chooser.adjustSize();
        chooser.move(form.geometry().center() - chooser.rect().center());
        ok &= save(chooser, folder, QStringLiteral("first-start-language"));
        return int(QDialog::Rejected); // the built-in language stays
    };
    tessel.Show();
    ok &= QTest::qWaitForWindowExposed(&form);
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("6"));
    ok &= save(form, folder, QStringLiteral("first-start"));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool scaled = argc >= 2 && std::string_view(argv[1]) == "--scale-2";
    // The scale factor is the screen's as the application starts.
    if (scaled)
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (argc < (scaled ? 3 : 2)) {
        std::fprintf(stderr, "usage: tessel-screenshots [--scale-2] OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[scaled ? 2 : 1]);
    QDir().mkpath(folder);
    tessel::testing::FakeMessages messages;
    // A folder of its own for every run: no settings, recovery copies or look of an earlier run come back.
    QTemporaryDir program;
    tessel::ui::Application tessel(program.filePath(QStringLiteral("tessel-screenshots")), {}, &messages);
    TForm1& form = tessel.Form1();
    tessel.Show();
    bool ok = QTest::qWaitForWindowExposed(&form);
    if (scaled)
        return ok && scaledTwice(tessel, folder) ? 0 : 1;

    analysed(form, 2, { 1, 3 }, 0);
    ok &= save(form, folder, QStringLiteral("main-2-variables"));
    analysed(form, 5, { 0, 1, 2, 3, 8, 9, 10, 11, 21, 23, 29, 31 }, 1);
    ok &= save(form, folder, QStringLiteral("main-5-variables"));
    form.resize(900, 560);
    analysed(form, 8, { 0, 1, 2, 3, 16, 17, 18, 19, 200, 201, 202, 203, 255 }, 0);
    ok &= save(form, folder, QStringLiteral("main-8-variables"));

    // The loops of every term: wrap-around and corners on 4 variables, columns apart on 6, and on 8 the map
    // rule's result with its notice beside the exact analysis of the same map.
    form.resize(640, 360);
    withLoops(form, 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, false, 1);
    ok &= save(form, folder, QStringLiteral("loops-4-variables"));
    form.resize(760, 440);
    withLoops(form, 6, { 0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 27, 31, 44, 45, 46, 47, 48, 50, 56, 58, 62, 63 }, false, 0);
    ok &= save(form, folder, QStringLiteral("loops-6-variables"));
    form.resize(1100, 700);
    withLoops(form, 8, kEightVariables, false, 2);
    ok &= save(form, folder, QStringLiteral("loops-8-variables-map-rule"));
    withLoops(form, 8, kEightVariables, true, 0);
    ok &= save(form, folder, QStringLiteral("loops-8-variables-exact"));
    // A term highlighted by a double click: its values stay readable on the fill.
    form.resize(640, 360);
    analysed(form, 4, { 0, 2, 5, 7, 8, 10, 13, 15 }, 0);
    ok &= save(form, folder, QStringLiteral("highlighted-term"));
    // The same results after a "0" typed into a cell of a loop: muted, without loops, and said so.
    form.MapGrid().CommitTypedCell(2, 2, "0", "1");
    QApplication::processEvents();
    ok &= save(form, folder, QStringLiteral("out-of-date-results"));
    ok &= studyPanel(form, folder);
    ok &= looks(form, folder);
    form.resize(600, 305);

    // One essential prime and a cyclic core of 6 × 6; then the symmetric function of 8 variables that is 1 where
    // 1, 3, 4, 5 or 7 variables are, with 576 primes.
    ok &= chartShown(form, tessel.PrimeChartForm(), 4, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, 0.0, folder,
        QStringLiteral("prime-chart"));
    // Three essential primes, two dominated ones, one that covers nothing left, and two dominating columns.
    ok &= chartShown(form, tessel.PrimeChartForm(), 4, { 0, 1, 3, 4, 6, 7, 8, 9 }, 0.0, folder,
        QStringLiteral("prime-chart-dominance"));
    std::vector<int> symmetric;
    for (int m = 0; m < 256; ++m) {
        const int weight = __builtin_popcount(static_cast<unsigned>(m));
        if (weight == 1 || (weight >= 3 && weight <= 5) || weight == 7)
            symmetric.push_back(m);
    }
    tessel.PrimeChartForm().resize(1000, 700);
    ok &= chartShown(
        form, tessel.PrimeChartForm(), 8, symmetric, 0.5, folder, QStringLiteral("prime-chart-8-variables"));

    auto& sets = tessel.InputForm();
    sets.SetRange(4);
    sets.ComboBox1->setEditText(QStringLiteral("0,2,5-7"));
    sets.ComboBox2->setEditText(QStringLiteral("1,3"));
    ok &= save(sets, folder, QStringLiteral("dialog-sets"));

    auto& formula = tessel.InputFormula();
    formula.SetVariables(form.MapGrid().VarNames(), form.MapGrid().VariableCount());
    formula.SetFormulaText(QStringLiteral("X1*|X2+X3*X4*X5+|X1*X2*|X3*X4+X6*X7*|X8"));
    ok &= save(formula, folder, QStringLiteral("dialog-formula"));

    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("3"));
    auto& table = tessel.TruthTableForm();
    tessel::prepareTruthTable(table.Table(), form.MapGrid());
    table.TableChanged();
    for (int row = 1; row <= 8; ++row)
        table.Table().SetCell(3, row, row % 3 == 0 ? "1" : (row % 3 == 1 ? "0" : "*"));
    table.TableChanged();
    ok &= save(table, folder, QStringLiteral("dialog-truth-table"));
    table.hide();
    form.hide();
    ok &= firstStart(folder);
    return ok ? 0 : 1;
}
