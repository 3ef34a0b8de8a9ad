// The scrolling panel: the areas it prepares, the offsets over a pass in both
// directions, and when it calls OnDone.
#include "ui/Marquee.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QTimer>

using namespace tessel::ui;

namespace {

/// A marquee of the default size whose ends are counted.
struct CountingMarquee {
    // The callback captures this, so it counts into this very object, which must stay where it was
    // built.
    CountingMarquee(const QStringList& items, bool down = false)
    {
        marquee.SetItems(items);
        marquee.SetScrollDown(down);
        // A failing QCOMPARE returns from the lambda alone: a call with a wrong sender marks the
        // test as failed and is not counted.
        marquee.OnDone = [this](TmrqMarquee* sender) {
            QCOMPARE(sender, &marquee);
            ++done;
        };
    }
    /// Runs timer ticks by hand until the pass ends; returns the offset after each tick that kept it running.
    std::vector<int> runPass()
    {
        std::vector<int> offsets;
        // The guard ends the loop after 100000 ticks, so a pass that never finishes shows up as a
        // failed comparison and not as a hanging test.
        for (int guard = 0; marquee.Active() && guard < 100000; ++guard) {
            marquee.ScrollStep();
            // The tick that ends the pass adds nothing, so the number of offsets equals the number
            // of moves.
            if (marquee.Active())
                offsets.push_back(marquee.Offset());
        }
        return offsets;
    }

    TmrqMarquee marquee;
    int done = 0;
};

// The middle line is empty but still takes up a full line height, hence the factor 3 in the
// expected sizes.
const QStringList kThreeLines { QStringLiteral("one"), QString(), QStringLiteral("three") };

} // namespace

class MarqueeTest : public QObject {
    Q_OBJECT

private slots:
    void constructionDefaults();
    void startPreparesTheImageAreas();
    void upwardPassRunsFromZeroToEnd();
    void downwardPassRunsFromEndToZero();
    void startWhileRunningNeitherRestartsNorSpeeds();
    void stoppingIdleMarqueeDoesNothing();
    void marqueeWithoutLinesNeverStarts();
    void stoppingEndsThePassAndCallsOnDone();
    void destructionStopsARunningPass();
    void timerDrivesTheScroll();
};

void MarqueeTest::constructionDefaults()
{
    TmrqMarquee marquee;
    QCOMPARE(marquee.size(), QSize(100, 75));
    QCOMPARE(marquee.BevelWidth(), 3);
    QVERIFY(!marquee.ScrollDown());
    QCOMPARE(marquee.Justify(), tjCenter);
    QVERIFY(!marquee.Active());
    QVERIFY(marquee.Items().isEmpty());
    QCOMPARE(marquee.ScrollTimer()->interval(), 50);
    QVERIFY(!marquee.ScrollTimer()->isActive());
    // The image exists only during a pass; before the first start and after an end the pointer is
    // null.
    QCOMPARE(marquee.Image(), nullptr);
}

void MarqueeTest::startPreparesTheImageAreas()
{
    CountingMarquee m(kThreeLines);
    // Size and font are set before the start, because the prepared areas are derived from them.
    m.marquee.resize(145, 128);
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    m.marquee.setFont(font);
    m.marquee.SetScrolling(true);

    const QFontMetrics metrics(font);
    // With a metrics height of 15 and a pixel size of 12, for example, the leading is 3 and a line
    // takes 18. A negative leading counts as 0.
    const int leading = metrics.height() - QFontInfo(font).pixelSize();
    QCOMPARE(m.marquee.LineHeight(), metrics.height() + std::max(0, leading));
    const int lh = m.marquee.LineHeight();
    // 256 is twice the widget height of 128. The largest offset is 3 * lh + 128, and one more
    // widget height from there ends exactly at the bottom of the image.
    QCOMPARE(m.marquee.ImageRect(), (TRect { 0, 0, 145, 3 * lh + 256 }));
    // The bevel of 3 is taken off on both sides: 145 - 6 = 139 and 128 - 6 = 122. The last two
    // numbers are thus width and height.
    QCOMPARE(m.marquee.ViewRect(), (TRect { 3, 3, 139, 122 }));
    QVERIFY(m.marquee.Image());
    QCOMPARE(m.marquee.Image()->size(), QSize(145, 3 * lh + 256));
    QCOMPARE(m.marquee.Offset(), 0);
    QVERIFY(m.marquee.ScrollTimer()->isActive());
}

