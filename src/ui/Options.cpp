/*
 * Runs the settings dialog: map options, variable names with the gluing method, and the interface
 * language. The constructor builds the controls and then fills them from the settings file;
 * Settings() lays their states over the values read, so options without a control survive a save.
 * Closing goes from closeEvent through FormCloseQuery, which can refuse and stores the language
 * list, to FormClose, which stores the options. Language changes and the single-option setters act
 * at once, without waiting for the dialog to close.
 */
#include "ui/Options.h"

#include "map/MapShape.h"
#include "map/Utf8Text.h"
#include "storage/IniFile.h"
#include "storage/SafeFile.h"
#include "ui/QtTranslation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessel::ui {

namespace {

constexpr int kNameFieldWidth = 49;
constexpr int kLanguageBoxWidth = 225;
constexpr QSize kClientSize(284, 219);

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

} // namespace

TOptions::TOptions(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
    , m_context(context)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    createControls();
    // Until SetLanguageTargets is called, a language change reaches this dialog alone.
    m_languageTargets = { this };
    // Must follow createControls(), as it writes into the controls.
    FormCreate();
}

void TOptions::createControls()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(createMapPage(), QStringLiteral("Карта"));
    PageControl1->addTab(createFunctionPage(), QStringLiteral("Функция"));
    PageControl1->addTab(createLanguagePage(), QStringLiteral("Языковая поддержка"));
    // The page with the variable names is in front when the dialog first opens.
    PageControl1->setCurrentIndex(1);

    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TOptions::BitBtn1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 6, 6);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    // The size never falls below kClientSize in either direction: a hint of 300 by 200 gives 300
    // by 219.
    setFixedSize(sizeHint().expandedTo(kClientSize));
}

QWidget* TOptions::createMapPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    GroupBox = new QGroupBox(QStringLiteral(" Установки карты "), TabSheet1);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    MoveColRow = checkBox(GroupBox, "MoveColRow", QStringLiteral("Подвижность строк и столбцов"), false);
    ColRowSizing = checkBox(GroupBox, "ColRowSizing", QStringLiteral("Изменение размеров столбцов и строк"), false);
    DrawFocus = checkBox(GroupBox, "DrawFocus", QStringLiteral("Закрашеный курсор"), true);
    BitSave = checkBox(GroupBox, "BitSave", QStringLiteral("Использовать битовое сохранение"), false);
    auto* boxes = new QVBoxLayout(GroupBox);
    for (QCheckBox* box : { MoveColRow, ColRowSizing, DrawFocus, BitSave })
        boxes->addWidget(box);
    auto* page = new QVBoxLayout(TabSheet1);
    page->addWidget(GroupBox);
    page->addStretch();
    return TabSheet1;
}

