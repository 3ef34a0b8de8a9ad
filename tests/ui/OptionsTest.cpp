// The options dialog: settings read at creation, validation of the names and the
// closing rules, settings stored on closing, adding and switching languages.
#include "ProgramFolderFixture.h"

#include "ui/Options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace tessel;
using namespace tessel::ui;
using tessel::testing::ProgramFolderFixture;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Fields are numbered from 1 and the list from 0. QStringList::value gives an empty string past
// the end, so a list shorter than eight would clear the remaining fields.
void setNames(TOptions& options, const QStringList& names)
{
    for (int i = 1; i <= 8; ++i)
        options.NameEdit(i)->setText(names.value(i - 1));
}

// Four of the five options differ from the first-run state (SizingColRow is false in both), so a
// dialog that has read this text cannot be mistaken for one with its initial settings. It is also
// compared byte for byte, line ends included, to prove that a failed save left the file alone.
const char* const kKnownSettings = "[Language]\r\n"
                                   "SupportedLanguages=English,Deutsch\r\n"
                                   "[Options]\r\n"
                                   "MovableColRow=true\r\n"
                                   "SizingColRow=false\r\n"
                                   "DrawFocus=false\r\n"
                                   "BitSave=true\r\n"
                                   "GlueMethod=KNF\r\n";

} // namespace

// Each test makes its own program folder and builds the dialog on that folder's context. Creation
// reads the settings, so a test must put its files in place before constructing TOptions, and
// closing writes them back. Qt Test runs the slots in the order declared here, and a slot ending
// in _data supplies rows to its namesake.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void theFaultyNameFieldIsFocused_data();
    void theFaultyNameFieldIsFocused();
    void firstRunShowsInitialStatesAndWritesNoSettings();
    void readsOptionsAtCreation_data();
    void readsOptionsAtCreation();
    void readsLanguageListAndCurrentLanguage();
    void exactMinimumIsOffUntilTheSettingsSayTrue();
    void validatesNames_data();
    void validatesNames();
    void closeBoxIsRefusedUntilOneValidOk();
    void closeBoxAfterValidOkKeepsWhatWasTyped();
    void escapeDoesNothing();
    void closingStoresLanguagesThenOptionsInOrder();
    void pickingALanguageThenClosingOrdersTheKeys();
    void closingKeepsTheSpellingOfExistingKeys();
    void closingWithUnwritableSettingsShowsErrorAndCloses();
    void unwritableTemplateStopsTheCreation();
    void addsOnlyNewLanguagesWhoseFileExists_data();
    void addsOnlyNewLanguagesWhoseFileExists();
    void switchingLanguageReachesEveryTargetAndIsStored();
    void switchingToMissingLanguageStoresItAndChangesNothing();
    void switchingWithUnwritableSettingsShowsOneError();
};

void OptionsTest::firstRunShowsInitialStatesAndWritesNoSettings()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);

    // The object name matters beyond the test: it is the first part of the keys in the language
    // files, as in Options.Label1.Caption.
    QCOMPARE(options.objectName(), QStringLiteral("Options"));
    QCOMPARE(options.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(options.Settings(), OptionSettings {});
    // The built-in language is offered from the first start, and is the current one.
    QCOMPARE(options.ComboBox1->count(), 1);
    QCOMPARE(options.ComboBox1->itemText(0), QStringLiteral("Русский"));
    QCOMPARE(options.ComboBox1->currentText(), QStringLiteral("Русский"));
    QCOMPARE(options.PageControl1->currentWidget(), options.TabSheet2);
    QCOMPARE(options.NameEdit(1)->text(), QStringLiteral("X1"));
    QCOMPARE(options.NameEdit(8)->text(), QStringLiteral("X8"));
    // The default names X1 to X8 are distinct, yet the flag starts false: names count as valid
    // only after a successful click on OK.
    QVERIFY(!options.NamesValid);
    // Creation writes the language template but not the settings file, which appears only when a
    // language is switched or the dialog closes.
    QVERIFY(folder.exists("Language.lng"));
    QVERIFY(!folder.exists("tessel.ini"));
    QVERIFY(folder.messages.shown.empty());
    // The template read back drops the blanks around the frame's caption.
    QCOMPARE(options.GroupBox->title(), QStringLiteral("Установки карты"));
}

