/*
 * Both arrows call Step(), which announces the unlimited value and then lets SetPosition() limit
 * and store it.
 */
#include "ui/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessel::ui {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : { m_up, m_down }) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        // A held arrow goes on emitting clicked, so it keeps stepping.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    // No signal for an unchanged position, so two linked controls don't keep setting each other.
    if (position == m_position)
        return;
    m_position = position;
    emit Changed(m_position);
}

void UpDown::SetRange(int min, int max)
{
    m_min = min;
    // Keeps the minimum at or below the maximum, as std::clamp requires: a range of 5 to 3 becomes
    // 5 to 5.
    m_max = std::max(min, max);
    SetPosition(m_position);
}

void UpDown::Step(int delta)
{
    const int wanted = m_position + delta;
    // At 100 of 100, Step(1) announces 101 and Changed stays silent. The wanted value is fixed
    // beforehand, so a position set by a directly connected slot is replaced by it.
    emit ChangingEx(wanted);
    SetPosition(wanted);
}

} // namespace tessel::ui
