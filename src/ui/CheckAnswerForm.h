// TCheckAnswerForm: the dialog in which the user gives an answer to check for the map: a formula in the formula
// syntax or an expression in the usual notations, with the map's names, and whether it is a sum of products or a
// product of sums. OK reads the answer and refuses to close while it cannot be read, with the caret at the error;
// checked answers are kept in the box's history.
#pragma once

#include "input/FormulaParser.h"
#include "map/GlueMethod.h"
#include "map/VarNames.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessel::ui {

class ExpressionErrorTexts;

class TCheckAnswerForm : public QDialog {
    Q_OBJECT
public:
    explicit TCheckAnswerForm(AppContext& context, QWidget* parent = nullptr);
    ~TCheckAnswerForm() override;

    /// The names of variables 1 to \a variableCount, against which OK checks.
    void SetVariables(const VarNames& names, int variableCount);
    QString AnswerText() const;
    void SetAnswerText(const QString& text);
    /// The form chosen: gmDNF for a sum of products, gmKNF for a product of sums.
    TGlueMethod Method() const;
    void SetMethod(TGlueMethod method);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    TvoxLanguage voxLanguage1;

public slots:
    void BitBtn1Click(); // OK

private:
    void createControls();

    AppContext& m_context;
    FormulaNames m_names;
    std::unique_ptr<ExpressionErrorTexts> m_errorTexts;
};

} // namespace tessel::ui