void OptionsTest::readsOptionsAtCreation_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("sizing");
    QTest::addColumn<bool>("drawFocus");
    QTest::addColumn<bool>("bitSave");
    QTest::addColumn<bool>("dnf");

    // Sets each of the five options explicitly, so no default takes part in this row. Its line
    // ends are CR LF while the other rows use a bare LF, and both must be read.
    QTest::newRow("all five set") << QString::fromLatin1(kKnownSettings) << true << false << false << true << false;
    QTest::newRow("key in lower case is recognized")
        << QStringLiteral("[Options]\nbitsave=true\n") << false << false << true << true << true;
    // Keys are matched regardless of letter case, but values are not: only the exact text "true"
    // switches an option on, and TRUE gives off.
    QTest::newRow("value in other case reads as off")
        << QStringLiteral("[Options]\nBitSave=TRUE\n") << false << false << true << false << true;
    // A glue method that is present but is not exactly "DNF" selects KNF, even "dnf". DNF is also
    // what applies when the key is missing, as the two rows above expect.
    QTest::newRow("glue method dnf reads as KNF")
        << QStringLiteral("[Options]\nGlueMethod=dnf\n") << false << false << true << false << false;
    // The empty value falls back to DNF instead of counting as an unknown method. The section and
    // the second key are in unusual letter case, and "no" turns off an option that is on by
    // default.
    QTest::newRow("empty glue method counts as absent")
        << QStringLiteral("[options]\nGlueMethod=\nDRAWFOCUS=no\n") << false << false << false << false << true;
    // The later line spells the key differently but is still the same key. The first value, true,
    // stands.
    QTest::newRow("first of a repeated key counts")
        << QStringLiteral("[Options]\nSizingColRow=true\nsizingcolrow=false\n") << false << true << true << false
        << true;
}

void OptionsTest::readsOptionsAtCreation()
{
    QFETCH(QString, section);
    ProgramFolderFixture folder;
    // Must precede the construction below, since the dialog reads the file only while it is being
    // created.
    folder.writeSettings(section.toStdString());
    TOptions options(folder.context);

    QFETCH(bool, movable);
    QFETCH(bool, sizing);
    QFETCH(bool, drawFocus);
    QFETCH(bool, bitSave);
    QFETCH(bool, dnf);
    QCOMPARE(options.MoveColRow->isChecked(), movable);
    QCOMPARE(options.ColRowSizing->isChecked(), sizing);
    QCOMPARE(options.DrawFocus->isChecked(), drawFocus);
    QCOMPARE(options.BitSave->isChecked(), bitSave);
    // RadioButton1 stands for DNF and RadioButton2 for KNF; both are checked, so exactly one of
    // them must be on.
    QCOMPARE(options.RadioButton1->isChecked(), dnf);
    QCOMPARE(options.RadioButton2->isChecked(), !dnf);
}

void OptionsTest::exactMinimumIsOffUntilTheSettingsSayTrue()
{
    ProgramFolderFixture first;
    TOptions fresh(first.context);
    QVERIFY(!fresh.ExactMinimum->isChecked());
    QCOMPARE(fresh.ExactMinimum->text(), QStringLiteral("Точная минимизация"));
    QCOMPARE(fresh.ExactMinimum->toolTip(), QStringLiteral("Искать формулу с наименьшим числом термов"));
    QCOMPARE(fresh.ExactMinimum->parentWidget(), fresh.TabSheet2);

    // The key is in lower case here and must still be found, as with the older options.
    ProgramFolderFixture on;
    on.writeSettings("[Options]\r\nexactminimum=true\r\n");
    // The dialog is a temporary that is destroyed without being closed, so it serves only to show
    // what creation read.
    QVERIFY(TOptions(on.context).ExactMinimum->isChecked());

    ProgramFolderFixture capital;
    // Differs from an accepted value only by its capital T, which is enough to read as off.
    capital.writeSettings("[Options]\r\nExactMinimum=True\r\n");
    QVERIFY(!TOptions(capital.context).ExactMinimum->isChecked());
}

