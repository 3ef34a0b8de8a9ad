// The language component: the template it writes, the entries it applies and
// how it finds components and their text properties by name.
#include "ProgramFolderFixture.h"

#include "ui/ComponentText.h"
#include "ui/Options.h"
#include "ui/VoxLanguage.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace tessel;
using namespace tessel::ui;
using tessel::testing::ProgramFolderFixture;

namespace {

// Hands the object back with its own type, so that it can be created, named and stored in one
// expression. The names matter because language entries find components by them.
template <typename T> T* named(const char* name, T* object)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

/// A window with one component of each kind the language files address.
class SampleWindow : public QWidget {
public:
    // The order of creation is part of the tests: the component list and the entries of the
    // template follow it. Adding or moving a component here changes the expected lists below.
    SampleWindow()
    {
        setObjectName(QStringLiteral("Sample"));
        setWindowTitle(QStringLiteral("Окно"));
        Label1 = named("Label1", new QLabel(QStringLiteral("Метка"), this));
        Button1 = named("Button1", new QPushButton(QStringLiteral("Кнопка"), this));
        // Tooltip and status tip hold the same text here and count as one Hint, whereas List1
        // below has just the status tip. The hint test relies on this difference.
        Button1->setToolTip(QStringLiteral("Подсказка"));
        Button1->setStatusTip(QStringLiteral("Подсказка"));
        List1 = named("List1", new QWidget(this));
        List1->setStatusTip(QStringLiteral("Только в строке состояния"));
        // The blanks around the title get lost when it passes through a language file, so they
        // show whether a text was applied from the template or left alone.
        Frame1 = named("Frame1", new QGroupBox(QStringLiteral(" Рамка "), this));
        Check1 = named("Check1", new QCheckBox(QStringLiteral("две~строки"), Frame1));
        // The line break becomes "~~" in the template, which keeps each entry on a single line.
        Check1->setText(QStringLiteral("первая\r\nвторая"));
        Edit1 = named("Edit1", new QLineEdit(QStringLiteral("4"), Frame1));
        // A component without text, which must get no entry in the template.
        Empty1 = named("Empty1", new QLineEdit(Frame1));
        Pages = named("PageControl1", new QTabWidget(this));
        // Created without a parent, since addTab hands the page over to the tab widget.
        Page1 = named("TabSheet1", new QWidget);
        Pages->addTab(Page1, QStringLiteral("Страница"));
        Pages->addTab(named("TabSheet2", new QWidget), QStringLiteral("Вторая"));
        Pages->setCurrentIndex(1); // showing a page must not change the order of the pages
        Pages->setCurrentIndex(0);
        Grid1 = named("Grid1", new QAbstractScrollArea(this));
        // Stands for the cell editor inside a grid. Its name and text must not appear among the
        // window's components.
        named("InplaceEdit", new QLineEdit(QStringLiteral("0"), Grid1->viewport()));
        Combo1 = named("ComboBox1", new QComboBox(this));
        Combo1->setEditable(true);
        Combo1->setEditText(QStringLiteral("Выбор"));
        Menu1 = named("N1", new QMenu(QStringLiteral("&Файл"), this));
        Open = named("N2", Menu1->addAction(QStringLiteral("Открыть...")));
        Open->setStatusTip(QStringLiteral("Открыть карту"));
        // The separator is named and counts as a component, but has no text to record.
        QAction* separator = Menu1->addSeparator();
        separator->setObjectName(QStringLiteral("N3"));
        // A caption that is just a dash is treated like a separator and left out of the template.
        Dash = named("N4", Menu1->addAction(QStringLiteral("-")));
        Dialog1 = named("OpenDialog1", new QFileDialog(this));
        // Qt's own dialog is made of child widgets such as edits and buttons. They give the
        // component search something that it has to leave out.
        Dialog1->setOption(QFileDialog::DontUseNativeDialog);
        Dialog1->setNameFilters({ QStringLiteral("Tessel Card File (*.tsm)") });
        Dialog1->setWindowTitle(QStringLiteral("Open"));
    }

