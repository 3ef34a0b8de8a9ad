// The core's result list and progress indicator over the main window's
// list box and progress bar.
#pragma once

#include "map/UserPort.h"

class QListWidget;
class QProgressBar;

namespace tessel::ui {

/// Result lines as entries of a list box.
class ListBoxResultList : public ResultList {
public:
    explicit ListBoxResultList(QListWidget* list)
        : m_list(list)
    {
    }
    int lineCount() const override;
    void addLine(std::string_view line) override;
    void clear() override;

private:
    QListWidget* m_list;
};

/// A progress bar that keeps every position within its range and redraws at once when its
/// shown value moves, so that a long analysis on the interface thread still shows its progress.
class ProgressBarIndicator : public ProgressIndicator {
public:
    explicit ProgressBarIndicator(QProgressBar* bar)
        : m_bar(bar)
    {
    }
    int maximum() const override;
    int position() const override;
    void setMaximum(int maximum) override;
    void setPosition(int position) override;

private:
    QProgressBar* m_bar;
    int m_shownPercent = -1;
};

} // namespace tessel::ui