void OptionsTest::readsLanguageListAndCurrentLanguage()
{
    ProgramFolderFixture folder;
    // Kept in a variable because the file is compared with it at the end. The list has an empty
    // entry between two commas, and the current language is stored as a file name, so the box has
    // to drop ".lng" to show Deutsch.
    const std::string stored
        = "[Language]\r\nSupportedLanguages=English,Deutsch,,Czech\r\nCurrentLanguage=Deutsch.lng\r\n";
    folder.writeSettings(stored);
    // The file has to exist before creation, which applies the current language at once: Label1 is
    // expected to carry its text without any switch.
    folder.writeLanguage("Deutsch", "[Translations]\r\nOptions.Label1.Caption=Aktuelle Sprache\r\n");
    TOptions options(folder.context);

    QStringList listed;
    // One built-in name plus four stored entries, the empty one included, makes five. Deutsch is
    // both stored and present as a file but may appear only once.
    for (int i = 0; i < options.ComboBox1->count(); ++i)
        listed << options.ComboBox1->itemText(i);
    // The built-in language first; the stored names as they stand; the file found is listed already.
    QCOMPARE(listed,
        (QStringList { QStringLiteral("Русский"), QStringLiteral("English"), QStringLiteral("Deutsch"), QString(),
            QStringLiteral("Czech") }));
    QCOMPARE(options.ComboBox1->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(options.Label1->text(), QStringLiteral("Aktuelle Sprache"));
    // Filling the box at creation is no switch: nothing was stored.
    QCOMPARE(folder.readText("tessel.ini"), stored);
}

// The messages are listed in the order in which they must appear; an empty list means that OK
// accepts the names.
void OptionsTest::validatesNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");

    // The texts are matched exactly, spelling and line break included, so a change of wording in
    // the dialog has to be repeated here.
    const QString redeclared = QStringLiteral("Variable: \"%1\"\r\nis redeclarated.");
    const QString null = QStringLiteral("Variable can not bee NULL");
    QTest::newRow("eight distinct names") << QStringList { QStringLiteral("ab"), QStringLiteral("Б"),
        QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("X5"), QStringLiteral("X6"), QStringLiteral("X7"),
        QStringLiteral("X8") } << QStringList {};
    // Letter case is ignored when Latin names are compared. The message carries the name as X1,
    // although the first field holds x1.
    QTest::newRow("x1 and X1 are one name") << QStringList { QStringLiteral("x1"), QStringLiteral("X1"),
        QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("X5"), QStringLiteral("X6"), QStringLiteral("X7"),
        QStringLiteral("X8") } << QStringList { redeclared.arg(QStringLiteral("X1")) };
    // The first two names are the small and the capital Cyrillic letter. They count as different,
    // so case folding must stay limited to Latin letters; a Unicode-aware comparison would break
    // this row.
    QTest::newRow("cyrillic letters are not folded") << QStringList { QStringLiteral("а"), QStringLiteral("А"),
        QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("X5"), QStringLiteral("X6"), QStringLiteral("X7"),
        QStringLiteral("X8") } << QStringList {};
    // Fields 2 and 4 are empty. Each is reported by itself first, and then the two together as
    // equal names, which gives three messages with an empty name in the last.
    QTest::newRow("two empty names") << QStringList { QStringLiteral("X1"), QString(), QStringLiteral("X3"), QString(),
        QStringLiteral("X5"), QStringLiteral("X6"), QStringLiteral("X7"), QStringLiteral("X8") }
                                     << QStringList { null, null, redeclared.arg(QString()) };
    // Fields 1, 2 and 3 form the pairs 1-2, 1-3 and 2-3, hence three messages. The name reads as a
    // capital A in each, even for pairs that involve the small letter in field 2.
    QTest::newRow("three equal names, one per pair")
        << QStringList { QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("X4"),
               QStringLiteral("X5"), QStringLiteral("X6"), QStringLiteral("X7"), QStringLiteral("X8") }
        << QStringList { redeclared.arg(QStringLiteral("A")), redeclared.arg(QStringLiteral("A")),
               redeclared.arg(QStringLiteral("A")) };
    // The first name ends in a blank, and that alone makes it different from the second.
    QTest::newRow("blanks are not trimmed") << QStringList { QStringLiteral("X1 "), QStringLiteral("X1"),
        QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("X5"), QStringLiteral("X6"), QStringLiteral("X7"),
        QStringLiteral("X8") } << QStringList {};
    // These names have eleven characters and differ only in the last, so the comparison must use
    // the full length.
    QTest::newRow("names differing after ten characters pass") << QStringList { QStringLiteral("ABCDEFGHIJ1"),
        QStringLiteral("ABCDEFGHIJ2"), QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("X5"),
        QStringLiteral("X6"), QStringLiteral("X7"), QStringLiteral("X8") }
                                                               << QStringList {};
}