QWidget* TOptions::createFunctionPage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    GroupBox2 = new QGroupBox(QStringLiteral(" Имена переменных "), TabSheet2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setToolTip(QStringLiteral("Имена переменных булевой функции"));
    GroupBox2->setStatusTip(GroupBox2->toolTip());
    auto* grid = new QGridLayout(GroupBox2);
    // The named members and m_names point to the same fields, but the member numbers run one ahead
    // of the variable numbers, since Edit1 is on the language page. For i = 5 the field is Edit7,
    // holds the name of variable 6, sits in row 1, column 1 of the grid and is m_names[5].
    QLineEdit** fields[] = { &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9 };
    for (int i = 0; i < 8; ++i) {
        auto* edit = new QLineEdit(QString::fromStdString(defaultVariableName(i + 1)), GroupBox2);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        edit->setFixedWidth(kNameFieldWidth);
        grid->addWidget(edit, i / 4, i % 4);
        *fields[i] = edit;
        m_names[std::size_t(i)] = edit;
    }

    // The frame is drawn behind the two buttons; the buttons belong to the page and exclude each other.
    RadioGroup1 = new QGroupBox(QStringLiteral(" Метод склеивания "), TabSheet2);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioButton1 = new QRadioButton(QStringLiteral("ДНФ"), TabSheet2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setToolTip(QStringLiteral("Склеивание \"1\""));
    RadioButton1->setStatusTip(RadioButton1->toolTip());
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("КНФ"), TabSheet2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setToolTip(QStringLiteral("Склеивание \"0\""));
    RadioButton2->setStatusTip(RadioButton2->toolTip());
    auto* methods = new QHBoxLayout(RadioGroup1);
    methods->addWidget(RadioButton1);
    methods->addWidget(RadioButton2);
    methods->addStretch();

    ExactMinimum = new QCheckBox(QStringLiteral("Точная минимизация"), TabSheet2);
    ExactMinimum->setObjectName(QStringLiteral("ExactMinimum"));
    ExactMinimum->setToolTip(QStringLiteral("Искать формулу с наименьшим числом термов"));
    ExactMinimum->setStatusTip(ExactMinimum->toolTip());

    auto* page = new QVBoxLayout(TabSheet2);
    page->addWidget(GroupBox2);
    page->addWidget(RadioGroup1);
    page->addWidget(ExactMinimum);
    page->addStretch();
    return TabSheet2;
}

QWidget* TOptions::createLanguagePage()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    Label1 = new QLabel(QStringLiteral("Текущий язык"), TabSheet3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    ComboBox1 = new QComboBox(TabSheet3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Text typed and confirmed with Enter must not become an entry, because unmarked entries are
    // stored as supported languages when the dialog closes.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The default completer would extend the typed text to a matching entry; without it the box
    // holds exactly what was typed.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setFixedWidth(kLanguageBoxWidth);
    // Only the user's typing and choosing switch the language, never a text the program sets.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TOptions::ComboBox1Change);
    connect(ComboBox1, &QComboBox::textActivated, this, &TOptions::ComboBox1Change);

    GroupBox1 = new QGroupBox(QStringLiteral(" Добавить язык "), TabSheet3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = new QPushButton(QStringLiteral("Добавить"), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    // An auto-default button in a dialog takes over Enter when it has the focus; this keeps Enter
    // with BitBtn1.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TOptions::Button1Click);
    auto* add = new QHBoxLayout(GroupBox1);
    add->addWidget(Edit1, 1);
    add->addWidget(Button1);

    auto* page = new QVBoxLayout(TabSheet3);
    page->addWidget(Label1);
    page->addWidget(ComboBox1);
    page->addWidget(GroupBox1);
    page->addStretch();
    return TabSheet3;
}

void TOptions::FormCreate()
{
    // If this fails, the language list stays empty, the controls keep the states they were created
    // with, and no settings are read.
    if (!voxLanguage1.InitLanguage(this))
        return;
    IniFile settings(m_context.files.settingsFileName);
    fillLanguageList(readSupportedLanguages(settings));
    // Filling the list must not choose an entry: the box shows the current language's name.
    const bool builtIn = readCurrentLanguage(settings).empty();
    ComboBox1->setEditText(builtIn ? kBuiltInLanguage : QString::fromStdString(voxLanguage1.LanguageName));
    followQtLanguage(ComboBox1->currentText());
    // Kept as a whole, because Settings() starts from this copy.
    m_readSettings = readOptions(settings);
    applySettings(m_readSettings);
}

namespace {

// Entries that the program offers by itself (the built-in language, the files found) are not stored.
constexpr int kFoundRole = Qt::UserRole;

// Case does not count: "german" is found when the list has "German".
bool listHolds(const QComboBox* box, const QString& name)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// Stored names go in first and unmarked. The built-in language and the files found are added only
// if the list lacks them, with true as item data, which Qt keeps under kFoundRole. With "German"
// stored and files for "german" and "French" found, the list gains only "French" from the files,
// and "German" stays unmarked, so it is stored again.
void TOptions::fillLanguageList(const std::vector<std::string>& stored)
{
    QStringList names;
    for (const std::string& language : stored)
        names << QString::fromStdString(language);
    ComboBox1->addItems(names);
    if (!listHolds(ComboBox1, kBuiltInLanguage))
        ComboBox1->insertItem(0, kBuiltInLanguage, true);
    for (const std::string& language : availableLanguages(m_context.files)) {
        const QString name = QString::fromStdString(language);
        if (!listHolds(ComboBox1, name))
            ComboBox1->addItem(name, true);
    }
}

// Shows the options that have a control here. For the gluing method the wanted button is switched
// on, which switches the other off; unchecking a button of an exclusive pair would not select its
// partner.
void TOptions::applySettings(const OptionSettings& settings)
{
    MoveColRow->setChecked(settings.movableColRow);
    ColRowSizing->setChecked(settings.sizingColRow);
    DrawFocus->setChecked(settings.drawFocus);
    BitSave->setChecked(settings.bitSave);
    (settings.glueMethod == gmDNF ? RadioButton1 : RadioButton2)->setChecked(true);
    ExactMinimum->setChecked(settings.exactMinimum);
}

OptionSettings TOptions::Settings() const
{
    // Settings without a control of this dialog are stored back as they were read.
    OptionSettings settings = m_readSettings;
    settings.movableColRow = MoveColRow->isChecked();
    settings.sizingColRow = ColRowSizing->isChecked();
    settings.drawFocus = DrawFocus->isChecked();
    settings.bitSave = BitSave->isChecked();
    settings.glueMethod = RadioButton1->isChecked() ? gmDNF : gmKNF;
    settings.exactMinimum = ExactMinimum->isChecked();
    return settings;
}

// Writes the option called name from the current Settings(), so a changed value must already be in
// m_readSettings or in its control. A failed write is reported, but the value stays in memory and
// goes out again with the options written on closing.
void TOptions::StoreOption(std::string_view name)
{
    IniFile settings(m_context.files.settingsFileName);
    if (const Status stored = writeOption(settings, name, Settings()); !stored)
        showError(stored.error());
}

void TOptions::SetTermLoops(bool on)
{
    storeFlag(&OptionSettings::termLoops, "TermLoops", on);
}

void TOptions::SetAnalyzeWhileTyping(bool on)
{
    storeFlag(&OptionSettings::analyzeWhileTyping, "AnalyzeWhileTyping", on);
}

void TOptions::SetFormulaNotation(FormulaNotation notation)
{
    // Set before the store, which reads the value back through Settings().
    m_readSettings.formulaNotation = notation;
    StoreOption(kFormulaNotationKey);
}

// The flag must be one without a control in this dialog. Settings() overwrites the others from the
// controls: passing drawFocus with true while its box is unchecked would store false.
void TOptions::SetLookOption(bool OptionSettings::*flag, std::string_view key, bool on)
{
    storeFlag(flag, key, on);
}

void TOptions::SetTheme(ThemeSetting theme)
{
    m_readSettings.theme = theme;
    StoreOption(kThemeKey);
}

void TOptions::storeFlag(bool OptionSettings::*flag, std::string_view key, bool on)
{
    m_readSettings.*flag = on;
    StoreOption(key);
}

// Numbers run from 1 to 8, as in VarNames; 0 or 9 gives null. The loops over the variables use the
// result without a test, so kMaxVariables must not exceed the number of fields.
QLineEdit* TOptions::NameEdit(int i) const
{
    return (i >= 1 && i <= 8) ? m_names[std::size_t(i - 1)] : nullptr;
}

// Element 0 of the names is not used; variable i is at index i.
void TOptions::SetVariableNames(const VarNames& names)
{
    for (int i = 1; i <= MapShape::kMaxVariables; ++i)
        NameEdit(i)->setText(QString::fromStdString(names[std::size_t(i)]));
}

// Returns the texts as they stand in the fields, without changing case or checking them.
VarNames TOptions::VariableNames() const
{
    VarNames names;
    for (int i = 1; i <= MapShape::kMaxVariables; ++i)
        names[std::size_t(i)] = NameEdit(i)->text().toStdString();
    return names;
}

void TOptions::focusNameField(int i)
{
    // The page is brought to the front first, so that the field is visible when it gets the focus;
    // the selected text is then replaced by the first key typed.
    PageControl1->setCurrentWidget(TabSheet2);
    NameEdit(i)->setFocus();
    NameEdit(i)->selectAll();
}

// Replaces the whole list, this dialog included, so it must be among the windows if it is to
// switch too. The pointers are kept without ownership and used at each later change; null entries
// are skipped.
void TOptions::SetLanguageTargets(std::vector<QWidget*> windows)
{
    m_languageTargets = std::move(windows);
}

// Without a message service the error is dropped silently.
void TOptions::showError(const std::string& text)
{
    if (m_context.messages)
        m_context.messages->showMessage(MessageKind::Error, text, MessageButtons::Ok);
}

// All eight names are checked, upper-cased in ASCII but not cut: the map's variable count does not matter here.
void TOptions::BitBtn1Click()
{
    // Works on a copy: "a" and "A" count as the same name, while the fields keep what the user
    // typed.
    VarNames names = VariableNames();
    for (std::string& name : names)
        name = asciiUpper(name);
    NamesValid = true;
    int faulty = 0; // the field of the first fault reported
    for (int i = 1; i <= MapShape::kMaxVariables; ++i) {
        if (names[std::size_t(i)].empty()) {
            showError("Variable can not bee NULL");
            NamesValid = false;
            faulty = faulty ? faulty : i;
        }
    }
    // Empty names were looked for first, so they win the focus: with field 5 empty and fields 1
    // and 2 alike, both faults are reported and field 5 is focused. Without an empty field, the
    // second field of the first pair gets it.
    for (const auto& [i, j] : sameNamedPairs(names, MapShape::kMaxVariables)) {
        showError("Variable: \"" + names[std::size_t(j)] + "\"\r\nis redeclarated.");
        NamesValid = false;
        faulty = faulty ? faulty : j;
    }
    if (faulty)
        focusNameField(faulty);
    // Called even after a fault: closeEvent asks FormCloseQuery, which sees NamesValid false and
    // keeps the dialog open.
    close();
}

// Decides whether the dialog may close and, if so, stores the language list. The names are judged
// by the flag that BitBtn1Click sets; the fields are not read here.
bool TOptions::FormCloseQuery()
{
    if (!NamesValid)
        return false;
    // Marked entries are left out, as they are found anew at the next start; those read from the
    // settings or added with Button1 are kept.
    std::vector<std::string> languages;
    for (int i = 0; i < ComboBox1->count(); ++i) {
        if (!ComboBox1->itemData(i, kFoundRole).toBool())
            languages.push_back(ComboBox1->itemText(i).toStdString());
    }
    IniFile settings(m_context.files.settingsFileName);
    const Status stored = writeSupportedLanguages(settings, languages);
    // A settings file that cannot be written must not keep the user in the dialog: it closes, and the
    // option keys that would follow are not written.
    m_storeFailed = !stored.ok();
    if (m_storeFailed)
        showError(stored.error());
    return true;
}

// Runs only after FormCloseQuery has agreed, and relies on the m_storeFailed it set, so one
// unwritable file is not reported twice.
void TOptions::FormClose()
{
    if (m_storeFailed)
        return;
    IniFile settings(m_context.files.settingsFileName);
    if (const Status stored = writeOptions(settings, Settings()); !stored)
        showError(stored.error());
}

// The order matters: a refusal must come before anything of FormClose is written. The base class
// handler is not called.
void TOptions::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // Every way of closing ends the dialog with the same result.
    QDialog::done(QDialog::Accepted);
}

// Escape calls reject() in a QDialog; the empty body leaves the dialog open instead of closing it
// past the checks in closeEvent.
void TOptions::reject() { }

void TOptions::showEvent(QShowEvent* event)
{
    // Centred at the first show only, so later shows keep the place the user moved it to. With a
    // free area of 1920 by 1040 at the origin and a dialog of 284 by 219, the centres are (959,
    // 519) and (141, 109), and the dialog goes to (818, 410).
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TOptions::ComboBox1Change()
{
    // Applying a language sets texts; a text set that way must not start another switch.
    if (m_switchingLanguage)
        return;
    m_switchingLanguage = true;
    // Copied before the windows switch, so the name does not depend on texts set meanwhile.
    const QString language = ComboBox1->currentText();
    // An empty path stands for the built-in language, which has no file to check below.
    voxLanguage1.LanguageFile = language == kBuiltInLanguage ? std::string() : languageFilePath(m_context, language);
    followQtLanguage(language);
    // A file that exists but cannot be read is said once; every window then reads it as a missing one.
    if (!voxLanguage1.LanguageFile.empty()) {
        if (const Status readable = IniFile(voxLanguage1.LanguageFile).CheckReadable(); !readable)
            showError(readable.error());
    }
    // Turns false at the first window whose SetLanguage fails and stays so: if the second of three
    // fails, the third goes through ApplyLanguage.
    bool storing = true;
    for (QWidget* window : m_languageTargets) {
        if (!window)
            continue;
        // After a failed store the remaining windows still switch, without another attempt to store.
        if (storing)
            storing = voxLanguage1.SetLanguage(window);
        else
            voxLanguage1.ApplyLanguage(window, voxLanguage1.LanguageFile);
    }
    m_switchingLanguage = false;
}

// Lists every entry of the box, both stored and marked ones.
QStringList TOptions::Languages() const
{
    QStringList languages;
    for (int i = 0; i < ComboBox1->count(); ++i)
        languages << ComboBox1->itemText(i);
    return languages;
}

// This is the text of the edit field, which need not be an entry of the list.
QString TOptions::CurrentLanguage() const
{
    return ComboBox1->currentText();
}

// Setting the text from the program emits neither of the connected signals, so the switch is
// started by hand.
void TOptions::SwitchLanguage(const QString& language)
{
    ComboBox1->setEditText(language);
    ComboBox1Change();
}

// Adds a language whose file is already in place. A name that is listed, contains a comma or has
// no file is ignored without a message. The new entry is unmarked, so it is stored when the dialog
// closes.
void TOptions::Button1Click()
{
    const QString name = Edit1->text();
    if (listHolds(ComboBox1, name))
        return;
    // The stored list is split at commas: a name holding one would come back as two languages.
    if (name.contains(QLatin1Char(',')) || !fileExists(languageFilePath(m_context, name)))
        return;
    // Adding to an empty list would select the new entry; the text is put back because adding a
    // language does not switch to it.
    const QString shown = ComboBox1->currentText();
    ComboBox1->addItem(name);
    ComboBox1->setEditText(shown);
    if (m_context.messages) {
        m_context.messages->showMessage(MessageKind::Information,
            "Language: \"" + name.toStdString() + "\" installed successfully.", MessageButtons::Ok);
    }
}

} // namespace tessel::ui
