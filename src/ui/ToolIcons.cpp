/*
 * Draws the icons with QPainter calls and takes those for opening and saving from the widget
 * style. Each drawing is a function that painted runs once per resolution, so it must give the
 * same picture both times. Themed colours are picked while the icon is drawn and stay in its
 * pixmaps: after a change of look the icon has to be requested again.
 */
#include "ui/ToolIcons.h"

#include "ui/ThemePalette.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <cmath>
#include <functional>

namespace tessel::ui::icons {

namespace {

constexpr int kSize = 24;

/// The icon drawn at its size and at twice that, so that it stays sharp on a screen of twice the pixels.
QIcon painted(const std::function<void(QPainter&)>& draw, int size = kSize)
{
    QIcon icon;
    // At scale 2 the pixmap has 48 by 48 pixels for a size of 24, but its device pixel ratio lets
    // the drawing keep coordinates from 0 to 24. The ratio must be set before the painter is
    // opened, as the painter takes its scaling from it.
    for (const int scale : { 1, 2 }) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        draw(painter);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

/// \a light in the light look, \a dark in the dark one, where \a light would not show.
QColor themed(const QColor& light, const QColor& dark)
{
    return shownTheme() == PictureTheme::Dark ? dark : light;
}

QIcon standard(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which);
}

} // namespace

QIcon open()
{
    return standard(QStyle::SP_DialogOpenButton);
}

QIcon save()
{
    return standard(QStyle::SP_DialogSaveButton);
}

QIcon formula()
{
    return painted([](QPainter& p) {
        QFont font(QStringLiteral("Serif"));
        font.setItalic(true);
        font.setBold(true);
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(themed(QColor(20, 40, 140), QColor(140, 170, 255)));
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("f(x)"));
    });
}

QIcon sets()
{
    return painted([](QPainter& p) {
        QFont font(QStringLiteral("Sans"));
        font.setBold(true);
        font.setPixelSize(10);
        p.setFont(font);
        p.setPen(themed(QColor(120, 30, 30), QColor(255, 140, 140)));
        // The rectangle reaches 2 units past both sides, from -2 to 26, to give the text more
        // room; its centre stays at 12.
        p.drawText(QRect(-2, 0, kSize + 4, kSize), Qt::AlignCenter, QStringLiteral("{1,3}"));
    });
}

QIcon truthTable()
{
    return painted([](QPainter& p) {
        const QRect frame(2, 3, 20, 18);
        // The shaded last column comes first, so that the header strip covers its top 4 units; the
        // grid lines go over both.
        p.fillRect(QRect(16, 3, 6, 18), themed(QColor(170, 170, 170), QColor(90, 90, 90)));
        p.fillRect(QRect(2, 3, 20, 4), themed(QColor(192, 192, 192), QColor(110, 110, 110)));
        p.setPen(QPen(themed(QColor(40, 40, 40), QColor(210, 210, 210)), 1));
        p.drawRect(frame);
        for (int y = 7; y < 21; y += 4)
            p.drawLine(2, y, 22, y);
        for (int x : { 8, 16 })
            p.drawLine(x, 3, x, 21);
    });
}

QIcon settings()
{
    return painted([](QPainter& p) {
        const QPointF centre(12, 12);
        QPainterPath gear;
        constexpr int kTeeth = 8;
        // Sixteen points, 22.5 degrees apart, alternate between radius 10.5 (even, a tip) and 7.5
        // (odd, a gap), which gives eight pointed teeth.
        for (int i = 0; i < kTeeth * 2; ++i) {
            const double angle = i * M_PI / kTeeth;
            const double radius = i % 2 == 0 ? 10.5 : 7.5;
            const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            if (i == 0)
                gear.moveTo(point);
            else
                gear.lineTo(point);
        }
        gear.closeSubpath();
        gear.addEllipse(centre, 3.5, 3.5);
        // With the odd-even rule the circle inside the outline stays unfilled and becomes the hole
        // of the gear.
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(QPen(QColor(50, 50, 60), 1));
        p.setBrush(QColor(130, 140, 160));
        p.drawPath(gear);
    });
}

QIcon clear()
{
    return painted(
        [](QPainter& p) {
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            // The half coordinates centre the 1-unit pen on whole pixels: the left edge at 2.5
            // covers 2 to 3 and stays crisp under antialiasing.
            p.drawRect(QRectF(2.5, 2.5, 9, 9));
        },
        14);
}

QColor goColour()
{
    return themed(QColor(0, 128, 0), QColor(80, 200, 80));
}

QIcon application()
{
    return painted([](QPainter& p) {
        p.fillRect(QRect(0, 0, kSize, kSize), QColor(192, 192, 192));
        p.fillRect(QRect(6, 6, 18, 18), Qt::white);
        // The coloured patch spans two of the 6-unit cells in the first white row; the lines are
        // drawn last so that they stay visible across it.
        p.fillRect(QRect(12, 6, 12, 6), QColor(0, 128, 128));
        p.setPen(QColor(90, 90, 90));
        for (int v = 6; v <= 24; v += 6) {
            p.drawLine(v, 0, v, kSize);
            p.drawLine(0, v, kSize, v);
        }
    });
}

} // namespace tessel::ui::icons