void OptionsTest::validatesNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    // The dialog has to be visible before the click, since remaining open or closing is one of the
    // results checked.
    options.show();
    setNames(options, names);

    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);

    QStringList shown;
    // Each fault gets a message box of its own, an error with only an OK button. The texts are
    // collected so that their number and order are compared together.
    for (const auto& message : folder.messages.shown) {
        QCOMPARE(message.kind, MessageKind::Error);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        shown << QString::fromStdString(message.text);
    }
    QCOMPARE(shown, messages);
    QCOMPARE(options.NamesValid, messages.isEmpty());
    // Faulty names keep the dialog open, and valid ones close it.
    QCOMPARE(options.isVisible(), !messages.isEmpty());
    // What was typed stays, faulty or not.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(options.NameEdit(i)->text(), names[i - 1]);
}

void OptionsTest::closeBoxIsRefusedUntilOneValidOk()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    options.show();

    // No OK has succeeded yet, so the close request itself is refused and close() returns false. A
    // refused close must not store settings either.
    QVERIFY(!options.close());
    QVERIFY(options.isVisible());
    QVERIFY(!folder.exists("tessel.ini"));

    // Clashes with X1 in the first field, so this OK fails. A failed attempt must not unlock the
    // close box.
    options.NameEdit(2)->setText(QStringLiteral("x1"));
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    QVERIFY(options.isVisible());
    QVERIFY(!options.close());
    QVERIFY(options.isVisible());
    QVERIFY(!folder.exists("tessel.ini"));
}

void OptionsTest::closeBoxAfterValidOkKeepsWhatWasTyped()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    options.show();
    // The successful OK is what permits the close box to work when the dialog is shown again.
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    QVERIFY(!options.isVisible());
    QCOMPARE(options.result(), int(QDialog::Accepted));

    options.show();
    // An empty name would fail validation on OK. Closing through the box does not validate again,
    // so no message appears and the empty text stays.
    options.NameEdit(3)->clear();
    QVERIFY(options.close());
    QVERIFY(!options.isVisible());
    // A plain QDialog closed by its box ends as Rejected, so a caller testing the result depends
    // on this dialog reporting Accepted here too.
    QCOMPARE(options.result(), int(QDialog::Accepted));
    QVERIFY(folder.messages.shown.empty());
    QCOMPARE(options.NameEdit(3)->text(), QString());
}

void OptionsTest::escapeDoesNothing()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    options.show();
    // A valid OK comes first so that the closing rule no longer holds the dialog open. If Escape
    // still closed it as QDialog does by default, the check below would fail.
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    options.show();

    QTest::keyClick(&options, Qt::Key_Escape);
    QVERIFY(options.isVisible());
}

