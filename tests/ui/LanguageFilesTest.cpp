// The shipped language files against the real windows: every entry names a
// window, a component and a text property that exist, every caption and hint
// of the template is translated, and switching languages reaches every window
// and is remembered at the next start.
#include "ProgramFolderFixture.h"

#include "storage/IniFile.h"
#include "ui/AboutBox.h"
#include "ui/AnalysisRunner.h"
#include "ui/Application.h"
#include "ui/CheckAnswerForm.h"
#include "ui/ComponentText.h"
#include "ui/ExercisesForm.h"
#include "ui/Form1.h"
#include "ui/Help.h"
#include "ui/InputExpression.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/QtTranslation.h"
#include "ui/RandomFunctionForm.h"
#include "ui/TruthTableForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTest>

#include <memory>

using namespace tessel;
using namespace tessel::ui;
using tessel::testing::ProgramFolderFixture;

namespace {

// Reads the language files as plain entries of window, component, property and value, and holds
// them against an application started in a program folder that has copies of those files. An entry
// is looked up by window name, then component, then text property, and the value found is compared
// with the file or with the template Language.lng from the program folder. Other tests switch
// languages through the options window, or end the application and start it again over the same
// folder, so what they find there is what the settings kept.
struct Entry {
    QString window;
    QString component;
    QString property;
    QString value;
};

// Splits each key at its dots: Form1.TesselGrid1.Hint gives window, component and property, and
// further dots stay in the property. In the values "~~" stands for a line break, so they can be
// compared with the text a component really shows.
std::vector<Entry> entriesOf(const std::string& path)
{
    std::vector<Entry> out;
    for (const auto& [key, value] : IniFile(path).ReadSection("TRANSLATIONS")) {
        const QStringList parts = QString::fromStdString(key).split(QLatin1Char('.'));
        // A key with too few parts is kept whole as the window name instead of being skipped, so
        // everyEntryResolves reports it as a window that does not exist.
        if (parts.size() < 3)
            out.push_back({ QString::fromStdString(key), {}, {}, {} });
        else
            out.push_back({ parts[0], parts[1], parts.mid(2).join(QLatin1Char('.')),
                QString::fromStdString(value).replace(QStringLiteral("~~"), QStringLiteral("\n")) });
    }
    return out;
}

// Lists the source folder, not the program folder, so a new language file joins the tests without
// a change here. The path is pasted together at compile time, so the macro must be a string
// literal.
QStringList shippedLanguageFiles()
{
    return QDir(QStringLiteral(TESSEL_SOURCE_DIR "/Languages")).entryList({ QStringLiteral("*.lng") }, QDir::Files);
}

// The list is kept by hand. A new window has to be added here, or its entries in the language
// files fail as naming no window.
std::vector<QWidget*> windowsOf(Application& app)
{
    return { &app.Form1(), &app.InputForm(), &app.Options(), &app.AboutBox(), &app.InputFormula(),
        &app.TruthTableForm(), &app.PrimeChartForm(), &app.Help(), &app.CheckAnswerForm(), &app.InputExpression(),
        &app.RandomFunctionForm(), &app.ExercisesForm() };
}

// Returns null for an unknown name. everyEntryResolves checks for that; the other callers pass the
// result straight on and rely on every entry naming a known window.
QWidget* windowNamed(Application& app, const QString& name)
{
    for (QWidget* window : windowsOf(app)) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

/// The whole application in a program folder that holds the shipped language files.
struct ShippedApp {
    // The files have to be in place before start(), since the application offers the languages it
    // finds in its folder.
    ShippedApp()
    {
        for (const QString& file : shippedLanguageFiles()) {
            // QFile::copy does not create folders, and mkpath succeeds when the folder is already
            // there, so repeating it for each file does no harm.
            QDir().mkpath(QString::fromStdString(folder.path("Languages")));
            QFile::copy(QStringLiteral(TESSEL_SOURCE_DIR "/Languages/") + file,
                QString::fromStdString(folder.path("Languages/")) + file);
        }
        start();
    }
    // Can be called again to act as the next program start over the same folder. Call app.reset()
    // first: the new application is built before the assignment destroys the old one, so otherwise
    // both would exist for a while.
    void start()
    {
        app = std::make_unique<Application>(
            QString::fromStdString(folder.path("tessel")), QStringList {}, &folder.messages);
    }
    // Setting the edit text does not count as a user's choice in Qt, so the handler is called by
    // hand. The name is a file name without its extension, or the built-in language's own name.
    void switchTo(const QString& language)
    {
        app->Options().ComboBox1->setEditText(language);
        app->Options().ComboBox1Change();
    }

    // Declared before app so that it is destroyed after it: the application is given a pointer to
    // the messages in here and works in this folder.
    ProgramFolderFixture folder;
    std::unique_ptr<Application> app;
};

} // namespace

class LanguageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyEntryResolves_data();
    void everyEntryResolves();
    void everyCaptionAndHintIsTranslated_data();
    void everyCaptionAndHintIsTranslated();
    void switchingToEnglishChangesEveryWindowAndBack();
    void languageAndSettingsPersistAcrossRestart();
    void firstStartOffersEveryLanguageAndOneClickSwitches();
    void theFirstStartAsksForTheLanguageAndTheMenuSwitchesIt();
    void theBuiltInLanguageComesBackAtOnceAndKeepsTheData();
    void qtsOwnTextsFollowTheLanguage();
    void theExactSummaryIsTranslatedAndShownWhole();
    void theCountCaptionIsPlacedAgainForEachLanguage();
};

