// What the main window remembers between runs: the maps opened or saved last
// ("Последние файлы") and its own size, place and maximised state, kept on a
// screen that is there.
#include "AppFixture.h"

#include "ui/TesselGridView.h"

#include "storage/Settings.h"
#include "ui/FileDialog.h"
#include "ui/RecentFiles.h"
#include "ui/TesselGridView.h"
#include "ui/WindowPlacementKeeper.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tessel;
using tessel::testing::AppFixture;

namespace {

// QVERIFY in a void helper returns from the helper only: a failed save marks the test failed, yet
// the caller runs on. Each map gets a different variable count so that a test can tell by
// VariableCount() which one is loaded.
void writeMap(AppFixture& f, const QString& name, int variables)
{
    TTesselGrid grid;
    grid.SetVariableCount(variables);
    QVERIFY(grid.SaveToFile(f.path(name).toStdString()));
}

QStringList menuEntries(AppFixture& f)
{
    QStringList entries;
    for (QAction* action : f.form().Recent().Menu()->actions())
        entries << action->text();
    return entries;
}

} // namespace

// A restart is played by closing the form and putting a new Application over the same "tessel"
// base path into f.app. Every test that needs a window builds its own AppFixture, so none relies
// on what another left; placeOnScreens() needs no window at all.
class MainWindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void openedAndSavedMapsAreListedNewestFirst();
    void anEntryWhoseFileIsGoneIsRemovedWithAMessage();
    void theListKeepsEightAndOddPathsSurviveTheSettingsFile();
    void placeOnScreens_data();
    void placeOnScreens();
    void sizePlaceAndMaximisedStateComeBack();
};

void MainWindowPlacesTest::openedAndSavedMapsAreListedNewestFirst()
{
    AppFixture f;
    auto* file = f.form().menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
    QVERIFY(file->actions().contains(f.form().Recent().Menu()->menuAction()));
    QCOMPARE(f.form().Recent().Menu()->title(), QStringLiteral("Последние файлы"));
    // With nothing opened yet the submenu is there but disabled.
    QVERIFY(!f.form().Recent().Menu()->isEnabled());

    writeMap(f, QStringLiteral("six.tsm"), 6);
    writeMap(f, QStringLiteral("three.tsm"), 3);
    // The list goes [six], stays [six] after the missing file, then [three, six], then [six,
    // three]: reopening a listed map moves it to the front and adds no duplicate.
    f.form().OpenMap(f.path(QStringLiteral("six.tsm")));
    f.form().OpenMap(f.path(QStringLiteral("missing.tsm"))); // not loaded: not listed
    f.form().OpenMap(f.path(QStringLiteral("three.tsm")));
    f.form().OpenMap(f.path(QStringLiteral("six.tsm")));
    QCOMPARE(f.form().Recent().Paths(),
        (QStringList { f.path(QStringLiteral("six.tsm")), f.path(QStringLiteral("three.tsm")) }));
    QCOMPARE(menuEntries(f).size(), 2);
    // The ampersand makes the digit the entry's keyboard mnemonic.
    QVERIFY(menuEntries(f)[0].startsWith(QStringLiteral("&1 ")));

    // Choosing an entry opens its map.
    f.form().Recent().Menu()->actions()[1]->trigger();
    // Entry 1 is three.tsm, so 3 variables prove that this map was loaded and not six.tsm at the
    // top.
    QCOMPARE(f.grid().VariableCount(), 3);
    QCOMPARE(f.form().Recent().Paths().first(), f.path(QStringLiteral("three.tsm")));

    // A map saved is listed too, and the list is there at the next start.
    f.onModal = [&f](QDialog& dialog) {
        auto& save = static_cast<ui::FileDialog&>(dialog);
        save.SetFileName(f.path(QStringLiteral("saved.tsm")));
        return static_cast<int>(QDialog::Accepted);
    };
    // The handler must be in place before this call, because the save dialog is answered while the
    // click is still being handled.
    f.form().BitBtn2Click();
    QCOMPARE(f.form().Recent().Paths().first(), f.path(QStringLiteral("saved.tsm")));
    f.form().close(); // answered Yes: the list is stored
    // The new Application is constructed before the assignment releases the old one, so the
    // close() above has to come first for the list to be stored in time.
    f.app = std::make_unique<ui::Application>(f.path(QStringLiteral("tessel")), QStringList {}, &f.messages);
    QCOMPARE(f.form().Recent().Paths().size(), 3);
    QVERIFY(f.form().Recent().Menu()->isEnabled());
}

