/*
 * Scrolls text by drawing all lines once into a tall image and showing a section of it that moves
 * one pixel per timer tick. SetScrolling(true) builds the image and starts the timer, ScrollStep
 * changes the offset and asks for a repaint, and Paint copies the part at that offset. Reaching
 * the last offset goes through SetScrolling(false), just as a stop from outside does. Lines, font
 * and text colour are taken over when the image is built, so later changes show at the next start.
 */
#include "ui/Marquee.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace tessel::ui {

namespace {

constexpr int kScrollIntervalMs = 50;

Qt::Alignment alignmentOf(TJustification justify)
{
    switch (justify) {
    case tjLeft:
        return Qt::AlignLeft;
    case tjRight:
        return Qt::AlignRight;
    case tjCenter:
        break;
    }
    return Qt::AlignHCenter;
}

} // namespace

TmrqMarquee::TmrqMarquee(QWidget* parent)
    : QFrame(parent)
    , m_scrollTimer(new QTimer(this))
{
    resize(100, 75);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    m_scrollTimer->setObjectName(QStringLiteral("ScrollTimer"));
    m_scrollTimer->setInterval(kScrollIntervalMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &TmrqMarquee::ScrollStep);
}

// Destroying the panel during a scroll ends it like any other stop, so OnDone is called from here
// too.
TmrqMarquee::~TmrqMarquee()
{
    SetScrolling(false);
}

void TmrqMarquee::SetBevelWidth(int width)
{
    m_bevelWidth = std::max(0, width);
    update();
}

void TmrqMarquee::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void TmrqMarquee::SetScrolling(bool start)
{
    if (start) {
        if (m_active || m_items.isEmpty())
            return;
        m_active = true;
        m_image = std::make_unique<QImage>();
        PrepareImage();
        m_scrollTimer->start();
        return;
    }
    if (!m_active)
        return;
    m_scrollTimer->stop();
    // OnDone runs while m_active is still true and the image still exists, so a new scroll cannot
    // be started from inside it.
    if (OnDone)
        OnDone(this);
    m_active = false;
    m_image.reset();
    update();
}

void TmrqMarquee::ScrollStep()
{
    if (!m_active)
        return;
    const int lines = static_cast<int>(m_items.size());
    if (!m_scrollDown) {
        if (m_offset <= height() + lines * m_lineHeight - 1)
            ++m_offset;
        else
            SetScrolling(false);
    } else {
        if (m_offset >= 1)
            --m_offset;
        else
            SetScrolling(false);
    }
    update(QRect(m_viewRect.Left, m_viewRect.Top, m_viewRect.Width(), m_viewRect.Height()));
}

void TmrqMarquee::PrepareImage()
{
    const int w = width();
    const int h = height();
    const int bw = m_bevelWidth;
    const int lines = static_cast<int>(m_items.size());

    const QFontMetrics metrics(font());
    const int internalLeading = std::max(0, metrics.height() - QFontInfo(font()).pixelSize());
    // The leading is added once more to the font height: a font 16 pixels high with a pixel size
    // of 13 gives 16 + 3 = 19 pixels per line.
    m_lineHeight = metrics.height() + internalLeading;
    m_imageRect = { 0, 0, w, lines * m_lineHeight + 2 * h };
    m_viewRect = { bw, bw, w - 2 * bw, h - 2 * bw };
    // With a height of 75 and three lines of 19 pixels the image is 207 high: scrolling up takes
    // the offset from 0 to 132, scrolling down from 132 to 0.
    m_offset = m_scrollDown ? m_imageRect.Bottom - h : 0;

    *m_image = QImage(std::max(1, w), std::max(1, m_imageRect.Bottom), QImage::Format_RGB32);
    m_image->fill(m_color.isValid() ? m_color : palette().color(QPalette::Window));
    QPainter painter(m_image.get());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment align = alignmentOf(m_justify) | Qt::AlignTop;
    for (int i = 0; i < lines; ++i) {
        const int top = h + i * m_lineHeight;
        const QRect box(m_viewRect.Left, top, m_viewRect.Width(), m_imageRect.Bottom - top);
        painter.drawText(box, int(align | Qt::TextSingleLine), m_items[i]);
    }
}

void TmrqMarquee::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TmrqMarquee::Paint(QPainter& painter)
{
    paintPlainPanel(painter);
    if (!m_active || !m_image)
        return;
    const QRect source(0, m_offset, m_viewRect.Right, m_viewRect.Bottom);
    painter.drawImage(QPoint(0, 0), *m_image, source);
}

void TmrqMarquee::paintPlainPanel(QPainter& painter)
{
    painter.fillRect(rect(), m_color.isValid() ? m_color : palette().color(QPalette::Window));
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
}

} // namespace tessel::ui