void LanguageFilesTest::everyEntryResolves_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : shippedLanguageFiles())
        QTest::newRow(qPrintable(file)) << file;
    // With no files there would be no rows and nothing would be tested, so an empty folder is made
    // a failure.
    QVERIFY(!shippedLanguageFiles().isEmpty());
}

void LanguageFilesTest::everyEntryResolves()
{
    QFETCH(QString, file);
    ShippedApp shipped;
    const auto entries = entriesOf(QStringLiteral(TESSEL_SOURCE_DIR "/Languages/%1").arg(file).toStdString());
    QVERIFY(!entries.empty());
    for (const Entry& entry : entries) {
        const QString key = entry.window + QLatin1Char('.') + entry.component + QLatin1Char('.') + entry.property;
        // The three lookups build on each other, and each failure names the full key, so a wrong
        // entry can be found in the file from the message alone.
        QWidget* window = windowNamed(*shipped.app, entry.window);
        QVERIFY2(window, qPrintable(key + QStringLiteral(": no such window")));
        QObject* component = findComponent(window, entry.component);
        QVERIFY2(component, qPrintable(key + QStringLiteral(": no such component")));
        QVERIFY2(readTextProperty(component, entry.property).has_value(),
            qPrintable(key + QStringLiteral(": no such text property")));
    }
}

void LanguageFilesTest::everyCaptionAndHintIsTranslated_data()
{
    // Both checks run once per shipped file, so they share the rows.
    everyEntryResolves_data();
}

// Looks the other way from everyEntryResolves: there each entry of the file must exist in the
// windows, here each text of the template must have an entry in the file.
void LanguageFilesTest::everyCaptionAndHintIsTranslated()
{
    QFETCH(QString, file);
    ShippedApp shipped;
    QStringList translated;
    for (const Entry& entry : entriesOf(QStringLiteral(TESSEL_SOURCE_DIR "/Languages/%1").arg(file).toStdString()))
        translated << entry.window + QLatin1Char('.') + entry.component + QLatin1Char('.') + entry.property;

    const auto templateEntries = entriesOf(shipped.folder.path("Language.lng"));
    // An empty or cut-off template would let the loop below pass without checking much.
    QVERIFY(templateEntries.size() > 100);
    for (const Entry& entry : templateEntries) {
        const QString key = entry.window + QLatin1Char('.') + entry.component + QLatin1Char('.') + entry.property;
        // Edit fields hold the user's data and the map hint is composed by the program: switching languages
        // must not reset them, so language files leave them out.
        if (entry.property == QLatin1String("Text") || key == QLatin1String("Form1.TesselGrid1.Hint"))
            continue;
        QVERIFY2(translated.contains(key), qPrintable(file + QStringLiteral(" lacks ") + key));
    }
}

