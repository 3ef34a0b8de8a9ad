/*
 * Forwards the core's result lines and progress values to Qt widgets held by plain pointer and not
 * deleted here. Lines arrive as UTF-8 and become list entries. Positions are clamped to the bar's
 * range, and a visible bar is repainted at once, but only when its whole percentage changes.
 */
#include "ui/WidgetPorts.h"

#include <QListWidget>
#include <QProgressBar>

#include <algorithm>

namespace tessel::ui {

int ListBoxResultList::lineCount() const
{
    return m_list->count();
}

void ListBoxResultList::addLine(std::string_view line)
{
    m_list->addItem(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void ListBoxResultList::clear()
{
    m_list->clear();
}

int ProgressBarIndicator::maximum() const
{
    return m_bar->maximum();
}

int ProgressBarIndicator::position() const
{
    return m_bar->value();
}

void ProgressBarIndicator::setMaximum(int maximum)
{
    m_bar->setMaximum(std::max(maximum, m_bar->minimum()));
}

void ProgressBarIndicator::setPosition(int position)
{
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
    // Equal ends would divide by zero, hence at least 1. With a range of 0 to 200, position 51
    // gives 25 percent, as 50 did, so it causes no repaint.
    const int span = std::max(1, m_bar->maximum() - m_bar->minimum());
    const int percent = static_cast<int>(100LL * (m_bar->value() - m_bar->minimum()) / span);
    if (percent != m_shownPercent) {
        m_shownPercent = percent;
        if (m_bar->isVisible())
            m_bar->repaint();
    }
}

} // namespace tessel::ui