void OptionsTest::closingStoresLanguagesThenOptionsInOrder()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    options.show();
    // Four options are moved away from their initial states, so the stored text shows that the
    // controls were read and not just defaults written.
    options.BitSave->setChecked(true);
    options.DrawFocus->setChecked(false);
    options.RadioButton2->setChecked(true);
    options.ExactMinimum->setChecked(true);
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);

    // Keys left at their defaults are written as well, in a fixed order. SupportedLanguages is
    // empty although the box offers the built-in language: that one is not part of the stored
    // list.
    QCOMPARE(folder.readText("tessel.ini"),
        std::string(
            "[Language]\r\nSupportedLanguages=\r\n"
            "[Options]\r\nMovableColRow=false\r\nSizingColRow=false\r\nDrawFocus=false\r\n"
            "BitSave=true\r\nGlueMethod=KNF\r\nExactMinimum=true\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
            "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\n"
            "FormulaNotation=system\r\nTheme=light\r\n"));

    // A second closing without changes rewrites the same keys with the same values.
    options.show();
    // This time the close box is used, allowed by the earlier OK. Identical text proves that
    // values are replaced in place and keys are not appended a second time.
    QVERIFY(options.close());
    QCOMPARE(folder.readText("tessel.ini"),
        std::string(
            "[Language]\r\nSupportedLanguages=\r\n"
            "[Options]\r\nMovableColRow=false\r\nSizingColRow=false\r\nDrawFocus=false\r\n"
            "BitSave=true\r\nGlueMethod=KNF\r\nExactMinimum=true\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
            "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\n"
            "FormulaNotation=system\r\nTheme=light\r\n"));

    // What was stored comes back at the next start.
    TOptions restarted(folder.context);
    // Comparing the whole settings structure covers the written options at once, including those
    // with no check of their own above.
    QCOMPARE(restarted.Settings(), options.Settings());
}

void OptionsTest::pickingALanguageThenClosingOrdersTheKeys()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    options.show();
    options.ComboBox1->setEditText(QStringLiteral("English"));
    // setEditText changes the text without emitting textActivated, so the signal a user's pick
    // would send is emitted by hand.
    emit options.ComboBox1->textActivated(QStringLiteral("English"));
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);

    // CurrentLanguage comes first because the switch stores it at once, while SupportedLanguages
    // is added only on closing. English is stored as current without joining the supported list,
    // which only adding extends.
    QCOMPARE(QString::fromStdString(folder.readText("tessel.ini")),
        QStringLiteral(
            "[Language]\r\nCurrentLanguage=English.lng\r\nSupportedLanguages=\r\n"
            "[Options]\r\nMovableColRow=false\r\nSizingColRow=false\r\nDrawFocus=true\r\n"
            "BitSave=false\r\nGlueMethod=DNF\r\nExactMinimum=false\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
            "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\n"
            "FormulaNotation=system\r\nTheme=light\r\n"));
}

void OptionsTest::closingKeepsTheSpellingOfExistingKeys()
{
    ProgramFolderFixture folder;
    // Differs from what the dialog would write by itself in three ways: the key is in lower case,
    // the options come before the languages, and most options are missing.
    folder.writeSettings("[Options]\r\nbitsave=true\r\n[Language]\r\nSupportedLanguages=English,Deutsch\r\n");
    TOptions options(folder.context);
    QVERIFY(options.BitSave->isChecked());
    options.show();
    options.BitSave->setChecked(false);
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);

    // The existing key keeps its spelling and its place, and only its value changes. Missing keys
    // go to the end of their own section, before [Language], and the order of the sections stays
    // as it was.
    QCOMPARE(folder.readText("tessel.ini"),
        std::string("[Options]\r\nbitsave=false\r\nMovableColRow=false\r\nSizingColRow=false\r\nDrawFocus=true\r\n"
                    "GlueMethod=DNF\r\nExactMinimum=false\r\nTermLoops=true\r\nAnalyzeWhileTyping=false\r\n"
                    "LoopStyles=false\r\nLargeText=false\r\nThemedPictures=false\r\n"
                    "FormulaNotation=system\r\nTheme=light\r\n[Language]"
                    "\r\nSupportedLanguages=English,Deutsch\r\n"));
}

