// The help window: the first page loaded at creation, the page shown when it
// is missing, and the shipped help pages whose links all lead somewhere.
#include "ProgramFolderFixture.h"

#include "ui/Help.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace tessel;
using namespace tessel::ui;
using tessel::testing::ProgramFolderFixture;

// Checks the help window from outside, through its browser widget and the messages that the
// fixture records. Three of the tests build a temporary setup with ProgramFolderFixture and pass
// its context to a new THelp, so no state is carried from one test to the next. The last test
// opens no window: it scans the help folder of the source tree, whose path is compiled in through
// TESSEL_SOURCE_DIR.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFirstPageAtCreation();
    void missingPageShowsItsOwnPageWithoutMessage();
    void opensMaximized();
    void shippedPagesLinkOnlyToExistingPages();
};

void HelpTest::loadsTheFirstPageAtCreation()
{
    ProgramFolderFixture folder;
    // The page must exist before THelp is constructed, because the checks read the browser with no
    // further call.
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
    ProgramFolderFixture folder;
    THelp help(folder.context);
    QVERIFY(help.WebBrowser1->toPlainText().contains(QStringLiteral("cannot be found")));
    // The replacement page must name the full path that was tried.
    QVERIFY(help.WebBrowser1->toPlainText().contains(QString::fromStdString(folder.path("help/index.htm"))));
    QVERIFY(folder.messages.shown.empty());
}

void HelpTest::opensMaximized()
{
    ProgramFolderFixture folder;
    THelp help(folder.context);
    help.show();
    // windowState() is a set of flags, so only this bit is tested and others may be set too.
    QVERIFY(help.windowState() & Qt::WindowMaximized);
}

void HelpTest::shippedPagesLinkOnlyToExistingPages()
{
    const QDir helpFolder(QStringLiteral(TESSEL_SOURCE_DIR "/help"));
    QVERIFY(helpFolder.exists(QStringLiteral("index.htm")));
    // Group 1 is the target without its fragment: "map.htm#top" gives "map.htm", and "#top" gives
    // an empty string, which the loop skips.
    static const QRegularExpression kLink(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
    int pages = 0;
    // Subfolders are not entered, so each page lies directly in helpFolder and its relative links
    // can be resolved against that folder.
    QDirIterator it(helpFolder.path(), { QStringLiteral("*.htm") }, QDir::Files);
    while (it.hasNext()) {
        const QString page = it.next();
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        ++pages;
        for (auto match = kLink.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.isEmpty() || target.startsWith(QLatin1String("http"))
                || target.startsWith(QLatin1String("mailto:")))
                continue;
            QVERIFY2(helpFolder.exists(target), qPrintable(page + QStringLiteral(" links to missing ") + target));
        }
    }
    // With no pages found, the loop would check nothing and still pass.
    QVERIFY(pages > 1);
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
