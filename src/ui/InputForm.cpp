/*
 * Collects three set lists in editable boxes and remembers confirmed ones in the drop-down lists.
 * OK runs BitBtn1Click, which closes the dialog and passes each box to addToHistory; Cancel goes
 * straight to QDialog::reject and adds nothing. The order of boxes() ties the value index of
 * ListText to the labels "1", "0" and "*". The formula dialog shares addToHistory.
 */
#include "ui/InputForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tessel::ui {

void addToHistory(QComboBox* box, const QString& text)
{
    if (text.isEmpty())
        return;
    // The list is compared entry by entry without regard to case, so "A+B" is not added when "a+b"
    // is there. New entries go to the end, which keeps the oldest on top.
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return;
    }
    // Adding the first entry would make it current; the typed text stays as it is.
    const QString shown = box->currentText();
    box->addItem(text);
    box->setEditText(shown);
}

TInputForm::TInputForm(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
{
    setObjectName(QStringLiteral("InputForm"));
    setWindowTitle(QStringLiteral("Fill Card from Sets"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createControls();
    setFixedSize(342, 112);
    FormCreate();
}

void TInputForm::createControls()
{
    QFont big = font();
    big.setPixelSize(21);
    auto label = [&](const char* name, const QString& text, const QRect& place, bool large) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        if (large)
            l->setFont(big);
        return l;
    };
    auto combo = [&](const char* name, int y) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setGeometry(32, y, 209, 24);
        return box;
    };
    Label1 = label("Label1", QStringLiteral("1"), { 12, 6, 16, 26 }, true);
    Label2 = label("Label2", QStringLiteral("0"), { 12, 40, 16, 26 }, true);
    Label3 = label("Label3", QStringLiteral("*"), { 12, 74, 16, 26 }, true);
    ComboBox1 = combo("ComboBox1", 8);
    ComboBox2 = combo("ComboBox2", 42);
    ComboBox3 = combo("ComboBox3", 76);
    Label4 = label("Label4", QStringLiteral("Диапазон наборов"), { 250, 0, 90, 30 }, false);
    Label4->setWordWrap(true);
    Label5 = label("Label5", QStringLiteral("[0..7]"), { 250, 28, 90, 18 }, false);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(252, 50, 82, 25);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(252, 80, 82, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &TInputForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TInputForm::FormCreate()
{
    voxLanguage1.InitLanguage(this);
}

void TInputForm::SetRange(int variableCount)
{
    // For 3 variables this is (1 << 3) - 1 = 7, so "[0..7]", the text the label starts with; for 8
    // it is "[0..255]".
    Label5->setText(QStringLiteral("[0..") + QString::number((1 << variableCount) - 1) + QLatin1Char(']'));
}

QString TInputForm::ListText(int i) const
{
    // An index outside 0 to 2 makes at() throw.
    return boxes().at(i)->currentText();
}

void TInputForm::BitBtn1Click()
{
    // accept() only hides the dialog and sets its result, so the boxes can still be read
    // afterwards. As addToHistory puts the typed text back, ListText returns the same lists after
    // OK as before.
    accept();
    for (QComboBox* box : boxes())
        addToHistory(box, box->currentText());
}

} // namespace tessel::ui
