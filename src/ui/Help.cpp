/*
 * Shows the help pages in a text browser that fills a resizable window. The constructor builds the
 * window and then loads the index page, or a built-in message with the path when that file does
 * not exist. Each showing maximizes the window.
 */
#include "ui/Help.h"

#include "storage/SafeFile.h"

#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tessel::ui {

THelp::THelp(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // Pages on the web open in the desktop's browser; help pages open here.
    WebBrowser1->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WebBrowser1);

    resize(544, 375);
    // Centring uses the window's own rectangle, so the size has to be set before this.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Comes last because it writes into the browser created above.
    FormCreate();
}

void THelp::FormCreate()
{
    const std::string page = findDataFile(m_context.files, kHelpIndexPage);
    if (fileExists(page)) {
        WebBrowser1->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
        return;
    }
    // The path goes into HTML, so characters such as & or < in a folder name must be escaped to
    // appear as text.
    const QString shown = QString::fromStdString(page).toHtmlEscaped();
    WebBrowser1->setHtml(QStringLiteral("<h2>The page cannot be found</h2><p>The help page <tt>%1</tt> does not "
                                        "exist. The help pages are installed in the folder <tt>help</tt> beside "
                                        "the program.</p>")
                             .arg(shown));
}

void THelp::showEvent(QShowEvent* event)
{
    // The window always opens maximized; its normal size is what it returns to.
    setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::showEvent(event);
}

} // namespace tessel::ui