    // These pointers do not own anything. The objects belong to the window directly or through a
    // parent such as the frame, the tab widget or the menu, and are deleted with it.
    QLabel* Label1;
    QPushButton* Button1;
    QWidget* List1;
    QGroupBox* Frame1;
    QCheckBox* Check1;
    QLineEdit* Edit1;
    QLineEdit* Empty1;
    QTabWidget* Pages;
    QWidget* Page1;
    QAbstractScrollArea* Grid1;
    QComboBox* Combo1;
    QMenu* Menu1;
    QAction* Open;
    QAction* Dash;
    QFileDialog* Dialog1;
};

// Joins the lines as the language files store them, with CR LF after each line including the last,
// and decodes the result from UTF-8.
QString templateLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return QString::fromStdString(out);
}

} // namespace

class VoxLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void templateHoldsTextsOfEveryComponent();
    void templateKeepsEntriesOfOtherWindows();
    void initAppliesTemplateWithoutCurrentLanguage();
    void initAppliesCurrentLanguage_data();
    void initAppliesCurrentLanguage();
    void unwritableTemplateShowsErrorAndAppliesNothing();
    void entriesMatchByTheirRules_data();
    void entriesMatchByTheirRules();
    void hintsKeepWhereTheyShow();
    void markupInTextsShowsAsWritten();
    void settingTextRunsChangeHandler();
    void handWrittenDialogProperties();
    void composedControlsHideTheirParts();
    void setLanguageStoresFileNameAndApplies();
    void pipeFiltersConvert_data();
    void pipeFiltersConvert();
};

// Components without text, such as Empty1, Grid1 and the page control, have no line. The equal
// tooltip and status tip of Button1 give a single Hint, and the file dialog is missing although it
// has a title and filters.
void VoxLanguageTest::templateHoldsTextsOfEveryComponent()
{
    ProgramFolderFixture folder;
    SampleWindow window;
    TvoxLanguage language(folder.context);
    QVERIFY(language.WriteTemplate(&window, folder.path("Language.lng")).ok());

    QCOMPARE(QString::fromStdString(folder.readText("Language.lng")),
        templateLines({ "[Translations]", "Sample.Label1.Caption=Метка", "Sample.Button1.Caption=Кнопка",
            "Sample.Button1.Hint=Подсказка", "Sample.List1.Hint=Только в строке состояния",
            "Sample.Frame1.Caption=Рамка", "Sample.Check1.Caption=первая~~вторая", "Sample.Edit1.Text=4",
            "Sample.TabSheet1.Caption=Страница", "Sample.TabSheet2.Caption=Вторая", "Sample.ComboBox1.Text=Выбор",
            "Sample.N1.Caption=&Файл", "Sample.N2.Caption=Открыть...", "Sample.N2.Hint=Открыть карту" }));
}

// Writing merges into the existing file: entries of other windows stay, known entries are replaced
// in their place, an entry without a component is kept, and new ones are added at the end of the
// section.
void VoxLanguageTest::templateKeepsEntriesOfOtherWindows()
{
    ProgramFolderFixture folder;
    folder.writeText("Language.lng",
        "[Translations]\r\nOther.Label1.Caption=Чужое\r\nSample.Label1.Caption=old\r\nSample.Gone.Caption=Нет\r\n");
    SampleWindow window;
    window.Check1->setText(QStringLiteral("один"));
    TvoxLanguage language(folder.context);
    QVERIFY(language.WriteTemplate(&window, folder.path("Language.lng")).ok());

    const std::string text = folder.readText("Language.lng");
    QVERIFY(text.starts_with("[Translations]\r\nOther.Label1.Caption=Чужое\r\nSample.Label1.Caption=Метка\r\n"
                             "Sample.Gone.Caption=Нет\r\nSample.Button1.Caption=Кнопка\r\n"));
    QVERIFY(text.find("Sample.Check1.Caption=один\r\n") != std::string::npos);
}