void LanguageFilesTest::switchingToEnglishChangesEveryWindowAndBack()
{
    ShippedApp shipped;
    Application& app = *shipped.app;
    // Holds the texts the windows had before the switch, for both comparisons below.
    const auto builtIn = entriesOf(shipped.folder.path("Language.lng"));
    // A copy of the template under a language name becomes a language that can be chosen like the
    // shipped ones.
    shipped.folder.writeText("Languages/Russian.lng", shipped.folder.readText("Language.lng"));
    // These three stand for the user's data: a name in the map, the same name in the options, and
    // a variable count other than the starting 4.
    app.Form1().MapGrid().SetVarName(1, "A");
    app.Options().NameEdit(1)->setText(QStringLiteral("A"));
    app.Form1().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("6"));

    shipped.switchTo(QStringLiteral("English"));

    // Counted per window, so one that the switch never reached cannot hide behind the changes in
    // the others.
    std::map<QString, int> changedPerWindow;
    for (const Entry& entry : entriesOf(shipped.folder.path("Languages/English.lng"))) {
        QObject* component = findComponent(windowNamed(app, entry.window), entry.component);
        // A property that cannot be read counts as an empty text here, so it fails against any
        // entry that has a value.
        QCOMPARE(readTextProperty(component, entry.property).value_or(QString()), entry.value);
    }
    for (const Entry& entry : builtIn) {
        QObject* component = findComponent(windowNamed(app, entry.window), entry.component);
        if (readTextProperty(component, entry.property).value_or(QString()) != entry.value)
            ++changedPerWindow[entry.window];
    }
    // Help is the one window of windowsOf left out, since the template has no entries for it.
    // Indexing the map gives 0 for a window without changes, which fails the check.
    for (const char* window : { "Form1", "InputForm", "Options", "AboutBox", "InputFormula", "TruthTableForm",
             "PrimeChartForm", "CheckAnswerForm", "InputExpression", "RandomFunctionForm", "ExercisesForm" })
        QVERIFY2(changedPerWindow[QLatin1String(window)] > 0, window);
    // What an empty field shows is a text of the language too.
    for (const char* window : { "RandomFunctionForm", "ExercisesForm" }) {
        QStringList placeholders;
        for (const QLineEdit* field : windowNamed(app, QLatin1String(window))->findChildren<QLineEdit*>()) {
            if (!field->placeholderText().isEmpty())
                placeholders << field->placeholderText();
        }
        // The order of findChildren follows the object tree, so the texts are sorted before the
        // comparison.
        placeholders.sort();
        QCOMPARE(placeholders, QStringList({ QStringLiteral("any"), QStringLiteral("new") }));
    }
    // The user's data stays: names, variable count.
    QCOMPARE(app.Options().NameEdit(1)->text(), QStringLiteral("A"));
    QCOMPARE(app.Form1().MapGrid().VariableCount(), 6);
    QVERIFY(shipped.folder.messages.shown.empty());

    // A file made from the template brings the built-in texts back, its edit texts included.
    shipped.switchTo(QStringLiteral("Russian"));
    // The whole template is compared, edit fields included, which the shipped files leave out.
    for (const Entry& entry : builtIn) {
        if (entry.component == QLatin1String("TesselGrid1"))
            continue; // the count set by Edit1 rebuilt the hint from the map's names
        QObject* component = findComponent(windowNamed(app, entry.window), entry.component);
        QCOMPARE(readTextProperty(component, entry.property).value_or(QString()), entry.value);
    }
    // Because the template also holds the edit texts, this switch resets the user's data: the name
    // A goes back to X1, and Edit1 takes the count from 6 back to 4. The built-in language, tested
    // further down, leaves such data alone.
    QCOMPARE(app.Options().NameEdit(1)->text(), QStringLiteral("X1"));
    QCOMPARE(app.Form1().MapGrid().VariableCount(), 4);
}

