// Everyone can read the map: the theme switch and the light colours
// as the default, the contrast of every loop colour in both themes, the loop
// styles on the map, its swatches and its pictures, large text with a 24-point
// font, and what screen readers are told of the cells and the result lines.
#include "AppFixture.h"

#include "picture/SvgPicture.h"
#include "ui/MapLook.h"
#include "ui/MapPictures.h"
#include "ui/TesselGridView.h"
#include "ui/ThemePalette.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOption>

using namespace tessel;
using tessel::testing::analysed;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::fileBytes;
using tessel::testing::resultList;
using tessel::ui::TesselGridView;
using tessel::ui::themeOf;

namespace {

/// The parity function of 4 variables: eight lone cells, a result term each, so that every colour is drawn.
const std::vector<int> kLoneCells = { 0, 3, 5, 6, 9, 10, 12, 15 };

/// Counts the paints of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

QByteArray settingsFile(AppFixture& f)
{
    return fileBytes(f.path(QStringLiteral("tessel.ini")));
}

TesselGridView& mapView(AppFixture& f)
{
    return *f.form().MapView();
}

QAccessibleInterface* cellOf(AppFixture& f, int set)
{
    const MapShape& shape = f.grid().Shape();
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&mapView(f));
    return map->tableInterface()->cellAt(shape.rowOf(set) - 1, shape.columnOf(set) - 1);
}

} // namespace

class MapLookTest : public QObject {
    Q_OBJECT

private slots:
    void themeSwitchRepaintsInTheOtherPaletteAndLightStaysTheDefault();
    void systemThemeFollowsTheDesktop();
    void uncheckedBoxesShowInTheDarkLook();
    void everyLoopColourKeepsThreeToOne_data();
    void everyLoopColourKeepsThreeToOne();
    void loopStylesReachTheMapTheSwatchesAndThePictures();
    void largeTextHonoursTwentyFourPoints();
    void cellsAreNamedForScreenReaders();
    void theFocusedCellIsAnnouncedAndTheMenuKeysOpenAtIt();
    void resultLinesAreReadAsText();
};

void MapLookTest::themeSwitchRepaintsInTheOtherPaletteAndLightStaysTheDefault()
{
    AppFixture f;
    const QPalette desktop = QGuiApplication::palette();
    ui::MapLook& look = f.form().Look();
    // The default light look: silver labels, grey lines, black text, a black highlight until teal is chosen.
    QCOMPARE(look.Theme(), ThemeSetting::Light);
    QVERIFY(child<QAction>(f.form(), "MenuThemeLight")->isChecked());
    const MapPalette& light = mapView(f).Colours();
    QCOMPARE(light.labelCell, 0xC0C0C0U);
    QCOMPARE(light.line, 0x808080U);
    QCOMPARE(light.dataCell, 0xFFFFFFU);
    QCOMPARE(light.text, 0x000000U);
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    mapView(f).SelectTerm(0);
    QCOMPARE(mapView(f).HighlightColor(), QColor(Qt::black));

    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    PaintCounter counter;
    mapView(f).viewport()->installEventFilter(&counter);
    child<QAction>(f.form(), "MenuThemeDark")->trigger();
    QCOMPARE(look.Theme(), ThemeSetting::Dark);
    QCOMPARE(themeOf(QGuiApplication::palette()), PictureTheme::Dark);
    QTRY_COMPARE(themeOf(resultList(f)->palette()), PictureTheme::Dark);
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(mapView(f).Colours().dataCell, mapPalette(PictureTheme::Dark).dataCell);
    QCOMPARE(mapView(f).Loops().at(0).colour, ui::qColour(mapPalette(PictureTheme::Dark).loops[0]));
    // Black would vanish on the dark cells: the highlight shows lightened, the chosen colour stays as it was.
    mapView(f).SelectTerm(0);
    const QColor shown = mapView(f).HighlightColor();
    QVERIFY(contrastRatio(shown.rgb() & 0xFFFFFF, mapView(f).Colours().dataCell) >= kMinGraphicsContrast);
    QCOMPARE(f.grid().TermColor, 0U);
    // The pictures stay white unless the theme's colours are asked for.
    auto* pictures = f.form().findChild<ui::MapPictures*>();
    QCOMPARE(pictures->Current().theme, PictureTheme::Light);
    child<QAction>(f.form(), "MenuThemedPictures")->trigger();
    QCOMPARE(pictures->Current().theme, PictureTheme::Dark);
    QVERIFY(settingsFile(f).contains("Theme=dark"));
    QVERIFY(settingsFile(f).contains("ThemedPictures=true"));

    // The next start comes back dark; light again gives the windows back the desktop's own palette.
    f.restart();
    QCOMPARE(f.form().Look().Theme(), ThemeSetting::Dark);
    QCOMPARE(themeOf(QGuiApplication::palette()), PictureTheme::Dark);
    child<QAction>(f.form(), "MenuThemeLight")->trigger();
    QCOMPARE(QGuiApplication::palette(), desktop);
    QCOMPARE(mapView(f).Colours().labelCell, 0xC0C0C0U);
    f.app.reset();
    QCOMPARE(QGuiApplication::palette(), desktop);
}