// Without a chosen language, initialising writes the template and then applies it to the same
// window. That is not without effect, as the texts come back in the form the file gives them.
void VoxLanguageTest::initAppliesTemplateWithoutCurrentLanguage()
{
    ProgramFolderFixture folder;
    SampleWindow window;
    TvoxLanguage language(folder.context);
    QVERIFY(language.InitLanguage(&window));

    QCOMPARE(language.LanguageFile, folder.path("Language.lng"));
    QCOMPARE(language.LanguageName, std::string());
    // Read back from the template: blanks around the frame's caption are gone, line breaks come back.
    QCOMPARE(window.Frame1->title(), QStringLiteral("Рамка"));
    // The text went in with CR LF and returns with LF alone, since "~~" does not record which kind
    // of break it replaced.
    QCOMPARE(window.Check1->text(), QStringLiteral("первая\nвторая"));
    QVERIFY(folder.messages.shown.empty());
}

void VoxLanguageTest::initAppliesCurrentLanguage_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");

    // The one row whose file exists. In the others no texts are applied, which the blanks around
    // the frame's title show.
    QTest::newRow("file present") << QStringLiteral("English.lng") << QStringLiteral("English")
                                  << QStringLiteral("English.lng") << QStringLiteral("Label");
    // The name is cut before the first dot; without a dot it is empty. The file name is used as it
    // stands, without adding an extension.
    QTest::newRow("name without dot") << QStringLiteral("English") << QString() << QStringLiteral("English")
                                      << QStringLiteral(" Рамка ");
    QTest::newRow("file missing: not even the template") << QStringLiteral("Polski.lng") << QStringLiteral("Polski")
                                                         << QStringLiteral("Polski.lng") << QStringLiteral(" Рамка ");
    // The language name ends at the first dot, not at the last, while the file is looked up under
    // its full name.
    QTest::newRow("name before the first dot") << QStringLiteral("English.old.lng") << QStringLiteral("English")
                                               << QStringLiteral("English.old.lng") << QStringLiteral(" Рамка ");
}

void VoxLanguageTest::initAppliesCurrentLanguage()
{
    QFETCH(QString, current);
    QFETCH(QString, languageName);
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    ProgramFolderFixture folder;
    // The key is in lower case here, and the section of the language file below is in upper case.
    // Both must be found regardless of case.
    folder.writeSettings("[Language]\r\ncurrentlanguage=" + current.toStdString() + "\r\n");
    folder.writeLanguage("English", "[TRANSLATIONS]\r\nSample.Frame1.Caption=Label\r\n");
    SampleWindow window;
    TvoxLanguage language(folder.context);
    QVERIFY(language.InitLanguage(&window));

    QCOMPARE(QString::fromStdString(language.LanguageName), languageName);
    QCOMPARE(language.LanguageFile, folder.path("Languages/" + fileName.toStdString()));
    QCOMPARE(window.Frame1->title(), caption);
    // The template is written in each of these cases, whether or not the chosen language file
    // exists.
    QVERIFY(folder.exists("Language.lng"));
}

// When the template cannot be written, initialising stops there: it returns false, shows one error
// naming the file and leaves the window and the old file as they were.
void VoxLanguageTest::unwritableTemplateShowsErrorAndAppliesNothing()
{
    ProgramFolderFixture folder;
    folder.writeText("Language.lng", "[Translations]\r\nSample.Frame1.Caption=Old\r\n");
    SampleWindow window;
    TvoxLanguage language(folder.context);
    // Starts as true so that the check below passes only if the call really returned false.
    bool initialised = true;
    {
        // The block limits the write protection to the call; it is lifted before the folder is
        // read and cleaned up.
        ProgramFolderFixture::ReadOnly readOnly(folder);
        initialised = language.InitLanguage(&window);
    }
    QVERIFY(!initialised);
    QCOMPARE(folder.messages.shown.size(), std::size_t(1));
    QCOMPARE(folder.messages.shown[0].kind, MessageKind::Error);
    QVERIFY(folder.messages.shown[0].text.find(folder.path("Language.lng")) != std::string::npos);
    // The title would read "Old" if the existing file had been applied, and would have lost its
    // blanks if the new texts had been.
    QCOMPARE(window.Frame1->title(), QStringLiteral(" Рамка "));
    QCOMPARE(folder.readText("Language.lng"), std::string("[Translations]\r\nSample.Frame1.Caption=Old\r\n"));
}

