/*
 * Sets up the shared search dialog for a single function, then calls Finish once the base is
 * built.
 */
#include "ui/RandomFunctionForm.h"

namespace tessel::ui {

TRandomFunctionForm::TRandomFunctionForm(AppContext& context, QWidget* parent)
    : RandomSearchDialog(
        context, ChoicesOf::RandomFunction, "RandomFunctionForm", QStringLiteral("Случайная функция"), 0, parent)
{
    Finish();
}

} // namespace tessel::ui