void MapLookTest::systemThemeFollowsTheDesktop()
{
    AppFixture f;
    const QPalette desktop = QGuiApplication::palette();
    child<QAction>(f.form(), "MenuThemeSystem")->trigger();
    QCOMPARE(mapView(f).Colours().dataCell, 0xFFFFFFU); // a light desktop
    // The desktop turns dark: the map follows with the colours of its dark look.
    QSignalSpy followed(&f.form().Look(), &ui::MapLook::Changed);
    QApplication::setPalette(ui::darkWindowPalette());
    QTRY_COMPARE(followed.size(), 1);
    QCOMPARE(mapView(f).Colours().dataCell, mapPalette(PictureTheme::Dark).dataCell);
    QCOMPARE(f.grid().Look.theme, PictureTheme::Light); // pictures stay white
    // An explicit light theme on the dark desktop gives the windows a light palette of their own.
    child<QAction>(f.form(), "MenuThemeLight")->trigger();
    QCOMPARE(themeOf(QGuiApplication::palette()), PictureTheme::Light);
    QCOMPARE(mapView(f).Colours().dataCell, 0xFFFFFFU);
    f.app.reset();
    QCOMPARE(themeOf(QGuiApplication::palette()), PictureTheme::Dark); // the desktop's, as it was at the end
    QApplication::setPalette(desktop);
}

void MapLookTest::uncheckedBoxesShowInTheDarkLook()
{
    AppFixture f;
    // The darkest edge that an unchecked box and radio button leave on the window: none, or one of 3:1 at least.
    const auto edgeContrast = [](QStyle::PrimitiveElement element, const QPalette& palette) {
        QImage image(QSize(16, 16), QImage::Format_RGB32);
        const QColor window = palette.color(QPalette::Window);
        image.fill(window);
        QStyleOptionButton box;
        box.rect = QRect(2, 2, 13, 13);
        box.palette = palette;
        box.state = QStyle::State_Enabled | QStyle::State_Off;
        QPainter painter(&image);
        QApplication::style()->drawPrimitive(element, &box, &painter);
        painter.end();
        double best = 1;
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrastRatio(image.pixel(x, 8) & 0xFFFFFF, window.rgb() & 0xFFFFFF));
        return best;
    };
    const QPalette dark = ui::darkWindowPalette();
    for (const auto element : { QStyle::PE_IndicatorCheckBox, QStyle::PE_IndicatorRadioButton })
        QVERIFY2(edgeContrast(element, dark) >= kMinGraphicsContrast, qPrintable(QString::number(element)));
}