void VoxLanguageTest::entriesMatchByTheirRules_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");

    // The caption that the dialog is built with. It is expected wherever an entry must be ignored.
    const QString builtIn = QStringLiteral("Подвижность строк и столбцов");
    // The window name must match in case, unlike the component and the property in the next row.
    QTest::newRow("window name in other case") << QStringLiteral("options.MoveColRow.Caption=New") << builtIn;
    QTest::newRow("component and property in any case")
        << QStringLiteral("Options.movecolrow.CAPTION=New") << QStringLiteral("New");
    QTest::newRow("line break mark") << QStringLiteral("Options.MoveColRow.Caption=first~~second")
                                     << QStringLiteral("first\nsecond");
    QTest::newRow("one dot only") << QStringLiteral("Options.MoveColRow=New") << builtIn;
    // The entry is split at the first two dots, so the property is looked up as "Caption.x", which
    // does not exist.
    QTest::newRow("property part keeps further dots") << QStringLiteral("Options.MoveColRow.Caption.x=New") << builtIn;
    QTest::newRow("unknown component") << QStringLiteral("Options.Nothing.Caption=New") << builtIn;
    QTest::newRow("property that is not text") << QStringLiteral("Options.MoveColRow.Font=Arial") << builtIn;
    QTest::newRow("empty value is no entry") << QStringLiteral("Options.MoveColRow.Caption=") << builtIn;
    // The window is not among its own components, so its title cannot be set by an entry of this
    // form.
    QTest::newRow("the window itself is no component") << QStringLiteral("Options.Options.Caption=New") << builtIn;
}

void VoxLanguageTest::entriesMatchByTheirRules()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    // The comment line and the lower-case section name show that a file written by hand is read
    // with the same tolerance as a generated one.
    folder.writeLanguage("Hand", "; written by hand\r\n[translations]\r\n" + entry.toStdString() + "\r\n");

    TvoxLanguage language(folder.context);
    language.ApplyLanguage(&options, folder.path("Languages/Hand.lng"));

    QCOMPARE(options.MoveColRow->text(), caption);
    QCOMPARE(options.windowTitle(), QStringLiteral("Options"));
    // Entries that match nothing are skipped without a message, so one file can hold texts for
    // windows that are not open.
    QVERIFY(folder.messages.shown.empty());
}

// A new hint goes where the old one was shown: List1 has just a status tip and gets no tooltip,
// Button1 has both and gets both. Label1 had no hint at all, and there the tooltip is used.
void VoxLanguageTest::hintsKeepWhereTheyShow()
{
    ProgramFolderFixture folder;
    SampleWindow window;
    folder.writeLanguage("English",
        "[Translations]\r\nSample.List1.Hint=Status only\r\nSample.Button1.Hint=Tip\r\n"
        "Sample.N2.Hint=Open a map\r\nSample.Label1.Hint=New tip\r\n");
    TvoxLanguage(folder.context).ApplyLanguage(&window, folder.path("Languages/English.lng"));

    QCOMPARE(window.List1->statusTip(), QStringLiteral("Status only"));
    QCOMPARE(window.List1->toolTip(), QString());
    QCOMPARE(window.Button1->toolTip(), QStringLiteral("Tip"));
    QCOMPARE(window.Button1->statusTip(), QStringLiteral("Tip"));
    QCOMPARE(window.Open->statusTip(), QStringLiteral("Open a map"));
    QCOMPARE(window.Label1->toolTip(), QStringLiteral("New tip"));
}

