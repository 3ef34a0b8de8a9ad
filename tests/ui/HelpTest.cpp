// The help window: the first page loaded at creation, the page shown when it
// is missing, and the shipped help pages, whose links all lead to a page and an anchor that exist.
#include "ProgramFolderFixture.h"

#include "ui/Help.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace tessel;
using namespace tessel::ui;
using tessel::testing::ProgramFolderFixture;

// The window tests build a THelp over their own ProgramFolderFixture and read back the browser's
// source and text. Whatever a test wants the window to find is written to the fixture first,
// because THelp picks and loads its page while it is constructed. The last two tests open no
// window: through the file-level helpers they read the help folder of the source tree and check
// links, page names and anchors there.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFirstPageAtCreation();
    void missingPageShowsItsOwnPageWithoutMessage();
    void opensMaximized();
    void pagesFollowTheInterfaceLanguage_data();
    void pagesFollowTheInterfaceLanguage();
    void shippedPagesLinkOnlyToExistingPagesAndAnchors();
    void shippedLanguagesHaveTheSamePages();
};

void HelpTest::loadsTheFirstPageAtCreation()
{
    ProgramFolderFixture folder;
    // No settings and no help/ru page are written here, so this page is reached as the fallback of
    // the built-in language.
    folder.writeText("help/index.htm", "<html><body><h1>Contents</h1><a href=\"map.htm\">Map</a></body></html>");
    THelp help(folder.context);

    QCOMPARE(help.objectName(), QStringLiteral("Help"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(help.WebBrowser1->source(), QUrl::fromLocalFile(QString::fromStdString(folder.path("help/index.htm"))));
    QVERIFY(help.WebBrowser1->toPlainText().contains(QStringLiteral("Contents")));
    QVERIFY(folder.messages.shown.empty());
    // No language component: the help window writes nothing to the template.
    QVERIFY(!folder.exists("Language.lng"));
}

void HelpTest::missingPageShowsItsOwnPageWithoutMessage()
{
    // With no page written at all, the text must give the full path of the last fallback,
    // help/index.htm.
    ProgramFolderFixture folder;
    THelp help(folder.context);
    QVERIFY(help.WebBrowser1->toPlainText().contains(QStringLiteral("cannot be found")));
    QVERIFY(help.WebBrowser1->toPlainText().contains(QString::fromStdString(folder.path("help/index.htm"))));
    QVERIFY(folder.messages.shown.empty());
}

void HelpTest::opensMaximized()
{
    ProgramFolderFixture folder;
    THelp help(folder.context);
    help.show();
    // The window state is a set of flags, so one bit is tested and others may be set beside it.
    QVERIFY(help.windowState() & Qt::WindowMaximized);
}

void HelpTest::pagesFollowTheInterfaceLanguage_data()
{
    // The settings column is the whole settings text, language is one line put into both language
    // files, and shown is the expected page relative to help/.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    const QString english = QStringLiteral("[Language]\r\nCurrentLanguage=English.lng\r\n");
    const QString german = QStringLiteral("[Language]\r\nCurrentLanguage=Deutsch.lng\r\n");
    QTest::newRow("built-in language: its own pages") << QString() << QString() << QStringLiteral("ru/index.htm");
    QTest::newRow("a language file names its pages")
        << english << QStringLiteral("Help.HelpPages.Caption=help/index.htm") << QStringLiteral("index.htm");
    QTest::newRow("names of other letter case")
        << german << QStringLiteral("help.helppages.caption=help/de/index.htm") << QStringLiteral("de/index.htm");
    // The file translates something else but names no pages, so the English page is expected
    // although help/ru exists.
    QTest::newRow("a language without pages: English")
        << german << QStringLiteral("Form1.N18.Caption=Öffnen...") << QStringLiteral("index.htm");
    // The test never creates help/xx, so the named page is absent.
    QTest::newRow("pages named but missing: English")
        << german << QStringLiteral("Help.HelpPages.Caption=help/xx/index.htm") << QStringLiteral("index.htm");
    QTest::newRow("no pages outside the program's folders")
        << german << QStringLiteral("Help.HelpPages.Caption=help/../../secret.htm") << QStringLiteral("index.htm");
}

void HelpTest::pagesFollowTheInterfaceLanguage()
{
    QFETCH(QString, settings);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    ProgramFolderFixture folder;
    // Each page holds its own path as text. The Russian, German and English pages exist in every
    // row, so the settings and the language line decide between them.
    for (const char* page : { "help/index.htm", "help/ru/index.htm", "help/de/index.htm", "secret.htm" })
        folder.writeText(page, "<html><body>" + std::string(page) + "</body></html>");
    folder.writeSettings(settings.toStdString());
    // Both files get the same line; the settings alone select which one counts.
    folder.writeLanguage("English", "[Translations]\r\n" + language.toStdString() + "\r\n");
    folder.writeLanguage("Deutsch", "[Translations]\r\n" + language.toStdString() + "\r\n");
    THelp help(folder.context);
    const QString expected = QString::fromStdString(folder.path("help/")) + shown;
    // IndexPage gives the chosen path, the browser's source what was really loaded. For
    // "de/index.htm" both must end in help/de/index.htm.
    QCOMPARE(QString::fromStdString(help.IndexPage()), expected);
    QCOMPARE(help.WebBrowser1->source(), QUrl::fromLocalFile(expected));

    // A language chosen later is followed when the window opens next.
    folder.writeSettings("");
    // The window was built under the row's settings, so showing it must read them again; empty
    // settings lead back to the Russian page.
    help.show();
    QCOMPARE(help.WebBrowser1->source(), QUrl::fromLocalFile(QString::fromStdString(folder.path("help/ru/index.htm"))));
}

namespace {

const QDir kShippedHelp(QStringLiteral(TESSEL_SOURCE_DIR "/help"));

/// The shipped pages of one language: the English ones in help/, the others in a folder of help/ each.
QStringList pagesIn(const QString& folder)
{
    // Sorting by name makes two folders comparable as lists. The listing does not descend, so "."
    // yields the English pages without those of ru.
    return QDir(kShippedHelp.filePath(folder)).entryList({ QStringLiteral("*.htm") }, QDir::Files, QDir::Name);
}

/// The anchors of a page in their order, named as <a name="..."> or as id="..." of any element.
QStringList anchorsOf(const QString& path)
{
    // Only the quoted value is captured: id="loops" gives loops.
    static const QRegularExpression kAnchor(QStringLiteral("\\b(?:id|name)=\"([^\"]+)\""));
    QFile file(path);
    QStringList anchors;
    // A page that cannot be opened yields no anchors, so a link to an anchor in it fails the test.
    if (file.open(QIODevice::ReadOnly)) {
        for (auto match = kAnchor.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
            anchors << match.next().captured(1);
    }
    return anchors;
}

} // namespace

void HelpTest::shippedPagesLinkOnlyToExistingPagesAndAnchors()
{
    QVERIFY(kShippedHelp.exists(QStringLiteral("index.htm")));
    // Group 1 is the target before the #, group 2 the anchor with its #. For href="map.htm#loops"
    // these are map.htm and #loops; for href="#top" the first is empty.
    static const QRegularExpression kLink(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
    int pages = 0;
    QDirIterator it(kShippedHelp.path(), { QStringLiteral("*.htm") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        // Relative links are resolved from the folder of the page itself, so ../index.htm in ru/
        // means the English page.
        const QDir pageFolder = QFileInfo(page).dir();
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        ++pages;
        for (auto match = kLink.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch link = match.next();
            const QString target = link.captured(1);
            // Web and mail links have no local file to look for; "http" covers https as well.
            if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            if (!target.isEmpty())
                QVERIFY2(pageFolder.exists(target), qPrintable(page + QStringLiteral(" links to missing ") + target));
            // A link into a page (its own, when no page is named) leads to an anchor that the page has.
            const QString anchor = link.captured(2).mid(1);
            // Empty when the link has no # or nothing after it; then only the target's existence
            // counts.
            if (!anchor.isEmpty()) {
                const QString targetPage = target.isEmpty() ? page : pageFolder.filePath(target);
                QVERIFY2(anchorsOf(targetPage).contains(anchor),
                    qPrintable(page + QStringLiteral(" links to missing anchor ") + target + link.captured(2)));
            }
        }
    }
    // Without this, a search that found no pages would pass with nothing checked.
    QVERIFY(pages > 1);
}

void HelpTest::shippedLanguagesHaveTheSamePages()
{
    // The Russian pages are the built-in language's: each English page has its Russian one, with the same anchors.
    QCOMPARE(pagesIn(QStringLiteral("ru")), pagesIn(QStringLiteral(".")));
    // Reached only when the name lists are equal, since a failed QCOMPARE returns from the test.
    for (const QString& page : pagesIn(QStringLiteral("."))) {
        // The lists are compared in order, so the same anchors in another sequence fail too.
        QCOMPARE(
            anchorsOf(kShippedHelp.filePath(QStringLiteral("ru/") + page)), anchorsOf(kShippedHelp.filePath(page)));
    }
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
