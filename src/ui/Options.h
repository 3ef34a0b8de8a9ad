// TOptions: the options dialog. Its controls are the program's live settings
// (map grid options, variable names, gluing method, interface language); it
// loads them from the settings file when created and stores them on closing.
#pragma once

#include "map/VarNames.h"
#include "storage/Settings.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tessel::ui {

class TOptions : public QDialog {
    Q_OBJECT

public:
    explicit TOptions(AppContext& context, QWidget* parent = nullptr);

    /// The windows that a language switch reaches, in the order main window, set input dialog, about window,
    /// help window, formula dialog, truth table dialog, options dialog. Until set, only this dialog.
    void SetLanguageTargets(std::vector<QWidget*> windows);

    /// The name field of variable \a i (1 to 8): Edit2 for X1 ... Edit9 for X8.
    QLineEdit* NameEdit(int i) const;
    /// Puts name i (1 to 8) into the field of variable i.
    void SetVariableNames(const VarNames& names);
    /// The eight name fields as typed, neither upper-cased nor cut: entry i is the field of variable i.
    VarNames VariableNames() const;
    /// The settings that the check boxes and the gluing buttons hold now.
    OptionSettings Settings() const;
    /// Stores the option key \a name (spelt as the settings table spells it) with its value in Settings() at
    /// once, for a setting changed outside the dialog; a failed write shows its error, which names the file.
    void StoreOption(std::string_view name);
    /// Whether the map draws a loop around every result term: a setting without a control here, changed in
    /// the main window's menus and stored at once.
    void SetTermLoops(bool on);
    /// Whether every change of the map starts the analysis in the background: a setting of the main window's
    /// menu, stored at once.
    void SetAnalyzeWhileTyping(bool on);
    /// The notation of the whole result formula: a setting of the main window's menu, stored at once.
    void SetFormulaNotation(FormulaNotation notation);
    /// A two-valued setting of the look (\a flag, stored as \a key) from the main window's menu, stored at once.
    void SetLookOption(bool OptionSettings::*flag, std::string_view key, bool on);
    /// The theme of the windows and the map: a setting of the main window's menu, stored at once.
    void SetTheme(ThemeSetting theme);
    /// The languages the language box offers, the built-in one among them, in its order.
    QStringList Languages() const;
    /// The language the windows show now, as the language box names it.
    QString CurrentLanguage() const;
    /// Switches every window to \a language and stores the choice, as choosing it in the language box does.
    void SwitchLanguage(const QString& language);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBox = nullptr;
    QCheckBox* MoveColRow = nullptr;
    QCheckBox* ColRowSizing = nullptr;
    QCheckBox* DrawFocus = nullptr;
    QCheckBox* BitSave = nullptr;
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* ExactMinimum = nullptr;
    QWidget* TabSheet3 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TvoxLanguage voxLanguage1;

    /// Outcome of the last validation of the names by OK; closing is refused while it is false.
    bool NamesValid = false;

public slots:
    /// OK: validates the eight names (a message for each fault), then asks to close.
    void BitBtn1Click();
    /// The text of the language box changed: switches every target window to that language.
    void ComboBox1Change();
    /// Offers the language named in Edit1 when its file lies in the Languages folder.
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Esc and other cancels do nothing: the dialog closes only through its closing rules.
    void reject() override;

private:
    void createControls();
    QWidget* createMapPage();
    QWidget* createFunctionPage();
    QWidget* createLanguagePage();
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void showError(const std::string& text);
    /// Shows the name field of variable \a i with its text selected, for the user to correct.
    void focusNameField(int i);
    void applySettings(const OptionSettings& settings);
    /// Sets a setting that has no control here and stores its key at once.
    void storeFlag(bool OptionSettings::*flag, std::string_view key, bool on);
    /// The stored languages as they stand, the built-in language first unless stored, then every language
    /// file found that is not listed yet.
    void fillLanguageList(const std::vector<std::string>& stored);

    AppContext& m_context;
    std::array<QLineEdit*, 8> m_names {};
    OptionSettings m_readSettings;
    std::vector<QWidget*> m_languageTargets;
    bool m_switchingLanguage = false;
    bool m_storeFailed = false;
    bool m_centred = false;
};

} // namespace tessel::ui