void OptionsTest::closingWithUnwritableSettingsShowsErrorAndCloses()
{
    ProgramFolderFixture folder;
    folder.writeSettings(kKnownSettings);
    TOptions options(folder.context);
    options.show();
    {
        // The guard covers only the click, so the dialog has been created normally and only the
        // saving on close meets the read-only folder.
        ProgramFolderFixture::ReadOnly readOnly(folder);
        QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    }
    // A failed save must not trap the user in the dialog. Closing stores both languages and
    // options, yet a single error is expected.
    QVERIFY(!options.isVisible());
    QCOMPARE(folder.messages.shown.size(), std::size_t(1));
    QCOMPARE(folder.messages.shown[0].kind, MessageKind::Error);
    QVERIFY2(folder.messages.shown[0].text.find(folder.context.files.settingsFileName) != std::string::npos,
        folder.messages.shown[0].text.c_str());
    // The old content is intact to the byte, so a failed save may not leave a shortened or
    // half-written file.
    QCOMPARE(folder.readText("tessel.ini"), std::string(kKnownSettings));
}

void OptionsTest::unwritableTemplateStopsTheCreation()
{
    ProgramFolderFixture folder;
    folder.writeSettings(kKnownSettings);
    // Declared outside the block so that the dialog outlives the read-only guard and can be
    // examined afterwards.
    std::unique_ptr<TOptions> options;
    {
        ProgramFolderFixture::ReadOnly readOnly(folder);
        // Creation has to write Language.lng, and here it cannot. The constructor still returns
        // normally and reports the failure by a message, leaving an object that exists but is only
        // partly set up.
        options = std::make_unique<TOptions>(folder.context);
    }
    QCOMPARE(folder.messages.shown.size(), std::size_t(1));
    QVERIFY(folder.messages.shown[0].text.find(folder.path("Language.lng")) != std::string::npos);
    // The rest of the creation did not run: the stored settings were not read.
    QCOMPARE(options->Settings(), OptionSettings {});
    // Not even the built-in language was added, whereas a complete first start has one entry.
    QCOMPARE(options->ComboBox1->count(), 0);
    QVERIFY(!folder.exists("Language.lng"));
}

void OptionsTest::addsOnlyNewLanguagesWhoseFileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("added");

    QTest::newRow("new language with a file") << QStringLiteral("Polski") << true;
    // English is already listed, so this name is a duplicate once letter case is ignored.
    QTest::newRow("listed in other letter case") << QStringLiteral("ENGLISH") << false;
    QTest::newRow("no file") << QStringLiteral("Czech") << false;
    QTest::newRow("empty name") << QString() << false;
    // The test supplies a file of this name, so the refusal is due to the comma alone. Stored, the
    // name would read back as two languages, Pol and ski.
    QTest::newRow("comma would split the stored list") << QStringLiteral("Pol,ski") << false;
}

void OptionsTest::addsOnlyNewLanguagesWhoseFileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, added);
    ProgramFolderFixture folder;
    folder.writeSettings("[Language]\r\nSupportedLanguages=English\r\n");
    folder.writeLanguage("English", "[Translations]\r\n");
    TOptions options(folder.context);
    // Files put in place while the program runs are offered only once they are added.
    folder.writeLanguage("Polski", "[Translations]\r\n");
    folder.writeLanguage("Pol,ski", "[Translations]\r\n");
    // A marker text that is no language: adding must leave the text of the box as it is. Setting
    // it this way is not a switch, which the unchanged settings file at the end confirms.
    options.ComboBox1->setEditText(QStringLiteral("shown"));
    options.Edit1->setText(name);

    QTest::mouseClick(options.Button1, Qt::LeftButton);

    QCOMPARE(options.ComboBox1->count(), added ? 3 : 2); // the built-in language and English before
    QCOMPARE(options.ComboBox1->currentText(), QStringLiteral("shown"));
    if (added) {
        // Index 2 is the end of the list, after the built-in language and English.
        QCOMPARE(options.ComboBox1->itemText(2), name);
        QCOMPARE(folder.messages.texts(),
            std::vector<std::string> { "Language: \"" + name.toStdString() + "\" installed successfully." });
        QCOMPARE(folder.messages.shown[0].kind, MessageKind::Information);
    } else {
        // A name that is refused is refused silently, without an error.
        QVERIFY(folder.messages.shown.empty());
    }
    // Adding stores nothing; the list reaches the file when the dialog closes.
    QCOMPARE(folder.readText("tessel.ini"), std::string("[Language]\r\nSupportedLanguages=English\r\n"));
}

