#include "ui/IndicatorOutlineStyle.h"

#include "ui/ThemePalette.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tessel::ui {

IndicatorOutlineStyle::IndicatorOutlineStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void IndicatorOutlineStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
    const bool round = element == PE_IndicatorRadioButton;
    if ((!box && !round) || themeOf(option->palette) != PictureTheme::Dark)
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    const QColor edge = option->palette.color(QPalette::PlaceholderText);
    if (box) {
        painter->setPen(QPen(edge, 1));
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    } else {
        // A smoothed circle of one pixel spreads over two at half strength: a wider pen keeps its contrast.
        painter->setPen(QPen(edge, 1.5));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(QRectF(option->rect).adjusted(0.75, 0.75, -0.75, -0.75));
    }
    painter->restore();
}

void outlineIndicators()
{
    QStyle* current = QApplication::style();
    if (qobject_cast<IndicatorOutlineStyle*>(current))
        return;
    // The application deletes the style it replaces: the outline wraps a new one of the same kind.
    QStyle* base = QStyleFactory::create(current->name());
    QApplication::setStyle(new IndicatorOutlineStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))));
}

} // namespace tessel::ui