void MarqueeTest::upwardPassRunsFromZeroToEnd()
{
    CountingMarquee m(kThreeLines);
    m.marquee.SetScrolling(true);
    const int end = m.marquee.height() + 3 * m.marquee.LineHeight();

    const std::vector<int> offsets = m.runPass();

    // Comparing the count first also protects the loop below, since a mismatch leaves the test
    // before an index can run past the vector.
    QCOMPARE(int(offsets.size()), end);
    for (int i = 0; i < end; ++i)
        QCOMPARE(offsets[std::size_t(i)], i + 1);
    QCOMPARE(m.marquee.Offset(), end); // the tick after the last move ends the pass
    QCOMPARE(m.done, 1);
    QCOMPARE(m.marquee.Image(), nullptr);
    QVERIFY(!m.marquee.ScrollTimer()->isActive());

    // The next start begins a new pass from the top.
    m.marquee.SetScrolling(true);
    QCOMPARE(m.marquee.Offset(), 0);
}

void MarqueeTest::downwardPassRunsFromEndToZero()
{
    CountingMarquee m(kThreeLines, true);
    m.marquee.SetScrolling(true);
    // The downward pass starts at the value where the upward one ends; with a line height of 18
    // and the default height of 75 that is 54 + 75 = 129.
    const int start = 3 * m.marquee.LineHeight() + m.marquee.height();
    QCOMPARE(m.marquee.Offset(), start);

    const std::vector<int> offsets = m.runPass();

    // The moves lead from start - 1 down to 0, which makes start of them; the tick at offset 0
    // then ends the pass.
    QCOMPARE(int(offsets.size()), start);
    QCOMPARE(offsets.front(), start - 1);
    QCOMPARE(offsets.back(), 0);
    QCOMPARE(m.done, 1);
}

void MarqueeTest::startWhileRunningNeitherRestartsNorSpeeds()
{
    CountingMarquee m(kThreeLines);
    m.marquee.SetScrolling(true);
    for (int i = 0; i < 5; ++i)
        m.marquee.ScrollStep();
    // The address is kept to show that the second start leaves the prepared image in place.
    const QImage* image = m.marquee.Image();

    m.marquee.SetScrolling(true);

    // No event loop runs here, so the timer adds no ticks of its own and the five manual steps are
    // the whole movement.
    QCOMPARE(m.marquee.Offset(), 5);
    QCOMPARE(m.marquee.Image(), image);
    QCOMPARE(m.marquee.ScrollTimer()->interval(), 50);
    QCOMPARE(m.done, 0);
}

void MarqueeTest::stoppingIdleMarqueeDoesNothing()
{
    CountingMarquee m(kThreeLines);
    m.marquee.SetScrolling(false);
    QCOMPARE(m.done, 0);
    QVERIFY(!m.marquee.Active());
}

void MarqueeTest::marqueeWithoutLinesNeverStarts()
{
    CountingMarquee m({});
    m.marquee.SetScrolling(true);
    QVERIFY(!m.marquee.Active());
    QVERIFY(!m.marquee.ScrollTimer()->isActive());
    // The refused start left the marquee idle, so this stop has no pass to end and must not call
    // OnDone.
    m.marquee.SetScrolling(false);
    QCOMPARE(m.done, 0);
}

void MarqueeTest::stoppingEndsThePassAndCallsOnDone()
{
    CountingMarquee m(kThreeLines);
    m.marquee.SetScrolling(true);
    m.marquee.ScrollStep();
    m.marquee.SetScrolling(false);
    QVERIFY(!m.marquee.Active());
    QCOMPARE(m.done, 1);
    QCOMPARE(m.marquee.Image(), nullptr);
    QVERIFY(!m.marquee.ScrollTimer()->isActive());
    // The second stop finds no pass, so the count stays at 1.
    m.marquee.SetScrolling(false);
    QCOMPARE(m.done, 1);
}

void MarqueeTest::destructionStopsARunningPass()
{
    // The counter lives outside the inner block because the callback runs while the marquee is
    // being destroyed.
    int done = 0;
    {
        TmrqMarquee marquee;
        marquee.SetItems(kThreeLines);
        marquee.OnDone = [&done](TmrqMarquee*) { ++done; };
        marquee.SetScrolling(true);
    }
    QCOMPARE(done, 1);
}

void MarqueeTest::timerDrivesTheScroll()
{
    CountingMarquee m(kThreeLines);
    m.marquee.show();
    m.marquee.SetScrolling(true);
    // The macro keeps the event loop running, which lets the real timer fire; two ticks of 50 ms
    // fit easily into the limit.
    QTRY_VERIFY_WITH_TIMEOUT(m.marquee.Offset() >= 2, 2000);
}

QTEST_MAIN(MarqueeTest)
#include "MarqueeTest.moc"
