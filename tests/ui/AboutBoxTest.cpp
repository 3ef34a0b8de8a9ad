// The about window: its creation (colours, texts in the template), the timer
// that keeps the credits scrolling and the closing that stops them.
#include "ProgramFolderFixture.h"

#include "ui/AboutBox.h"
#include "ui/EffectLabel.h"
#include "ui/Marquee.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tessel;
using namespace tessel::ui;
using tessel::testing::ProgramFolderFixture;

// Builds the about window on a scratch program folder and checks what its creation sets and
// writes, how its timer starts the credits, and how closing ends them. The folder is declared
// before the window in each test, because the window works with the folder's context and must be
// destroyed first. Tests of a single pass stop the timer and call its handler by hand, so that no
// real tick can mix in.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void creationSetsColoursAndRecordsCaptions();
    void timerStartsThePassWhileHidden();
    void timerDoesNotRestartARunningPass();
    void closingStopsThePass_data();
    void closingStopsThePass();
    void translatedCaptionsApply();
    void unwritableTemplateSkipsTheRestOfCreation();
};

void AboutBoxTest::creationSetsColoursAndRecordsCaptions()
{
    ProgramFolderFixture folder;
    TAboutBox about(folder.context);

    QCOMPARE(about.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.mrqMarquee1->Color(), QColor(192, 205, 158));
    QCOMPARE(about.ShapeColor(), QColor(192, 205, 158));
    QCOMPARE(about.fcLabel2->text(), QStringLiteral(TESSEL_PRODUCT_LABEL));
    QCOMPARE(about.BitBtn1->text(), QStringLiteral("Да"));
    QCOMPARE(about.Timer1->interval(), 500);
    QVERIFY(about.Timer1->isActive());
    QCOMPARE(about.mrqMarquee1->Items(), TAboutBox::CreditLines());

    // The template is read after the window has been built, since creating the window is what
    // writes the captions into it.
    const std::string lng = folder.readText("Language.lng");
    QVERIFY(lng.find("AboutBox.BitBtn1.Caption=Да\r\n") != std::string::npos);
    QVERIFY(lng.find("AboutBox.fcLabel2.Caption=" TESSEL_PRODUCT_LABEL "\r\n") != std::string::npos);
    QVERIFY(lng.find("AboutBox.fcLabel1.Caption=") != std::string::npos);
}

void AboutBoxTest::timerStartsThePassWhileHidden()
{
    ProgramFolderFixture folder;
    TAboutBox about(folder.context);
    QVERIFY(!about.isVisible());
    // The window is never shown here. With an interval of 500 ms the first tick falls well inside
    // the 3000 ms allowed.
    QTRY_VERIFY_WITH_TIMEOUT(about.mrqMarquee1->Active(), 3000);
}

void AboutBoxTest::timerDoesNotRestartARunningPass()
{
    ProgramFolderFixture folder;
    TAboutBox about(folder.context);
    about.Timer1->stop();
    about.Timer1Timer();
    QVERIFY(about.mrqMarquee1->Active());
    // Seven steps take the offset from 0 to 7. A second tick that started the pass anew would lose
    // that position, and the comparison below would fail.
    for (int i = 0; i < 7; ++i)
        about.mrqMarquee1->ScrollStep();

    about.Timer1Timer();

    QCOMPARE(about.mrqMarquee1->Offset(), 7);
}

void AboutBoxTest::closingStopsThePass_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("OK button") << true;
    QTest::newRow("close box") << false;
}

void AboutBoxTest::closingStopsThePass()
{
    QFETCH(bool, byButton);
    ProgramFolderFixture folder;
    TAboutBox about(folder.context);
    about.Timer1->stop();
    int done = 0;
    // Counts how often the pass reports its end, so that a close that reported it twice would be
    // noticed as well as one that never did.
    about.mrqMarquee1->OnDone = [&done](TmrqMarquee*) { ++done; };
    about.show();
    about.Timer1Timer();

    if (byButton)
        QTest::mouseClick(about.BitBtn1, Qt::LeftButton);
    else
        about.close();

    QVERIFY(!about.isVisible());
    QVERIFY(!about.mrqMarquee1->Active());
    QCOMPARE(done, 1);
    if (byButton)
        QCOMPARE(about.result(), int(QDialog::Accepted));
    // The callback refers to the local counter, which is destroyed before the window; it is taken
    // off so that the window's destruction cannot call it.
    about.mrqMarquee1->OnDone = nullptr;
}

void AboutBoxTest::translatedCaptionsApply()
{
    ProgramFolderFixture folder;
    // Settings and language file must be in place before the window is built, because the captions
    // are translated during creation. The file also gives the marquee a caption, which must not
    // replace the credit lines.
    folder.writeSettings("[Language]\r\nCurrentLanguage=English.lng\r\n");
    folder.writeLanguage("English",
        "[Translations]\r\nAboutBox.BitBtn1.Caption=OK\r\n"
        "AboutBox.fcLabel1.Caption=The makers\r\nAboutBox.mrqMarquee1.Caption=none\r\n");
    TAboutBox about(folder.context);
    QCOMPARE(about.BitBtn1->text(), QStringLiteral("OK"));
    QCOMPARE(about.fcLabel1->text(), QStringLiteral("The makers"));
    QCOMPARE(about.mrqMarquee1->Items(), TAboutBox::CreditLines());
}

void AboutBoxTest::unwritableTemplateSkipsTheRestOfCreation()
{
    ProgramFolderFixture folder;
    std::unique_ptr<TAboutBox> about;
    {
        // The folder is read-only just for this block. The window is held by a pointer declared
        // outside it and so can be examined after the folder is writable again.
        ProgramFolderFixture::ReadOnly readOnly(folder);
        about = std::make_unique<TAboutBox>(folder.context);
    }
    QCOMPARE(folder.messages.shown.size(), std::size_t(1));
    QVERIFY(folder.messages.shown[0].text.find(folder.path("Language.lng")) != std::string::npos);
    // The colour is set by a later part of creation than the template, so a different colour shows
    // that the rest was skipped.
    QVERIFY(about->mrqMarquee1->Color() != QColor(192, 205, 158));
    // The timer is no part of the creation handler: the credits still scroll.
    QVERIFY(about->Timer1->isActive());
}

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
