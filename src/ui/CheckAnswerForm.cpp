/*
 * Builds a fixed-size dialog from code and accepts it once the typed formula can be read in the
 * chosen form. SetVariables has to run before OK, because the reading uses the names it copies
 * into m_names. BitBtn1Click takes the text and form through AnswerText and Method, the same
 * getters that serve the dialog's user afterwards. A failed reading leaves the dialog open for
 * correction, and the text itself is handed on unparsed.
 */
#include "ui/CheckAnswerForm.h"

#include "input/AnswerReader.h"
#include "ui/ExpressionErrorTexts.h"
#include "ui/InputForm.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tessel::ui {

TCheckAnswerForm::TCheckAnswerForm(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
    , m_context(context)
{
    setObjectName(QStringLiteral("CheckAnswerForm"));
    translatableTitle(this, QStringLiteral("Проверка ответа"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    m_errorTexts = std::make_unique<ExpressionErrorTexts>(*this);
    createControls();
    setFixedSize(360, 150);
    // The language pass comes after createControls, when the controls and their object names
    // exist.
    voxLanguage1.InitLanguage(this);
}

// Defined here, where ExpressionErrorTexts is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
TCheckAnswerForm::~TCheckAnswerForm() = default;

void TCheckAnswerForm::createControls()
{
    Label1 = new QLabel(QStringLiteral("Ваш ответ для карты (формула):"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 6, 344, 16);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(8, 26, 344, 24);
    ComboBox1->setStatusTip(
        QStringLiteral("Как в диалоге формулы, или выражением: X1*|X2+X3, X1 & !X2 | X3, A'B + C, (A + B)(C' + D)"));
    ComboBox1->setToolTip(ComboBox1->statusTip());

    GroupBox1 = new QGroupBox(QStringLiteral(" Форма ответа "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 58, 250, 80);
    RadioButton1 = new QRadioButton(QStringLiteral("ДНФ (сумма произведений)"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(8, 22, 236, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("КНФ (произведение сумм)"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(8, 48, 236, 20);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(272, 72, 80, 26);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(272, 106, 80, 26);
    connect(BitBtn1, &QPushButton::clicked, this, &TCheckAnswerForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCheckAnswerForm::reject);
}

void TCheckAnswerForm::SetVariables(const VarNames& names, int variableCount)
{
    // Entry 0 of the names is skipped, so the list shifts down by one: with variableCount 3 it
    // holds names[1] to names[3], and m_names[0] is variable 1. The count must not run past the
    // end of names.
    m_names.assign(names.begin() + 1, names.begin() + 1 + variableCount);
}

QString TCheckAnswerForm::AnswerText() const
{
    return ComboBox1->currentText();
}

void TCheckAnswerForm::SetAnswerText(const QString& text)
{
    ComboBox1->setEditText(text);
}

TGlueMethod TCheckAnswerForm::Method() const
{
    return RadioButton2->isChecked() ? gmKNF : gmDNF;
}

// Checking one button clears the other, since both are auto-exclusive children of GroupBox1.
void TCheckAnswerForm::SetMethod(TGlueMethod method)
{
    (method == gmKNF ? RadioButton2 : RadioButton1)->setChecked(true);
}

void TCheckAnswerForm::BitBtn1Click()
{
    const QString text = AnswerText();
    const FormulaForm form = Method() == gmKNF ? FormulaForm::Knf : FormulaForm::Dnf;
    const AnswerReading reading = readAnswer(text.toStdString(), form, m_names);
    // Returning before accept() keeps the dialog open, and the unreadable text stays out of the
    // history.
    if (reading.error) {
        m_errorTexts->ShowAt(*ComboBox1, text, *reading.error, m_context.messages);
        return;
    }
    addToHistory(ComboBox1, text);
    accept();
}

} // namespace tessel::ui
