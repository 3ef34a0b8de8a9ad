// The whole result formula under the result list, in the notation the settings choose: "F = AB + B̄C" with real
// bars over negations in the overbar notation. It shows only while the result lines describe the map on screen;
// the lines above it stay as they are.
#pragma once

#include "map/FormulaNotation.h"

#include <QObject>
#include <QString>

class QLabel;
class QListWidget;
class QWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class FormulaLine : public QObject {
    Q_OBJECT
public:
    /// The line goes beside \a list, in its parent.
    FormulaLine(const TTesselGrid& grid, QListWidget& list);

    QLabel* Label() const { return m_label; }
    /// The formula as text, as it would be copied; empty while the line is hidden.
    QString Text() const;
    void SetNotation(FormulaNotation notation);

public slots:
    void Refresh();

signals:
    /// The line was shown, hidden or given another text: the window lays out the list again.
    void Changed();

private:
    QString html() const;

    const TTesselGrid& m_grid;
    QListWidget& m_list;
    QLabel* m_label = nullptr;
    FormulaNotation m_notation = FormulaNotation::System;
};

} // namespace tessel::ui