void OptionsTest::switchingLanguageReachesEveryTargetAndIsStored()
{
    ProgramFolderFixture folder;
    // A key is made of the window's object name, the child's object name and the property. One
    // language file can therefore serve several windows, as the entry for Other shows.
    folder.writeLanguage("English",
        "[Translations]\r\n"
        "Options.MoveColRow.Caption=Movable rows and columns\r\n"
        "Options.Edit2.Text=A1\r\n"
        "Other.Label.Caption=Other window\r\n");
    // Declared before the dialog and so destroyed after it, which keeps the pointer in the target
    // list valid for the dialog's whole life.
    QWidget other;
    other.setObjectName(QStringLiteral("Other"));
    auto* label = new QLabel(QStringLiteral("Другое окно"), &other);
    label->setObjectName(QStringLiteral("Label"));
    TOptions options(folder.context);
    // The dialog names itself as a target too, next to the other window.
    options.SetLanguageTargets({ &other, &options });
    // Creating the dialog wrote this template from the built-in texts. Copied into the languages
    // folder, it becomes an ordinary language that can be switched to.
    const std::string russianTemplate = folder.readText("Language.lng");
    folder.writeText("Languages/Russian.lng", russianTemplate);

    options.ComboBox1->setEditText(QStringLiteral("English"));
    emit options.ComboBox1->textActivated(QStringLiteral("English"));

    QCOMPARE(options.MoveColRow->text(), QStringLiteral("Movable rows and columns"));
    // The key Edit2 reaches the first name field, so a language file can also replace variable
    // names, not just captions.
    QCOMPARE(options.NameEdit(1)->text(), QStringLiteral("A1"));
    QCOMPARE(label->text(), QStringLiteral("Other window"));
    QVERIFY(folder.readText("tessel.ini").find("CurrentLanguage=English.lng") != std::string::npos);

    // Back to the built-in texts through a language file made from the template.
    options.ComboBox1->setEditText(QStringLiteral("Russian"));
    emit options.ComboBox1->textActivated(QStringLiteral("Russian"));
    QCOMPARE(options.MoveColRow->text(), QStringLiteral("Подвижность строк и столбцов"));
    QCOMPARE(options.NameEdit(1)->text(), QStringLiteral("X1"));
    QCOMPARE(label->text(), QStringLiteral("Other window")); // no entry for it: the earlier text stays
    QVERIFY(folder.readText("tessel.ini").find("CurrentLanguage=Russian.lng") != std::string::npos);
    QVERIFY(folder.messages.shown.empty());
}

void OptionsTest::switchingToMissingLanguageStoresItAndChangesNothing()
{
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    // Every keystroke is a switch; the last one names a file that does not exist.
    options.ComboBox1->lineEdit()->clear();
    // The first key stores K.lng and the second replaces it with Kl.lng, so one key with the last
    // value remains in the file.
    QTest::keyClicks(options.ComboBox1->lineEdit(), QStringLiteral("Kl"));

    QCOMPARE(folder.readText("tessel.ini"), std::string("[Language]\r\nCurrentLanguage=Kl.lng\r\n"));
    QCOMPARE(options.MoveColRow->text(), QStringLiteral("Подвижность строк и столбцов"));
    // A missing language file is no error: the name is stored, the texts stay, and no message
    // interrupts the typing.
    QVERIFY(folder.messages.shown.empty());

    // At the next start no file is applied, and the box shows the stored name.
    TOptions restarted(folder.context);
    QCOMPARE(restarted.ComboBox1->currentText(), QStringLiteral("Kl"));
    // The blanks around the caption are those of the built-in text. On a first start they are lost
    // because the template is read back, so their presence here shows that no file was applied.
    QCOMPARE(restarted.GroupBox->title(), QStringLiteral(" Установки карты "));
}

