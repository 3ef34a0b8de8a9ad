/*
 * Lets the user type an expression over the map's variable names and accepts it only once it can
 * be read. SetVariables has to supply the names before the dialog runs. BitBtn1Click reads the
 * text against them, then either shows the error and stays open, or records the text in the
 * history and accepts. The caller takes the text from ExpressionText; the reading itself is not
 * kept.
 */
#include "ui/InputExpression.h"

#include "input/Expression.h"
#include "ui/ExpressionErrorTexts.h"
#include "ui/InputForm.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tessel::ui {

TInputExpression::TInputExpression(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
    , m_context(context)
{
    setObjectName(QStringLiteral("InputExpression"));
    translatableTitle(this, QStringLiteral("Ввод выражения"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    m_errorTexts = std::make_unique<ExpressionErrorTexts>(*this);
    createControls();
    setFixedSize(420, 132);
    // Runs after createControls, so the labels and buttons already exist with their object names.
    voxLanguage1.InitLanguage(this);
}

// Defined here, where ExpressionErrorTexts is complete: the header only declares it, and
// unique_ptr needs the whole type to delete it.
TInputExpression::~TInputExpression() = default;

void TInputExpression::createControls()
{
    Label1 = new QLabel(QStringLiteral("Функция карты в виде выражения:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 6, 404, 16);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Enter alone adds nothing to the list; BitBtn1Click adds expressions that were read.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(8, 26, 404, 24);
    Label2 = new QLabel(
        QStringLiteral("Скобки ( ); НЕ: ! ~ ¬ | ' not; И: * & · and, или буквы рядом (AB); ИЛИ: + | || or; "
                       "^ xor; xnor; константы 0 и 1"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 56, 404, 32);
    Label2->setWordWrap(true);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(246, 96, 80, 26);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(332, 96, 80, 26);
    connect(BitBtn1, &QPushButton::clicked, this, &TInputExpression::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TInputExpression::reject);
}

void TInputExpression::SetVariables(const VarNames& names, int variableCount)
{
    // Entry 0 is skipped because variables count from 1: for 3 variables, entries 1 to 3 are
    // copied.
    m_names.assign(names.begin() + 1, names.begin() + 1 + variableCount);
}

QString TInputExpression::ExpressionText() const
{
    return ComboBox1->currentText();
}

void TInputExpression::SetExpressionText(const QString& text)
{
    ComboBox1->setEditText(text);
}

QString TInputExpression::ErrorText(const ExpressionError& error) const
{
    return m_errorTexts->Text(error);
}

void TInputExpression::BitBtn1Click()
{
    const QString text = ExpressionText();
    const ExpressionReading reading = readExpression(text.toStdString(), m_names);
    if (reading.error) {
        m_errorTexts->ShowAt(*ComboBox1, text, *reading.error, m_context.messages);
        return;
    }
    addToHistory(ComboBox1, text);
    accept();
}

} // namespace tessel::ui
