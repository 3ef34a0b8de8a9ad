// The arrows of a number field: a pair of small buttons that step a position
// within a range without wrapping, and tell their owner the value asked for
// before they move.
#pragma once

#include <QWidget>

class QToolButton;

namespace tessel::ui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Position() const { return m_position; }
    void SetPosition(int position);
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void SetRange(int min, int max);

    /// Steps up (+1) or down (-1) as a click on an arrow does.
    void Step(int delta);

signals:
    /// An arrow was pressed: \a newValue may lie outside the range; the position then stays at its end.
    void ChangingEx(int newValue);
    /// The position moved.
    void Changed(int position);

private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_position = 0;
    int m_min = 0;
    int m_max = 100;
};

} // namespace tessel::ui