void MainWindowPlacesTest::anEntryWhoseFileIsGoneIsRemovedWithAMessage()
{
    AppFixture f;
    writeMap(f, QStringLiteral("gone.tsm"), 5);
    writeMap(f, QStringLiteral("kept.tsm"), 2);
    f.form().OpenMap(f.path(QStringLiteral("gone.tsm")));
    f.form().OpenMap(f.path(QStringLiteral("kept.tsm")));
    QVERIFY(QFile::remove(f.path(QStringLiteral("gone.tsm"))));

    // Indices count from 0 and the newest is first: [kept, gone], so 1 picks the deleted file.
    f.form().Recent().Choose(1);
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QVERIFY(f.messages.shown[0].text.find(f.path(QStringLiteral("gone.tsm")).toStdString()) != std::string::npos);
    QCOMPARE(f.form().Recent().Paths(), QStringList { f.path(QStringLiteral("kept.tsm")) });
    // kept.tsm has 2 variables and gone.tsm 5, so a 2 shows that the open map was left alone.
    QCOMPARE(f.grid().VariableCount(), 2); // nothing was loaded
    f.form().close();
    // Read from the settings file itself after the close, so this checks what was stored and not
    // just the list in memory.
    const auto stored = readRecentFiles(IniFile(f.path(QStringLiteral("tessel.ini")).toStdString()));
    QCOMPARE(stored, std::vector<std::string> { f.path(QStringLiteral("kept.tsm")).toStdString() });
}

void MainWindowPlacesTest::theListKeepsEightAndOddPathsSurviveTheSettingsFile()
{
    AppFixture f;
    // The name mixes Cyrillic, spaces, a percent sign, an ampersand and the equals sign that parts
    // key from value in an INI line.
    const QString odd = QStringLiteral("Карта 100% & =x.tsm");
    for (int i = 1; i <= 9; ++i)
        f.form().Recent().Add(f.path(QStringLiteral("map%1.tsm").arg(i)));
    // None of these files exists: Add() lists a path without looking for it. This is the tenth, so
    // map1 and map2 drop out and map3 is the oldest of the eight left.
    f.form().Recent().Add(f.path(odd));
    QCOMPARE(f.form().Recent().Paths().size(), 8);
    QCOMPARE(f.form().Recent().Paths().first(), f.path(odd));
    QCOMPARE(f.form().Recent().Paths().last(), f.path(QStringLiteral("map3.tsm")));
    // A single ampersand would be taken as a mnemonic mark, so the menu text doubles it while
    // Paths() keeps the plain name.
    QVERIFY(menuEntries(f).first().endsWith(QStringLiteral("Карта 100% && =x.tsm")));

    f.form().close();
    f.app = std::make_unique<ui::Application>(f.path(QStringLiteral("tessel")), QStringList {}, &f.messages);
    QCOMPARE(f.form().Recent().Paths().first(), f.path(odd));
    QCOMPARE(f.form().Recent().Paths().size(), 8);
}

