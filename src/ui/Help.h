// THelp: the help window, a page viewer on the help pages that lie in the
// "help" folder below the program.
#pragma once

#include "ui/AppContext.h"

#include <QDialog>

class QTextBrowser;

namespace tessel::ui {

/// The first help page, relative to the program folder.
inline constexpr const char* kHelpIndexPage = "help/index.htm";

class THelp : public QDialog {
    Q_OBJECT

public:
    explicit THelp(AppContext& context, QWidget* parent = nullptr);

    QTextBrowser* WebBrowser1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Loads the first help page, or a page saying it cannot be found.
    void FormCreate();

    AppContext& m_context;
};

} // namespace tessel::ui