void LanguageFilesTest::languageAndSettingsPersistAcrossRestart()
{
    ShippedApp shipped;
    TOptions& options = shipped.app->Options();
    options.Edit1->setText(QStringLiteral("English"));
    options.Button1Click();
    shipped.switchTo(QStringLiteral("English"));
    options.show();
    options.MoveColRow->setChecked(true);
    options.BitSave->setChecked(true);
    options.RadioButton2->setChecked(true);
    // OK confirms the three settings and closes the window.
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    QVERIFY(!options.isVisible());

    // The old application has to be gone before the new one starts, as in a real restart.
    shipped.app.reset();
    shipped.start();

    TOptions& restarted = shipped.app->Options();
    // No language was chosen since the restart, so the English texts here and in the two windows
    // below come from the stored setting.
    QCOMPARE(restarted.MoveColRow->text(), QStringLiteral("Movable rows and columns"));
    QCOMPARE(restarted.ComboBox1->currentText(), QStringLiteral("English"));
    // English is offered because its file is there, not because the list was stored.
    QCOMPARE(restarted.ComboBox1->count(), 2);
    QCOMPARE(restarted.ComboBox1->itemText(1), QStringLiteral("English"));
    QVERIFY(restarted.MoveColRow->isChecked());
    QVERIFY(restarted.BitSave->isChecked());
    QVERIFY(restarted.RadioButton2->isChecked());
    // This setting and DrawFocus were not touched before the restart, so they show that the saved
    // state has both values and is not simply all on.
    QVERIFY(!restarted.ColRowSizing->isChecked());
    QVERIFY(restarted.DrawFocus->isChecked());
    QCOMPARE(shipped.app->AboutBox().BitBtn1->text(), QStringLiteral("OK"));
    QCOMPARE(
        shipped.app->InputFormula().findChild<QPushButton*>(QStringLiteral("Button3"))->text(), QStringLiteral("Back"));
    // The help window has no language component; the template holds the other windows only.
    QVERIFY(shipped.folder.readText("Language.lng").find("\r\nHelp.") == std::string::npos);
}

void LanguageFilesTest::firstStartOffersEveryLanguageAndOneClickSwitches()
{
    ShippedApp shipped;
    TOptions& options = shipped.app->Options();
    QStringList listed;
    for (int i = 0; i < options.ComboBox1->count(); ++i)
        listed << options.ComboBox1->itemText(i);
    // The built-in language comes first under its own name, followed by the languages found as
    // files.
    QCOMPARE(listed, (QStringList { QStringLiteral("Русский"), QStringLiteral("English") }));
    QCOMPARE(options.ComboBox1->currentText(), QStringLiteral("Русский"));

    // One choice from the list, as a click on the entry makes it.
    options.ComboBox1->setCurrentIndex(1);
    // Qt sends textActivated only for a choice made by the user, not for setCurrentIndex, so the
    // test sends it itself.
    emit options.ComboBox1->textActivated(options.ComboBox1->itemText(1));
    QCOMPARE(shipped.app->Form1().findChild<QAction*>(QStringLiteral("N25"))->text(), QStringLiteral("Analysis"));
    // The choice is in the settings file at once, before OK is pressed, and is stored as a file
    // name with its extension.
    QVERIFY(shipped.folder.readText("tessel.ini").find("CurrentLanguage=English.lng") != std::string::npos);
    // A submenu's entry shows the translated hint too.
    auto* recent = shipped.app->Form1().findChild<QMenu*>(QStringLiteral("RecentFilesMenu"));
    // The entry that opens a submenu is the menu's own menuAction, so its hint has to be read
    // there and not from the menu.
    QCOMPARE(recent->menuAction()->statusTip(), QStringLiteral("Maps opened or saved last"));
    // Picking it stores no list: the file is found again at the next start.
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    // The line break straight after the equals sign means that the stored list is empty.
    QVERIFY(shipped.folder.readText("tessel.ini").find("SupportedLanguages=\r\n") != std::string::npos);
}

