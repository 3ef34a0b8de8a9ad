/*
 * Lays out a fixed-size dialog around a table it owns, with the view on top and the two buttons
 * below, which end it through accept() or reject().
 */
#include "ui/TruthTableForm.h"

#include "ui/TruthTableView.h"

#include <QPushButton>
#include <QStyle>

namespace tessel::ui {

TTruthTableForm::TTruthTableForm(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
{
    // The object names serve as the window and component parts of the translation keys, so they
    // must be set before FormCreate() runs.
    setObjectName(QStringLiteral("TruthTableForm"));
    setWindowTitle(QStringLiteral("Truth Table"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    m_table.Messages = context.messages;

    TruthTable1 = new TruthTableView(m_table, this);
    TruthTable1->setObjectName(QStringLiteral("TruthTable1"));
    TruthTable1->setGeometry(2, 2, 217, 365);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(8, 376, 90, 25);
    BitBtn2->setFocusPolicy(Qt::ClickFocus);
    // Keeps this button from becoming the default when it is clicked into focus, so Enter stays
    // with BitBtn1.
    BitBtn2->setAutoDefault(false);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(124, 376, 90, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TTruthTableForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTruthTableForm::BitBtn2Click);

    setFixedSize(222, 407);
    // Comes last because InitLanguage() walks the components that exist by then.
    FormCreate();
}

void TTruthTableForm::FormCreate()
{
    voxLanguage1.InitLanguage(this);
}

void TTruthTableForm::TableChanged()
{
    // The layout must match the new shape before a cell is chosen. Columns count from 0, so with 3
    // variables the cell is (3, 1), the first function column in the first data row.
    TruthTable1->mapRepaint();
    TruthTable1->SetCurrentCell(m_table.VariableCount(), 1);
}

void TTruthTableForm::BitBtn1Click()
{
    accept();
}

void TTruthTableForm::BitBtn2Click()
{
    reject();
}

} // namespace tessel::ui
