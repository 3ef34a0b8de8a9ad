#include "ui/Help.h"

#include "storage/IniFile.h"
#include "storage/SafeFile.h"
#include "storage/Settings.h"
#include "ui/ComponentText.h"
#include "ui/VoxLanguage.h"

#include <QAction>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tessel::ui {

namespace {

/// The first page that the language file \a fileName names for its help, relative to the program folder; empty
/// when it names none, or names a place outside the data folders.
std::string namedPages(const std::string& fileName)
{
    for (const auto& [key, value] : IniFile(fileName).ReadSection(kTranslationsSection)) {
        if (!equalsIgnoringAsciiCase(QString::fromStdString(key), QString::fromLatin1(kHelpPagesKey)))
            continue;
        const QString path = QString::fromStdString(value).trimmed();
        const bool inside
            = !path.startsWith(QLatin1Char('/')) && !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
        return inside ? path.toStdString() : std::string();
    }
    return {};
}

/// The pages of the built-in language.
constexpr const char* kBuiltInPages = "help/ru/index.htm";

} // namespace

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
    // Not shown: the pages of the built-in language, where a language file names its own in this component.
    m_builtInPages = new QAction(QString::fromLatin1(kBuiltInPages), this);
    m_builtInPages->setObjectName(QStringLiteral("HelpPages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WebBrowser1);

    resize(544, 375);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

std::string THelp::IndexPage() const
{
    const std::string current = readCurrentLanguage(IniFile(m_context.files.settingsFileName));
    // The component holds the pages of the last language applied to it; the built-in language has its own, whatever
    // a language file set there before.
    const std::string wanted
        = current.empty() ? std::string(kBuiltInPages) : namedPages(findLanguageFile(m_context.files, current));
    if (!wanted.empty()) {
        if (std::string page = findDataFile(m_context.files, wanted); fileExists(page))
            return page;
    }
    return findDataFile(m_context.files, kHelpIndexPage);
}

void THelp::FormCreate()
{
    const std::string page = IndexPage();
    if (fileExists(page)) {
        WebBrowser1->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
        return;
    }
    const QString shown = QString::fromStdString(page).toHtmlEscaped();
    WebBrowser1->setHtml(QStringLiteral("<h2>The page cannot be found</h2><p>The help page <tt>%1</tt> does not "
                                        "exist. The help pages are installed in the folder <tt>help</tt> beside "
                                        "the program.</p>")
                             .arg(shown));
}

void THelp::showEvent(QShowEvent* event)
{
    // The language may have changed since the pages were loaded: the first page of its own pages then opens.
    const QUrl index = QUrl::fromLocalFile(QString::fromStdString(IndexPage()));
    if (WebBrowser1->source().isEmpty()
        || QFileInfo(WebBrowser1->source().toLocalFile()).absolutePath()
            != QFileInfo(index.toLocalFile()).absolutePath())
        FormCreate();
    // The window always opens maximized; its normal size is what it returns to.
    setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::showEvent(event);
}

} // namespace tessel::ui