void OptionsTest::switchingWithUnwritableSettingsShowsOneError()
{
    ProgramFolderFixture folder;
    folder.writeLanguage("English",
        "[Translations]\r\nOptions.Label1.Caption=Current language\r\n"
        "Other.Label.Caption=Other window\r\n");
    QWidget other;
    other.setObjectName(QStringLiteral("Other"));
    auto* label = new QLabel(QStringLiteral("Другое окно"), &other);
    label->setObjectName(QStringLiteral("Label"));
    // Created while the folder is still writable, because creation stops early if the template
    // cannot be written.
    TOptions options(folder.context);
    options.SetLanguageTargets({ &other, &options });
    {
        ProgramFolderFixture::ReadOnly readOnly(folder);
        options.ComboBox1->setEditText(QStringLiteral("English"));
        emit options.ComboBox1->textActivated(QStringLiteral("English"));
    }
    // Two windows are targets, but the choice is stored once per switch, so one error is expected
    // and not one per window.
    QCOMPARE(folder.messages.shown.size(), std::size_t(1));
    QVERIFY(folder.messages.shown[0].text.find(folder.context.files.settingsFileName) != std::string::npos);
    // The failed store does not hold back the switch: both windows still get the new texts for
    // this session.
    QCOMPARE(label->text(), QStringLiteral("Other window"));
    QCOMPARE(options.Label1->text(), QStringLiteral("Current language"));
    QVERIFY(!folder.exists("tessel.ini"));
}

void OptionsTest::theFaultyNameFieldIsFocused_data()
{
    QTest::addColumn<int>("emptied"); // 0: none
    QTest::addColumn<QString>("sixth"); // the name typed into field 6
    QTest::addColumn<int>("focused"); // the field of the first message

    QTest::newRow("empty name") << 3 << QStringLiteral("X6") << 3;
    // The name clashes with X2 in the second field. Of the two equal names the later field gets
    // the focus, here 6 and not 2.
    QTest::newRow("same name as the second") << 0 << QStringLiteral("x2") << 6;
    // Field 6 repeats the second name and field 7 is empty. Empty names are reported before equal
    // ones, so 7 gets the focus although 6 comes first on the page.
    QTest::newRow("empty before same") << 7 << QStringLiteral("X2") << 7;
}

void OptionsTest::theFaultyNameFieldIsFocused()
{
    QFETCH(int, emptied);
    QFETCH(QString, sixth);
    QFETCH(int, focused);
    ProgramFolderFixture folder;
    TOptions options(folder.context);
    options.show();
    // Keyboard focus is given only inside an active window, so without this wait the check of the
    // focus below could not be relied on.
    QVERIFY(QTest::qWaitForWindowActive(&options));
    // Starts on the other page, so the dialog itself has to bring forward the page with the names;
    // a field on a hidden page could not take the focus.
    options.PageControl1->setCurrentWidget(options.TabSheet1);
    // Fields are numbered from 1, which leaves 0 free to mean that no field is emptied.
    if (emptied)
        options.NameEdit(emptied)->clear();
    options.NameEdit(6)->setText(sixth);
    QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
    QVERIFY(!folder.messages.shown.empty());
    QVERIFY(options.isVisible());
    QCOMPARE(options.PageControl1->currentWidget(), options.TabSheet2);
    // Retried for a while, because the focus may settle only once events have been processed. The
    // cast gives both sides the same type, as the comparison macro requires.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(options.NameEdit(focused)));
    // The faulty name is selected in full, so typing replaces it. Only the row with x2 really
    // tests this, since for an empty field both texts are empty.
    QCOMPARE(options.NameEdit(focused)->selectedText(), options.NameEdit(focused)->text());
}

// The tests need a full widget application, which this macro creates because QtWidgets is in use.
// The generated moc code has to follow the class in this same file.
QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
