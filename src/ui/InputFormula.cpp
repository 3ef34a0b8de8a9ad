/*
 * Lets the user build a formula by typing, by buttons, or by double-clicking or dragging variable
 * names, and checks it before closing with OK. Insertions from buttons and names go through
 * append, which also remembers their length so that Button3 can take the last one back. The combo
 * box holds the formula, and Memo1 mirrors it for reading long text. SetVariables must run before
 * the check, since BitBtn1Click tests the text against those names. A failed check clears
 * m_mayClose, which closeEvent consults.
 */
#include "ui/InputFormula.h"

#include "ui/InputForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace tessel::ui {

namespace {

/// The variables list: its items travel by drag under their own MIME type, so the formula box
/// can tell a name from this list from any other dragged text.
class VariableList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return { QString::fromLatin1(TInputFormula::kVariableMimeType) }; }
    // Carries the first dragged item's name as UTF-8, the encoding ComboBox2DragDrop decodes. No
    // plain text format is offered. The drag that receives the object owns it.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        auto* data = new QMimeData;
        if (!items.isEmpty())
            data->setData(QString::fromLatin1(TInputFormula::kVariableMimeType), items.first()->text().toUtf8());
        return data;
    }
};

QPushButton* makeButton(
    QWidget* parent, const char* name, const QString& caption, const QString& hint, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setStatusTip(hint);
    button->setToolTip(hint);
    // Buttons in a dialog are auto-default unless told otherwise; one with the focus would then
    // take Enter away from the OK button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Turns an error position, counted from 1 without spaces, into an index in the text as typed. For
// "A + |" and position 3, the loop counts A, + and |, and returns index 4. A position beyond the
// last counted character gives the end of the text.
int typedIndexOf(const QString& typed, int position)
{
    int counted = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // A character outside the basic plane takes two QChars; skipping the low half counts it
        // once and makes the index point at its first half.
        if (typed[i] == QLatin1Char(' ') || typed[i].isLowSurrogate())
            continue;
        if (++counted == position)
            return static_cast<int>(i);
    }
    return static_cast<int>(typed.size());
}

