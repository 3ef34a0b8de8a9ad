// THelp: the help window, a page viewer on the help pages that lie in the
// "help" folder below the program, in the interface's language: the built-in
// language has pages of its own, a language file names the pages that go
// with it, and a language without pages shows the English ones.
#pragma once

#include "ui/AppContext.h"

#include <QDialog>

#include <string>

class QAction;
class QTextBrowser;

namespace tessel::ui {

/// The first help page, relative to the program folder: the English pages, shown for a language without pages.
inline constexpr const char* kHelpIndexPage = "help/index.htm";
/// The entry of a language file that names its first help page, relative to the program folder.
inline constexpr const char* kHelpPagesKey = "Help.HelpPages.Caption";

class THelp : public QDialog {
    Q_OBJECT

public:
    explicit THelp(AppContext& context, QWidget* parent = nullptr);

    QTextBrowser* WebBrowser1 = nullptr;

    /// The first help page for the interface's language now, as a full path: the built-in language's own
    /// pages ("help/ru/index.htm", the caption of the hidden component HelpPages), the page that the chosen
    /// language file names, or the English pages when that page is missing or the file names none.
    std::string IndexPage() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Loads the first help page, or a page saying it cannot be found.
    void FormCreate();

    AppContext& m_context;
    QAction* m_builtInPages = nullptr;
};

} // namespace tessel::ui