void MapLookTest::everyLoopColourKeepsThreeToOne_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<double>("ratio"); // against the data cells: white, or #1E1E1E in the dark look
    const struct {
        const char* name;
        bool dark;
        const char* colour;
        double ratio;
    } rows[] = {
        { "light blue", false, "#0072B2", 5.19 },
        { "light orange", false, "#B87400", 3.79 },
        { "light bluish green", false, "#009E73", 3.42 },
        { "light vermilion", false, "#D55E00", 3.87 },
        { "light reddish purple", false, "#CC79A7", 3.06 },
        { "light sky blue", false, "#3B8FC8", 3.53 },
        { "light dark yellow", false, "#8F7D00", 4.12 },
        { "light black", false, "#000000", 21.0 },
        { "dark blue", true, "#3D8FD6", 4.84 },
        { "dark orange", true, "#E69F00", 7.40 },
        { "dark bluish green", true, "#009E73", 4.87 },
        { "dark vermilion", true, "#D55E00", 4.31 },
        { "dark reddish purple", true, "#CC79A7", 5.45 },
        { "dark sky blue", true, "#56B4E9", 7.22 },
        { "dark yellow", true, "#F0E442", 12.61 },
        { "dark light grey", true, "#E0E0E0", 12.63 },
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
        QTest::newRow(rows[i].name) << rows[i].dark << static_cast<int>(i % kLoopColourCount)
                                    << QString::fromLatin1(rows[i].colour) << rows[i].ratio;
}

void MapLookTest::everyLoopColourKeepsThreeToOne()
{
    QFETCH(bool, dark);
    QFETCH(int, term);
    QFETCH(QString, colour);
    QFETCH(double, ratio);
    AppFixture f;
    child<QAction>(f.form(), dark ? "MenuThemeDark" : "MenuThemeLight")->trigger();
    analysed(f, 4, kLoneCells);
    const std::vector<ui::ShownLoop> loops = mapView(f).Loops();
    QCOMPARE(loops.size(), std::size_t(kLoopColourCount));
    const QColor drawn = loops.at(static_cast<std::size_t>(term)).colour;
    QCOMPARE(drawn.name().toUpper(), colour);
    QCOMPARE(resultList(f)->item(term)->data(Qt::DecorationRole).value<QColor>(), drawn); // the swatch alike
    const double contrast = contrastRatio(drawn.rgb() & 0xFFFFFF, mapView(f).Colours().dataCell);
    QVERIFY2(contrast >= kMinGraphicsContrast, qPrintable(QString::number(contrast)));
    QVERIFY2(qAbs(contrast - ratio) < 0.01, qPrintable(QString::number(contrast)));
}

void MapLookTest::loopStylesReachTheMapTheSwatchesAndThePictures()
{
    AppFixture f;
    analysed(f, 4, kLoneCells);
    for (const ui::ShownLoop& loop : mapView(f).Loops())
        QCOMPARE(loop.style, LoopLineStyle::Solid);
    QCOMPARE(resultList(f)->item(1)->data(Qt::DecorationRole).userType(), QMetaType::QColor);

    child<QAction>(f.form(), "MenuLoopStyles")->trigger();
    QVERIFY(settingsFile(f).contains("LoopStyles=true"));
    const std::vector<ui::ShownLoop> loops = mapView(f).Loops();
    for (const ui::ShownLoop& loop : loops)
        QCOMPARE(loop.style, loopLineStyle(loop.term));
    // Each swatch is a stretch of its loop's outline, wider than the square of a colour.
    QCOMPARE(resultList(f)->iconSize(), ui::loopSwatchSize(true));
    QVERIFY(resultList(f)->iconSize().width() > ui::loopSwatchSize(false).width());
    for (int k = 0; k < resultList(f)->count(); ++k)
        QCOMPARE(resultList(f)->item(k)->data(Qt::DecorationRole).userType(), QMetaType::QIcon);
    // The window's picture carries every style, as its SVG shows.
    const std::string svg = svgPictureText(f.form().findChild<ui::MapPictures*>()->Current());
    for (const char* dashes : { "7 4", "2 3", "7 3 2 3", "7 3 2 3 2 3" })
        QVERIFY2(svg.find("stroke-dasharray=\"" + std::string(dashes) + "\"") != std::string::npos, dashes);

    child<QAction>(f.form(), "MenuLoopStyles")->trigger();
    QCOMPARE(mapView(f).Loops().at(1).style, LoopLineStyle::Solid);
    QCOMPARE(resultList(f)->item(1)->data(Qt::DecorationRole).userType(), QMetaType::QColor);
    QVERIFY(svgPictureText(f.form().findChild<ui::MapPictures*>()->Current()).find("dasharray") == std::string::npos);
}

