// TInputExpression: the dialog in which the user writes the function as an expression the way textbooks and
// hardware languages do (parentheses, !, ~, ', &, ^, and, or, ...), over the map's variable names. OK reads it and
// refuses to close while it cannot be read: the message names the position and what was expected there, and the
// caret goes to it. Expressions read are kept in the box's history. The main window then writes "1" where the
// expression holds and "0" where it does not.
#pragma once

#include "input/ExpressionError.h"
#include "input/FormulaParser.h"
#include "map/VarNames.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace tessel::ui {

class ExpressionErrorTexts;

class TInputExpression : public QDialog {
    Q_OBJECT
public:
    explicit TInputExpression(AppContext& context, QWidget* parent = nullptr);
    ~TInputExpression() override;

    /// The names of variables 1 to \a variableCount, which the expression may use.
    void SetVariables(const VarNames& names, int variableCount);
    QString ExpressionText() const;
    void SetExpressionText(const QString& text);
    /// The message for an expression that cannot be read, in the interface's language.
    QString ErrorText(const ExpressionError& error) const;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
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
