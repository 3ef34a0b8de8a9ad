// TInputFormula: the formula input dialog. The user composes a DNF or KNF
// from the map's variable names and the operator buttons, with one step of
// undo; OK checks the formula against those names and refuses to close while
// it is invalid. Valid formulas are kept in the box's history. The dialog
// hands back its formula and its form; the main window fills the map.
#pragma once

#include "input/FormulaParser.h"
#include "map/VarNames.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tessel::ui {

class TInputFormula : public QDialog {
    Q_OBJECT
public:
    /// The MIME type under which ListBox1 hands a dragged variable name to ComboBox2.
    static constexpr const char* kVariableMimeType = "application/x-tessel-variable";

    explicit TInputFormula(AppContext& context, QWidget* parent = nullptr);

    /// Lists the names of variables 1 to \a variableCount, replacing the list; OK checks against them.
    void SetVariables(const VarNames& names, int variableCount);
    void ClearVariables();
    QString FormulaText() const;
    /// The form chosen with the radio buttons: DNF or KNF.
    FormulaForm Form() const;
    /// Puts a formula into the box and the expanded view.
    void SetFormulaText(const QString& text);
    /// How many characters the undo button would remove.
    int LastInsertLength() const { return m_lastInsert; }
    bool MayClose() const { return m_mayClose; }

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TvoxLanguage voxLanguage1;

public slots:
    void ListBox1DblClick();
    void Button1Click(); // "+"
    void Button2Click(); // "*"
    void Button4Click(); // "|"
    void Button5Click(); // "<-"
    void Button3Click(); // undo
    void ComboBox2Change();
    void BitBtn1Click(); // OK
    /// Cancel and Esc: the dialog may close again, with the result Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery

private:
    void createControls();
    void FormCreate();
    void append(const QString& text);
    void removeFromEnd(int count);
    bool ComboBox2DragOver(const QMimeData* data) const;
    void ComboBox2DragDrop(const QMimeData* data);

    AppContext& m_context;
    FormulaNames m_names; ///< the names listed, against which OK checks
    int m_lastInsert = 0;
    bool m_mayClose = true;
};

/// Where the character that the formula check counts as \a position (from 1, blanks not counted) stands in
/// the text as typed, blanks included; the end of the text when the position lies past the last character.
int typedIndexOf(const QString& typed, int position);

} // namespace tessel::ui