void MapLookTest::largeTextHonoursTwentyFourPoints()
{
    AppFixture f;
    TesselGridView& view = mapView(f);
    view.SetCellGrowth(false); // sizes as the font gives them, whatever the window's size
    QFont big = view.font();
    big.setPointSize(24);
    // Without large text the 10-point limit holds: 10 points, rows of 25.
    view.setFont(big);
    QCOMPARE(view.font().pointSizeF(), 10.0);
    QCOMPARE(view.Geometry().rowHeight(1), TesselGridView::kDefaultSize);
    const int smallWidth = view.Geometry().colWidth(1);

    // With it the font asked for comes back, and the cells and labels grow to hold it.
    child<QAction>(f.form(), "MenuLargeText")->trigger();
    QVERIFY(settingsFile(f).contains("LargeText=true"));
    QCOMPARE(view.font().pointSizeF(), 24.0);
    const QFontMetrics metrics(view.font());
    QVERIFY(view.Geometry().rowHeight(1) >= metrics.height());
    QVERIFY(view.Geometry().rowHeight(1) > TesselGridView::kDefaultSize);
    QVERIFY(view.Geometry().colWidth(0) > metrics.horizontalAdvance(QStringLiteral("00")));
    QVERIFY(view.Geometry().colWidth(1) > smallWidth);
    QFont huge = big;
    huge.setPointSize(72);
    view.setFont(huge);
    QCOMPARE(view.font().pointSizeF(), TesselGridView::kLargeFontPoints);
    view.setFont(big);

    // The result list's lines grow with a large font of their own only with large text.
    QFont listFont = resultList(f)->font();
    listFont.setPixelSize(40);
    resultList(f)->setFont(listFont);
    analysed(f, 4, kLoneCells);
    QVERIFY(resultList(f)->visualItemRect(resultList(f)->item(0)).height() >= 40);

    child<QAction>(f.form(), "MenuLargeText")->trigger();
    QCOMPARE(view.font().pointSizeF(), 10.0);
    QCOMPARE(view.Geometry().rowHeight(1), TesselGridView::kDefaultSize);
    QCOMPARE(view.Geometry().colWidth(1), smallWidth);
    QTRY_COMPARE(resultList(f)->visualItemRect(resultList(f)->item(0)).height(), 15);
}

void MapLookTest::cellsAreNamedForScreenReaders()
{
    AppFixture f;
    analysed(f, 4, { 0, 1, 2, 3, 5, 7 }); // |X1*|X2 and |X1*X4, which share sets 1 and 3
    QCOMPARE(f.grid().Results().size(), 2U);
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&mapView(f));
    QCOMPARE(map->role(), QAccessible::Table);
    QCOMPARE(map->childCount(), 16);
    QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Variables: X1 X2 \\ X3 X4"));
    const struct {
        int set;
        QString name;
        QString place;
    } cells[] = {
        { 3, QStringLiteral("Набор 3: X1=0, X2=0, X3=1, X4=1; значение 1; термы 1 и 2"),
            QStringLiteral("строка 00, столбец 11") },
        { 0, QStringLiteral("Набор 0: X1=0, X2=0, X3=0, X4=0; значение 1; терм 2"),
            QStringLiteral("строка 00, столбец 00") },
        { 13, QStringLiteral("Набор 13: X1=1, X2=1, X3=0, X4=1; значение 0"), QStringLiteral("строка 11, столбец 01") },
    };
    for (const auto& c : cells) {
        QAccessibleInterface* cell = cellOf(f, c.set);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), c.name);
        QCOMPARE(cell->text(QAccessible::Description), c.place);
        QCOMPARE(cell->parent(), map);
        QCOMPARE(map->indexOfChild(cell),
            map->tableInterface()->columnCount() * cell->tableCellInterface()->rowIndex()
                + cell->tableCellInterface()->columnIndex());
    }
    // Three terms over one cell, an empty cell, and the words of another language.
    f.grid().SetCellOfSet(13, "");
    QCOMPARE(
        cellOf(f, 13)->text(QAccessible::Name), QStringLiteral("Набор 13: X1=1, X2=1, X3=0, X4=1; значение не задано"));
    child<QAction>(f.form(), "SpokenValueText")->setText(QStringLiteral("value %1"));
    child<QAction>(f.form(), "SpokenTermsText")->setText(QStringLiteral("terms %1"));
    child<QAction>(f.form(), "SpokenAndText")->setText(QStringLiteral("%1 and %2"));
    analysed(f, 4, { 0, 1, 2, 4, 8 }); // four terms of three literals, each pairing set 0 with one neighbour
    QCOMPARE(f.grid().Results().size(), 4U);
    QCOMPARE(cellOf(f, 0)->text(QAccessible::Name),
        QStringLiteral("Набор 0: X1=0, X2=0, X3=0, X4=0; value 1; terms 1, 2, 3 and 4"));
    // Results of an earlier map name no terms.
    f.grid().SetCellOfSet(7, "1");
    QCOMPARE(cellOf(f, 0)->text(QAccessible::Name), QStringLiteral("Набор 0: X1=0, X2=0, X3=0, X4=0; value 1"));
    // A cell of a map that has shrunk since is no longer valid.
    QAccessibleInterface* last = cellOf(f, 7);
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("2"));
    QVERIFY(!last->isValid());
}