void VoxLanguageTest::markupInTextsShowsAsWritten()
{
    ProgramFolderFixture folder;
    SampleWindow window;
    // With AutoText the label would show a text that looks like HTML as rich text. Applying a
    // caption has to switch it to plain text.
    window.Label1->setTextFormat(Qt::AutoText);
    folder.writeLanguage("Hand",
        "[Translations]\r\nSample.Label1.Caption=<a href=\"file:///etc\">x</a>\r\n"
        "Sample.Button1.Hint=<img src=\"file:///x.png\">\r\n");
    TvoxLanguage(folder.context).ApplyLanguage(&window, folder.path("Languages/Hand.lng"));

    QCOMPARE(window.Label1->textFormat(), Qt::PlainText);
    QCOMPARE(window.Label1->text(), QStringLiteral("<a href=\"file:///etc\">x</a>"));
    // A tooltip has no plain text setting, so the markup is escaped instead. Reading the Hint
    // property must undo this, otherwise the escaped form would reach the template.
    QVERIFY(!window.Button1->toolTip().contains(QStringLiteral("<img")));
    QVERIFY(window.Button1->toolTip().contains(QStringLiteral("&lt;img")));
    QCOMPARE(readTextProperty(window.Button1, u"Hint"), QStringLiteral("<img src=\"file:///x.png\">"));
}

// Texts are set through the ordinary setters, so connected handlers run as if the user had typed.
// Applying a language can therefore change program state, for example through an edit field.
void VoxLanguageTest::settingTextRunsChangeHandler()
{
    ProgramFolderFixture folder;
    SampleWindow window;
    QSignalSpy changes(window.Edit1, &QLineEdit::textChanged);
    folder.writeLanguage("English",
        "[Translations]\r\nSample.Edit1.Text=6\r\nSample.ComboBox1.Text=Choice\r\n"
        "Sample.TabSheet1.Caption=Page\r\nSample.N1.Caption=&File\r\n"
        "Sample.N2.Caption=Open...\r\n");
    TvoxLanguage(folder.context).ApplyLanguage(&window, folder.path("Languages/English.lng"));

    // QLineEdit reports a change only when the text differs. Exactly one signal for "4" becoming
    // "6" shows that there is no intermediate text, such as an emptied field.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("6"));
    QCOMPARE(window.Combo1->currentText(), QStringLiteral("Choice"));
    // The caption of a page is kept by the tab widget, not by the page itself, so it is checked
    // there.
    QCOMPARE(window.Pages->tabText(0), QStringLiteral("Page"));
    QCOMPARE(window.Menu1->title(), QStringLiteral("&File"));
    QCOMPARE(window.Open->text(), QStringLiteral("Open..."));
}

// Title and Filter can be set from a file although the template does not list them. Caption is no
// property of a dialog, so the last entry must not overwrite the title.
void VoxLanguageTest::handWrittenDialogProperties()
{
    ProgramFolderFixture folder;
    SampleWindow window;
    folder.writeLanguage("Deutsch",
        "[Translations]\r\nSample.OpenDialog1.Title=Открыть файл\r\n"
        "Sample.OpenDialog1.filter=Tessel-Karte|*.tsm|Alle Dateien|*.*\r\n"
        "Sample.OpenDialog1.Caption=nothing\r\n");
    TvoxLanguage(folder.context).ApplyLanguage(&window, folder.path("Languages/Deutsch.lng"));

    QCOMPARE(window.Dialog1->windowTitle(), QStringLiteral("Открыть файл"));
    // The filter text holds pairs of description and pattern. Four parts separated by bars give
    // two name filters.
    QCOMPARE(window.Dialog1->nameFilters(),
        (QStringList { QStringLiteral("Tessel-Karte (*.tsm)"), QStringLiteral("Alle Dateien (*.*)") }));
    // Title and Filter are never recorded in the template.
    TvoxLanguage(folder.context).WriteTemplate(&window, folder.path("Language.lng"));
    QVERIFY(folder.readText("Language.lng").find("OpenDialog1") == std::string::npos);
}