TInputFormula::TInputFormula(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
    , m_context(context)
{
    setObjectName(QStringLiteral("InputFormula"));
    setWindowTitle(QStringLiteral("Fill Card from Formula"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    createControls();
    setFixedSize(305, 225);
    FormCreate();
}

void TInputFormula::createControls()
{
    Label1 = new QLabel(QStringLiteral("Доступные переменные функции"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 2, 290, 16);

    ListBox1 = new VariableList(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 20, 193, 57);
    // Four columns: names run top to bottom, then into the next column.
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    // Four cells of 46 pixels take 184 of the box's 193, and three rows of 17 take 51 of its 57.
    ListBox1->setGridSize(QSize(46, 17));
    ListBox1->setDragEnabled(true);
    ListBox1->setDragDropMode(QAbstractItemView::DragOnly);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TInputFormula::ListBox1DblClick);

    QFont large = font();
    large.setPointSize(large.pointSize() + 4);
    large.setBold(true);
    Button1 = makeButton(this, "Button1", QStringLiteral("+"), QStringLiteral("Дезьюнкция"), { 210, 20, 25, 25 });
    Button2 = makeButton(this, "Button2", QStringLiteral("*"), QStringLiteral("Коньюнкция"), { 240, 20, 25, 25 });
    Button4 = makeButton(this, "Button4", QStringLiteral("|"), QStringLiteral("Инверсия"), { 270, 20, 25, 25 });
    Button1->setFont(large);
    Button2->setFont(large);
    Button5 = makeButton(this, "Button5", QStringLiteral("<-"), QStringLiteral("BackSpace"), { 210, 52, 25, 25 });
    QFont bold = font();
    bold.setBold(true);
    Button5->setFont(bold);
    Button3 = makeButton(
        this, "Button3", QStringLiteral("Назад"), QStringLiteral("Отмена последнего действия"), { 240, 52, 55, 25 });
    connect(Button1, &QPushButton::clicked, this, &TInputFormula::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TInputFormula::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TInputFormula::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TInputFormula::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &TInputFormula::Button3Click);

    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setGeometry(8, 84, 193, 24);
    ComboBox2->setAcceptDrops(true);
    // The line edit covers most of the combo box and receives drag events itself, so both need the
    // filter.
    ComboBox2->installEventFilter(this);
    ComboBox2->lineEdit()->setAcceptDrops(true);
    ComboBox2->lineEdit()->installEventFilter(this);
    connect(ComboBox2, &QComboBox::editTextChanged, this, &TInputFormula::ComboBox2Change);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
    Memo1->setGeometry(8, 114, 193, 73);
    Memo1->setStatusTip(QStringLiteral("Расширенный просмотр"));
    Memo1->setToolTip(QStringLiteral("Расширенный просмотр"));

    GroupBox1 = new QGroupBox(QStringLiteral(" Тип формулы "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(210, 84, 87, 70);
    GroupBox1->setStatusTip(QStringLiteral("Тип вводимой формулы"));
    GroupBox1->setToolTip(QStringLiteral("Тип вводимой формулы"));
    RadioButton1 = new QRadioButton(QStringLiteral("ДНФ"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(10, 20, 70, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("КНФ"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(10, 42, 70, 20);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(120, 194, 85, 25);
    BitBtn2->setAutoDefault(false);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(212, 194, 85, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TInputFormula::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TInputFormula::reject);
}

// Needs the controls, so it runs after createControls. The undo button starts disabled because
// nothing has been inserted yet.
void TInputFormula::FormCreate()
{
    if (!voxLanguage1.InitLanguage(this))
        return;
    m_mayClose = true;
    Memo1->clear();
    m_lastInsert = 0;
    Button3->setEnabled(false);
}

// Fills the list and m_names from the same entries, so the names offered are the names the check
// accepts. Entry 0 is skipped: with 4 variables, entries 1 to 4 are taken, and the old list is
// dropped first.
void TInputFormula::SetVariables(const VarNames& names, int variableCount)
{
    m_names.assign(names.begin() + 1, names.begin() + 1 + variableCount);
    ListBox1->clear();
    for (const std::string& name : m_names)
        ListBox1->addItem(QString::fromStdString(name));
}

void TInputFormula::ClearVariables()
{
    m_names.clear();
    ListBox1->clear();
}

QString TInputFormula::FormulaText() const
{
    return ComboBox2->currentText();
}

// The form is only what the radio buttons say; it is not derived from the formula's text.
FormulaForm TInputFormula::Form() const
{
    return RadioButton2->isChecked() ? FormulaForm::Knf : FormulaForm::Dnf;
}

void TInputFormula::SetFormulaText(const QString& text)
{
    ComboBox2->setEditText(text);
    // The edit text signals only a real change, which updates the memo through ComboBox2Change.
    // Setting it here as well covers a text equal to the one already in the box.
    Memo1->setPlainText(text);
}

// Adds at the end of the text, wherever the caret stands. The undo covers one step: the next
// insertion overwrites the length kept here.
void TInputFormula::append(const QString& text)
{
    SetFormulaText(ComboBox2->currentText() + text);
    m_lastInsert = static_cast<int>(text.size());
    Button3->setEnabled(true);
}

// Cuts count characters off the end: "x1+x2" with 2 becomes "x1+". A count of zero changes
// nothing.
void TInputFormula::removeFromEnd(int count)
{
    const QString text = ComboBox2->currentText();
    // A text shorter than the step to undo (shortened by typing) keeps all it has.
    if (count > 0 && count <= text.size())
        SetFormulaText(text.left(text.size() - count));
}

void TInputFormula::ListBox1DblClick()
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (!selected.isEmpty())
        append(selected.first()->text());
}

void TInputFormula::Button1Click()
{
    append(QStringLiteral("+"));
}

void TInputFormula::Button2Click()
{
    append(QStringLiteral("*"));
}

void TInputFormula::Button4Click()
{
    append(QStringLiteral("|"));
}

void TInputFormula::Button5Click()
{
    removeFromEnd(1);
    // The length kept no longer matches the end of the text, so the undo step is dropped along
    // with the character.
    m_lastInsert = 0;
    Button3->setEnabled(false);
}

void TInputFormula::Button3Click()
{
    // Must run before the length is reset, as it is the number of characters to cut.
    removeFromEnd(m_lastInsert);
    m_lastInsert = 0;
    Button3->setEnabled(false);
}

void TInputFormula::ComboBox2Change()
{
    Memo1->setPlainText(ComboBox2->currentText());
}

void TInputFormula::BitBtn1Click()
{
    const QString text = ComboBox2->currentText();
    // Zero means the formula can be read; any other value is the place of the error, which
    // typedIndexOf converts for the caret.
    if (const int position = formulaErrorPosition(text.toStdString(), m_names); position != 0) {
        if (m_context.messages)
            m_context.messages->showMessage(MessageKind::Error, formulaErrorText(position), MessageButtons::Ok);
        // From here closeEvent refuses to close the window until Cancel or a formula that passes
        // the check sets the flag again.
        m_mayClose = false;
        ComboBox2->setFocus();
        ComboBox2->lineEdit()->setCursorPosition(typedIndexOf(text, position));
        return;
    }
    // Reached only after the check, so the history holds no formula that failed it.
    addToHistory(ComboBox2, text);
    m_mayClose = true;
    accept();
}

void TInputFormula::reject()
{
    // Cancelling is allowed even after a failed check, so the flag is set before the dialog
    // closes.
    m_mayClose = true;
    QDialog::reject();
}

void TInputFormula::closeEvent(QCloseEvent* event)
{
    if (!m_mayClose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Accepts by format alone: text dragged from elsewhere lacks the list's own type and is turned
// away.
bool TInputFormula::ComboBox2DragOver(const QMimeData* data) const
{
    return data && data->hasFormat(QString::fromLatin1(kVariableMimeType));
}

// A dropped name goes through append like a double-clicked one: it lands at the end of the
// formula, not under the mouse, and can be undone.
void TInputFormula::ComboBox2DragDrop(const QMimeData* data)
{
    append(QString::fromUtf8(data->data(QString::fromLatin1(kVariableMimeType))));
}

// Handles drags over the combo box and its line edit in place of their own handling, which would
// insert dropped text at the drop point. Other events pass on to QDialog.
bool TInputFormula::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ComboBox2 && watched != ComboBox2->lineEdit())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (ComboBox2DragOver(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Returning true without accepting still stops the line edit from taking the foreign text
        // itself.
        if (!ComboBox2DragOver(drop->mimeData()))
            return true;
        ComboBox2DragDrop(drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

} // namespace tessel::ui