void LanguageFilesTest::theFirstStartAsksForTheLanguageAndTheMenuSwitchesIt()
{
    ShippedApp shipped;
    QVERIFY(shipped.app->FirstStart());
    QStringList offered;
    int chooserRuns = 0;
    // Plays the user in the language chooser: counts the runs, notes what is offered and picks
    // English. The index in offered is also the row in the list because offered starts empty and
    // is filled in list order, which holds for one run only.
    const auto chooseEnglish = [&](QDialog& dialog) {
        ++chooserRuns;
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("LanguageList"));
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        list->setCurrentRow(int(offered.indexOf(QStringLiteral("English"))));
        return int(QDialog::Accepted);
    };
    // Has to be set before Show(), which opens the chooser through it.
    shipped.app->Form1().RunModal = chooseEnglish;
    shipped.app->Show();
    QCOMPARE(chooserRuns, 1);
    QCOMPARE(offered, (QStringList { QStringLiteral("Русский"), QStringLiteral("English") }));
    QCOMPARE(shipped.app->Form1().findChild<QAction*>(QStringLiteral("N18"))->text(), QStringLiteral("Open..."));
    QVERIFY(shipped.folder.readText("tessel.ini").find("CurrentLanguage=English.lng") != std::string::npos);

    // The next start asks no more, and the menu offers the same languages with the current one checked.
    shipped.app.reset();
    shipped.start();
    QVERIFY(!shipped.app->FirstStart());
    // The restarted application has a new main window, so the hook is set again. If the chooser
    // did open, the counter would go to 2 and the check below would fail.
    shipped.app->Form1().RunModal = chooseEnglish;
    shipped.app->Show();
    QCOMPARE(chooserRuns, 1);
    TForm1& form = shipped.app->Form1();
    auto* menu = form.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    QCOMPARE(menu->title(), QStringLiteral("Language"));
    // The menu is not opened on screen, so the signal that goes with opening is sent by hand
    // before its entries are read.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QStringList items;
    QString checked;
    for (QAction* item : menu->actions()) {
        items << item->text();
        if (item->isChecked())
            checked = item->text();
    }
    QCOMPARE(items, offered);
    QCOMPARE(checked, QStringLiteral("English"));
    // The first entry is the built-in language. Choosing it here has to reach the window's texts,
    // the menu's own title and the box in the options window alike.
    menu->actions().first()->trigger();
    QCOMPARE(form.findChild<QAction*>(QStringLiteral("N18"))->text(), QStringLiteral("Открыть..."));
    QCOMPARE(menu->title(), QStringLiteral("Язык"));
    QCOMPARE(shipped.app->Options().ComboBox1->currentText(), QStringLiteral("Русский"));
}