// The list follows creation order, with the contents of a container right after it: Check1 and the
// two edits come between Frame1 and the page control. The grid's editor and the inner widgets of
// Qt's controls are absent.
void VoxLanguageTest::composedControlsHideTheirParts()
{
    SampleWindow window;
    QStringList names;
    for (QObject* component : ownedComponents(&window))
        names << component->objectName();
    QCOMPARE(names,
        (QStringList { QStringLiteral("Label1"), QStringLiteral("Button1"), QStringLiteral("List1"),
            QStringLiteral("Frame1"), QStringLiteral("Check1"), QStringLiteral("Edit1"), QStringLiteral("Empty1"),
            QStringLiteral("PageControl1"), QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
            QStringLiteral("Grid1"), QStringLiteral("ComboBox1"), QStringLiteral("N1"), QStringLiteral("N2"),
            QStringLiteral("N3"), QStringLiteral("N4"), QStringLiteral("OpenDialog1") }));
    // The lookup ignores case, and the window's own name finds nothing.
    QCOMPARE(findComponent(&window, u"openDIALOG1"), window.Dialog1);
    QCOMPARE(findComponent(&window, u"Sample"), nullptr);
    QCOMPARE(textPropertyNames(window.Dialog1),
        (QStringList {
            QStringLiteral("Hint"), QStringLiteral("Title"), QStringLiteral("Filter"), QStringLiteral("DefaultExt") }));
    QCOMPARE(textPropertyNames(window.Check1), (QStringList { QStringLiteral("Caption"), QStringLiteral("Hint") }));
}

void VoxLanguageTest::setLanguageStoresFileNameAndApplies()
{
    ProgramFolderFixture folder;
    folder.writeSettings("[Language]\r\nSupportedLanguages=English\r\n");
    folder.writeLanguage("English", "[Translations]\r\nSample.Label1.Caption=Label\r\n");
    SampleWindow window;
    TvoxLanguage language(folder.context);
    // SetLanguage takes its file from this field, so the field has to be set before the call.
    language.LanguageFile = folder.path("Languages/English.lng");

    QVERIFY(language.SetLanguage(&window));

    QCOMPARE(window.Label1->text(), QStringLiteral("Label"));
    // Only the file name is stored, not the folder, so the setting stays valid when the program
    // folder moves. The existing key is kept and the new one is added behind it.
    QCOMPARE(folder.readText("tessel.ini"),
        std::string("[Language]\r\nSupportedLanguages=English\r\nCurrentLanguage=English.lng\r\n"));
}

void VoxLanguageTest::pipeFiltersConvert_data()
{
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("two types") << QStringLiteral("Tessel Card File|*.tsm|All Files|*.*")
                               << QStringList { QStringLiteral("Tessel Card File (*.tsm)"),
                                      QStringLiteral("All Files (*.*)") };
    // Several patterns are separated by a semicolon and a blank in the one form and by a blank
    // alone in the other.
    QTest::newRow("several patterns") << QStringLiteral("Internet Document|*.htm; *.html")
                                      << QStringList { QStringLiteral("Internet Document (*.htm *.html)") };
}

// Converts in both directions with the same data, so each row must survive the round trip exactly,
// including the blank after the semicolon.
void VoxLanguageTest::pipeFiltersConvert()
{
    QFETCH(QString, pipe);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(nameFiltersFromPipeFilter(pipe), nameFilters);
    QCOMPARE(pipeFilterFromNameFilters(nameFilters), pipe);
}

QTEST_MAIN(VoxLanguageTest)
#include "VoxLanguageTest.moc"
