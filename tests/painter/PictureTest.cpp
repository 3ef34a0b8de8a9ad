// The three picture files of an analysed map, read back as their readers read
// them: the SVG parses and holds one titled group per result term, the PNG is
// an image of twice the picture's size, the .tex holds one tikzpicture.
#include "painter/PicturePainter.h"
#include "painter/PngPicture.h"
#include "picture/MapPicture.h"
#include "picture/PictureFile.h"
#include "picture/SvgPicture.h"
#include "picture/TikzPicture.h"
#include "support/MapBuilder.h"

#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace tessel;
using tessel::testing::TestMap;

namespace {

/// Two diagonals, the four corners and a wrap-around pair of an 8-variable map, with names that need escaping.
struct AnalysedMap : TestMap {
    AnalysedMap()
        : TestMap(8)
    {
        fill("0").set({ 24, 25, 28, 29, 40, 42, 56, 57, 58, 60, 61, 68, 70, 88, 89, 92, 93, 100, 102, 120, 121, 124,
                          125, 152, 153, 156, 157, 184, 185, 188, 189, 216, 217, 220, 221, 248, 249, 252, 253 },
            "1");
        grid.SetVarName(1, "A<B");
        grid.SetVarName(2, "Ж&1");
        analyze(gmDNF);
    }
};

/// The titles of the groups whose first child element is a <title>, in document order.
QStringList titledGroups(const QByteArray& svg, QString* error)
{
    QStringList titles;
    QXmlStreamReader xml(svg);
    bool groupJustOpened = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (groupJustOpened && xml.name() == QLatin1String("title"))
                titles << xml.readElementText();
            groupJustOpened = xml.name() == QLatin1String("g");
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return titles;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void svgParsesWithOneTitledGroupPerTerm();
    void pngIsAnImageOfTwiceThePicturesSize();
    void texHoldsOneStandaloneTikzpicture();
    void paintedLoopsShowInTheirColours();
    void paintedLoopsCarryTheirStyleAndTheme();
    void overbarNamesArePaintedUnderALine();
};

void PictureTest::svgParsesWithOneTitledGroupPerTerm()
{
    AnalysedMap map;
    const std::string svg = svgPictureText(map.grid.Picture(true));
    QString error;
    const QStringList titles = titledGroups(QByteArray::fromStdString(svg), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList expected;
    for (const std::string& line : map.results.lines) {
        // Term (k)="TEXT": the title is TEXT exactly.
        const QString text = QString::fromStdString(line);
        expected << text.mid(text.indexOf(QLatin1Char('"')) + 1).chopped(1);
    }
    QCOMPARE(titles, expected);
    QCOMPARE(titles.size(), 6);
}

void PictureTest::pngIsAnImageOfTwiceThePicturesSize()
{
    AnalysedMap map;
    const MapPicture picture = map.grid.Picture(true);
    const Result<std::string> png = pngPicture(picture, 2.0);
    QVERIFY2(png.ok(), png.ok() ? "" : png.error().c_str());
    QImage image;
    QVERIFY(image.loadFromData(QByteArray::fromStdString(*png), "PNG"));
    QCOMPARE(image.width(), static_cast<int>(std::ceil(picture.width * 2)));
    QCOMPARE(image.height(), static_cast<int>(std::ceil(picture.height * 2)));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
}

void PictureTest::texHoldsOneStandaloneTikzpicture()
{
    AnalysedMap map;
    const QString tex = QString::fromStdString(tikzPictureText(map.grid.Picture(true)));
    QVERIFY(tex.contains(QStringLiteral("\\documentclass[tikz,border=2pt]{standalone}")));
    QCOMPARE(tex.count(QStringLiteral("\\begin{tikzpicture}")), 1);
    QCOMPARE(tex.count(QStringLiteral("\\end{tikzpicture}")), 1);
    QVERIFY(tex.indexOf(QStringLiteral("\\begin{document}")) < tex.indexOf(QStringLiteral("\\begin{tikzpicture}")));
    QVERIFY(tex.trimmed().endsWith(QStringLiteral("\\end{document}")));
    QVERIFY(tex.contains(QStringLiteral("A\\textless{}B")));
    QVERIFY(tex.contains(QStringLiteral("\\usepackage[T2A,T1]{fontenc}")));
}

void PictureTest::paintedLoopsShowInTheirColours()
{
    // The middle of a loop's outline, on the side of a piece that no other loop touches, shows its colour.
    TestMap map(4);
    map.fill("0").set({ 5, 7, 13, 15 }, "1");
    map.analyze(gmDNF);
    const MapPicture picture = map.grid.Picture(true);
    const QImage image = pictureImage(picture, 1.0);
    const LoopBox& piece = picture.loops.at(0).pieces.at(0);
    const QColor outline
        = image.pixelColor(static_cast<int>(piece.left), static_cast<int>((piece.top + piece.bottom) / 2));
    QCOMPARE(outline.rgb() & 0xFFFFFF, loopColour(0));
}

void PictureTest::paintedLoopsCarryTheirStyleAndTheme()
{
    // Down the straight middle of a loop's left side: a solid outline is its colour all the way, a dashed one
    // only in its dashes, with the cells showing through the gaps. A dark picture is dark from its first pixel.
    TestMap map(4);
    map.fill("0").set({ 5, 7, 13, 15 }, "1");
    map.analyze(gmDNF);
    for (const PictureTheme theme : { PictureTheme::Light, PictureTheme::Dark }) {
        map.grid.Look.theme = theme;
        MapPicture picture = map.grid.Picture(true);
        const LoopBox piece = picture.loops.at(0).pieces.at(0);
        const auto outlinePixels = [&picture, &piece] {
            const QImage image = pictureImage(picture, 1.0);
            int inColour = 0;
            int total = 0;
            for (int y = static_cast<int>(piece.top + kLoopRadius); y < piece.bottom - kLoopRadius; ++y, ++total) {
                if ((image.pixelColor(static_cast<int>(piece.left), y).rgb() & 0xFFFFFF) == picture.loops[0].colour)
                    ++inColour;
            }
            return std::pair { inColour, total };
        };
        QCOMPARE(pictureImage(picture, 1.0).pixelColor(1, 1).rgb() & 0xFFFFFF, mapPalette(theme).background);
        QCOMPARE(picture.loops[0].colour, loopColour(0, theme));
        const auto [solid, side] = outlinePixels();
        QVERIFY(side > 20);
        QCOMPARE(solid, side);
        picture.loops[0].style = LoopLineStyle::Dashed;
        const int dashed = outlinePixels().first;
        QVERIFY2(dashed > side / 3 && dashed < side, qPrintable(QStringLiteral("%1 of %2").arg(dashed).arg(side)));
    }
}

void PictureTest::overbarNamesArePaintedUnderALine()
{
    // The same names painted with and without their bars differ only above the middle of the formula line.
    TestMap map(4);
    map.fill("0").set({ 0, 2, 8, 10 }, "1");
    map.grid.Notation = FormulaNotation::Overbar;
    map.analyze(gmDNF);
    const MapPicture barred = map.grid.Picture(true);
    MapPicture plain = barred;
    int bars = 0;
    for (FormulaRun& run : plain.formula.at(0)) {
        if (drawnWithBar(plain, run)) {
            run.text = run.name;
            run.negated = false;
            ++bars;
        }
    }
    QCOMPARE(bars, 2);
    const QImage withBars = pictureImage(barred, 1.0);
    const QImage without = pictureImage(plain, 1.0);
    QCOMPARE(withBars.size(), without.size());
    int differing = 0;
    for (int y = 0; y < withBars.height(); ++y) {
        for (int x = 0; x < withBars.width(); ++x) {
            if (withBars.pixel(x, y) == without.pixel(x, y))
                continue;
            ++differing;
            QVERIFY2(y >= barred.formulaTop && y < barred.formulaLineMiddle(0), qPrintable(QString::number(y)));
        }
    }
    QVERIFY(differing > 0);
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