void LanguageFilesTest::theBuiltInLanguageComesBackAtOnceAndKeepsTheData()
{
    ShippedApp shipped;
    // Each language needs its own index page in the folder, so that the page the help picks tells
    // which language it follows.
    for (const char* page : { "help/index.htm", "help/ru/index.htm" })
        shipped.folder.writeText(page, "<html><body>" + std::string(page) + "</body></html>");
    const auto helpPage = [&shipped] { return QString::fromStdString(shipped.app->Help().IndexPage()); };
    TForm1& form = shipped.app->Form1();
    // The count and the name are set before any switch; they must survive going to English and
    // back.
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("6"));
    shipped.app->Options().NameEdit(1)->setText(QStringLiteral("A"));
    shipped.switchTo(QStringLiteral("English"));
    QCOMPARE(shipped.app->Options().MoveColRow->text(), QStringLiteral("Movable rows and columns"));
    // The program folder's path varies, so only the ending is compared. The slash before help
    // keeps the two apart: a path ending in /help/ru/index.htm does not end in /help/index.htm.
    QVERIFY2(helpPage().endsWith(QStringLiteral("/help/index.htm")), qPrintable(helpPage()));

    shipped.switchTo(QStringLiteral("Русский"));
    QCOMPARE(shipped.app->Options().MoveColRow->text(), QStringLiteral("Подвижность строк и столбцов"));
    // The help follows back to the built-in language's pages, though the English file named others.
    QVERIFY2(helpPage().endsWith(QStringLiteral("/help/ru/index.htm")), qPrintable(helpPage()));
    QCOMPARE(form.findChild<QAction*>(QStringLiteral("N25"))->text(), QStringLiteral("Анализ"));
    QCOMPARE(form.findChild<QAction*>(QStringLiteral("N25"))->statusTip(), QStringLiteral("Анализ карты"));
    QCOMPARE(shipped.app->InputFormula().findChild<QPushButton*>(QStringLiteral("Button3"))->text(),
        QStringLiteral("Назад"));
    // The texts come back; what the user typed stays.
    QCOMPARE(form.MapGrid().VariableCount(), 6);
    QCOMPARE(shipped.app->Options().NameEdit(1)->text(), QStringLiteral("A"));
    // No language is stored, so the next start shows the built-in texts too.
    QVERIFY(shipped.folder.readText("tessel.ini").find("CurrentLanguage=\r\n") != std::string::npos);
    // Starts again with no stored language, which must give the built-in one.
    shipped.app.reset();
    shipped.start();
    QCOMPARE(shipped.app->Options().ComboBox1->currentText(), QStringLiteral("Русский"));
    QCOMPARE(shipped.app->Options().MoveColRow->text(), QStringLiteral("Подвижность строк и столбцов"));
}