void MapLookTest::theFocusedCellIsAnnouncedAndTheMenuKeysOpenAtIt()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    TesselGridView& view = mapView(f);
    view.setFocus();
    QTRY_VERIFY(view.hasFocus());
    // Each move is announced with the focused cell, which is the map's focus child, named for its new place.
    QSignalSpy announced(&view, &TesselGridView::FocusedCellMoved);
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&view);
    QStringList heard;
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&view, key);
        heard << map->focusChild()->text(QAccessible::Name);
    };
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    QCOMPARE(heard,
        QStringList({ QStringLiteral("Набор 1: X1=0, X2=0, X3=0, X4=1; значение не задано"),
            QStringLiteral("Набор 5: X1=0, X2=1, X3=0, X4=1; значение не задано") }));
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.last(), QVariantList({ 2, 2 }));
    QCOMPARE(map->focusChild(), cellOf(f, 5));
    QVERIFY(cellOf(f, 5)->state().focused);
    QVERIFY(!cellOf(f, 1)->state().focused);
    // Home goes to the row's first cell; a key that does not move says nothing again.
    press(Qt::Key_Home);
    press(Qt::Key_Left);
    QCOMPARE(announced.size(), 3);

    // The menu key and Shift+F10 open the map's menu over the focused cell, not at the mouse, as does a menu that
    // the platform makes of them; in the result list, over its current line.
    QSignalSpy menu(&view, &QWidget::customContextMenuRequested);
    QTest::keyClick(&view, Qt::Key_Menu);
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0));
    QApplication::sendEvent(&view, &key);
    QCOMPARE(menu.size(), 3);
    for (const QList<QVariant>& asked : menu)
        QCOMPARE(view.viewport()->mapFrom(&view, asked.at(0).toPoint()), view.CellRect(1, 2).center());
    QMenu* mapMenu = child<QMenu>(f.form(), "PopupMenu1");
    QTRY_VERIFY(mapMenu->isVisible());
    mapMenu->hide();
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    resultList(f)->setFocus();
    resultList(f)->setCurrentRow(1);
    QTest::keyClick(resultList(f), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* listMenu = child<QMenu>(f.form(), "PopupMenu2");
    QTRY_VERIFY(listMenu->isVisible());
    const QRect line = resultList(f)->visualItemRect(resultList(f)->item(1));
    QCOMPARE(listMenu->pos(), resultList(f)->viewport()->mapToGlobal(line.center()));
    listMenu->hide();
}

void MapLookTest::resultLinesAreReadAsText()
{
    AppFixture f;
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(resultList(f));
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
        read << list->child(i)->text(QAccessible::Name);
    QCOMPARE(read, QStringList({ QStringLiteral("Term (1)=\"X2*X4\""), QStringLiteral("Term (2)=\"|X2*|X4\"") }));
    // Lines of an earlier map say so to a screen reader, as their grey does to the eye.
    f.grid().CommitTypedCell(2, 2, "0", "1");
    QCOMPARE(list->child(0)->text(QAccessible::Description), f.form().NoticeText());
    QVERIFY(!f.form().NoticeText().isEmpty());
}

QTEST_MAIN(MapLookTest)
#include "MapLookTest.moc"