// Qt Test runs placeOnScreens() once for each row added here. The second screen begins at x =
// 1920, where the first one ends.
void MainWindowPlacesTest::placeOnScreens_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("placed");
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);

    QTest::newRow("where it was") << QRect(100, 50, 900, 600) << QList<QRect> { left } << QRect(100, 50, 900, 600);
    QTest::newRow("on the second screen")
        << QRect(2000, 100, 800, 500) << QList<QRect> { left, right } << QRect(2000, 100, 800, 500);
    // Centring keeps the size: (1920 - 800) / 2 = 560 and (1080 - 500) / 2 = 290.
    QTest::newRow("second screen gone: centred on the first")
        << QRect(2000, 100, 800, 500) << QList<QRect> { left } << QRect(560, 290, 800, 500);
    // The rows from y = 0 to 299 would still show, but a window whose title bar is out of reach
    // can't be dragged back, so it is centred as well.
    QTest::newRow("title bar above the screen")
        << QRect(100, -200, 800, 500) << QList<QRect> { left } << QRect(560, 290, 800, 500);
    // The size is cut to the screen's 1280 × 1024, which leaves no margin to centre in, so the
    // corner is the screen's own (1920, 0).
    QTest::newRow("larger than the screen now")
        << QRect(0, 0, 2500, 1400) << QList<QRect> { right } << QRect(1920, 0, 1280, 1024);
}

void MainWindowPlacesTest::placeOnScreens()
{
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, placed);
    QCOMPARE(ui::placeOnScreens(stored, screens), placed);
}

void MainWindowPlacesTest::sizePlaceAndMaximisedStateComeBack()
{
    AppFixture f;
    f.app->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    // The first start: a whole map of 6 variables beside the result list, at cells grown past their 25 pixels.
    QVERIFY(f.form().width() > 600 && f.form().height() > 305);
    f.form().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("6"));
    ui::TesselGridView* view = f.form().MapView();
    // The grid may settle only after events have run, so the width is polled; once it fits, the
    // height is checked directly.
    QTRY_VERIFY(view->Geometry().totalSize().width() <= view->viewport()->width());
    QVERIFY(view->Geometry().totalSize().height() <= view->viewport()->height());
    QVERIFY(view->Geometry().rowHeight(1) > 25);
    QCOMPARE(f.form().findChild<QListWidget*>(QStringLiteral("ListBox1"))->width(), 337);
    // Never larger than the screen, never smaller than the window's minimum.
    QCOMPARE(f.form().FirstStartSize(QSize(620, 320)), QSize(620, 320));
    // 320 × 200 is below the minimum both ways and is raised to 600 × 305.
    QCOMPARE(f.form().FirstStartSize(QSize(320, 200)), QSize(600, 305));
    f.form().resize(720, 460); // the offscreen screen is 800 × 600
    f.form().move(40, 30);
    f.form().close(); // answered Yes: the place is stored
    // Opened after close(), so that it reads the placement just stored.
    IniFile settings(f.path(QStringLiteral("tessel.ini")).toStdString());
    const auto stored = readWindowPlacement(settings);
    QVERIFY(stored.has_value());
    QCOMPARE(QSize(stored->width, stored->height), QSize(720, 460));
    QVERIFY(!stored->maximized);

    f.app = std::make_unique<ui::Application>(f.path(QStringLiteral("tessel")), QStringList {}, &f.messages);
    f.app->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    QCOMPARE(f.form().size(), QSize(720, 460));
    // The stored left and top are those of the frame, title bar included, so they are compared
    // with frameGeometry() and not with the client area.
    QCOMPARE(f.form().frameGeometry().topLeft(), QPoint(stored->left, stored->top));

    // Written before the next Application is built, which takes its placement from this file.
    QVERIFY(writeWindowPlacement(settings, { 10, 10, 700, 400, true }));
    f.app = std::make_unique<ui::Application>(f.path(QStringLiteral("tessel")), QStringList {}, &f.messages);
    f.app->Show();
    QTRY_VERIFY(f.form().isMaximized());
    // While the window is maximised, size() gives the maximised size; normalGeometry() holds the
    // one it returns to, which must be the stored 700 × 400.
    QCOMPARE(f.form().normalGeometry().size(), QSize(700, 400));
}

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included at the end,
// after the definition.
QTEST_MAIN(MainWindowPlacesTest)
#include "MainWindowPlacesTest.moc"