void LanguageFilesTest::qtsOwnTextsFollowTheLanguage()
{
    // Asks for a text from Qt's own catalogue, not from the language files. It is a function
    // because the answer depends on the translation installed at the moment of the call.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ShippedApp shipped;
    QCOMPARE(cancel(), QStringLiteral("Отмена"));
    shipped.switchTo(QStringLiteral("English"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    shipped.switchTo(QStringLiteral("Русский"));
    QCOMPARE(cancel(), QStringLiteral("Отмена"));
    // The file dialogs' titles are the window's own texts, though Qt has its own "Open" and translates that when
    // it first shows the dialog.
    const auto title = [&shipped](const char* name) {
        QCoreApplication::sendPostedEvents(); // the language change reaches the windows
        auto* dialog = shipped.app->Form1().findChild<QFileDialog*>(QLatin1String(name));
        dialog->show();
        const QString shown = dialog->windowTitle();
        dialog->hide();
        return shown;
    };
    QCOMPARE(title("OpenDialog1"), QStringLiteral("Open"));
    QCOMPARE(title("SaveDialog1"), QStringLiteral("Save"));
    // A language is recognised by the name it has for itself, in capitals or small letters as
    // here. An unknown name gives an empty string and no guessed locale.
    QCOMPARE(localeOfLanguage(QStringLiteral("Deutsch")), QStringLiteral("de"));
    QCOMPARE(localeOfLanguage(QStringLiteral("polski")), QStringLiteral("pl"));
    QCOMPARE(localeOfLanguage(QStringLiteral("Klingon-ish")), QString());
}

void LanguageFilesTest::theExactSummaryIsTranslatedAndShownWhole()
{
    ShippedApp shipped;
    TForm1& form = shipped.app->Form1();
    // The smallest size is the hardest case for showing the whole notice.
    form.resize(form.minimumSize());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    shipped.switchTo(QStringLiteral("English"));
    shipped.app->Options().ExactMinimum->setChecked(true);
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("8"));
    form.MapGrid().FillCard("1");
    // Only set 0 of the 256 is 0, so the function is 1 as soon as any variable is 1. Its shortest
    // form is X1 to X8 joined by "or", which is 8 terms of one literal each, the numbers expected
    // below.
    form.MapGrid().SetCellOfSet(0, "0");
    form.BitBtn3Click();
    // The analysis goes on after the click returns. The wait keeps handling events, so the result
    // can arrive, and gives up after 20 seconds.
    QVERIFY(QTest::qWaitFor([&form] { return !form.Analysis().Running(); }, 20000));
    QVERIFY2(form.NoticeText().startsWith(QStringLiteral("Minimum: 8 terms, 8 literals; by the map ")),
        qPrintable(form.NoticeText()));
    // The narrowest window shows it whole; a larger font makes it too long for one line, and the notice then
    // takes the height of the wrapped text.
    auto* notice = form.findChild<QLabel*>(QStringLiteral("ResultNotice"));
    QCOMPARE(notice->toolTip(), form.NoticeText());
    // heightForWidth is the height the wrapped text needs at the present width; less than that
    // would cut it off.
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    QFont larger = notice->font();
    larger.setPointSize(larger.pointSize() * 2);
    notice->setFont(larger);
    // Makes sure that the text really no longer fits on one line, since the height checks below
    // would otherwise prove nothing.
    QVERIFY(notice->fontMetrics().horizontalAdvance(form.NoticeText()) > notice->contentsRect().width());
    // The layout answers the new font only when events are handled, so the check is repeated until
    // it holds or times out.
    QTRY_VERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    // More than one and a half line heights means at least two lines: with a line of 20 pixels the
    // notice must be higher than 30.
    QVERIFY(notice->height() > notice->fontMetrics().height() * 3 / 2);

    // Switching back remakes the counts in the built-in language; hints in the status bar leave them alone.
    shipped.switchTo(QStringLiteral("Русский"));
    QVERIFY2(form.NoticeText().startsWith(QStringLiteral("Минимум: термов 8, литералов 8; по карте ")),
        qPrintable(form.NoticeText()));
    // The same event that Qt sends when the pointer rests on a menu entry, sent to the window
    // directly.
    QStatusTipEvent over(QStringLiteral("Открыть карту"));
    QCoreApplication::sendEvent(&form, &over);
    QVERIFY(form.NoticeText().startsWith(QStringLiteral("Минимум:")));
}

void LanguageFilesTest::theCountCaptionIsPlacedAgainForEachLanguage()
{
    // Started in English, the caption is sized for "Variables"; the Russian caption is longer.
    ShippedApp shipped;
    // The language is stored by this switch, so the restart below lays the window out in English
    // from the beginning.
    shipped.switchTo(QStringLiteral("English"));
    shipped.app.reset();
    shipped.start();
    TForm1& form = shipped.app->Form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* caption = form.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Kept as the measure for the way back: the caption must end up in this same rectangle.
    const QRect english = caption->geometry();

    shipped.switchTo(QStringLiteral("Русский"));
    QCOMPARE(caption->text(), QStringLiteral("Кол-во переменных"));
    // The new text is there at once, but the layout follows later, so only the width is waited
    // for.
    QTRY_VERIFY(caption->width() >= caption->sizeHint().width());
    QVERIFY(caption->geometry().right() < field->x());

    shipped.switchTo(QStringLiteral("English"));
    // The exact rectangle is compared, so a caption that stayed at its Russian width or crept a
    // little with each switch would fail.
    QTRY_COMPARE(caption->geometry(), english);
}

QTEST_MAIN(LanguageFilesTest)
#include "LanguageFilesTest.moc"
