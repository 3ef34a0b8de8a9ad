/*
 * Adds a count field to the random-search dialog and carries its value in the shared
 * RandomChoices. The base class handles the other choices; TakeChoices and Choices extend its
 * versions with the count.
 */
#include "ui/ExercisesForm.h"

#include <QLabel>
#include <QSpinBox>

namespace tessel::ui {

namespace {

constexpr int kCountRow = 30;
constexpr int kMaxExercises = 100;

} // namespace

TExercisesForm::TExercisesForm(AppContext& context, QWidget* parent)
    : RandomSearchDialog(
        context, ChoicesOf::ExerciseSheet, "ExercisesForm", QStringLiteral("Лист заданий"), kCountRow, parent)
{
    CountLabel = new QLabel(QStringLiteral("Заданий на листе:"), this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    CountLabel->setGeometry(8, 8, 260, 18);
    CountLabel->setToolTip(QStringLiteral("Столько разных функций получит лист, у каждой свой ответ в конце листа"));
    CountLabel->setStatusTip(CountLabel->toolTip());
    // The count is the user's: no component name, so that a language file never changes it.
    CountField = new QSpinBox(this);
    CountField->setRange(1, kMaxExercises);
    CountField->setValue(10);
    CountField->setGeometry(276, 6, 136, 22);
    CountLabel->setBuddy(CountField);
    // Runs last, when CountField exists: the overrides Count, Choices and TakeChoices dereference
    // it.
    Finish();
}

int TExercisesForm::Count() const
{
    return CountField->value();
}

void TExercisesForm::TakeChoices(const RandomChoices& choices)
{
    RandomSearchDialog::TakeChoices(choices);
    // The spin box clamps to its range: a count of 0 shows as 1, 250 as 100.
    CountField->setValue(choices.count);
}

RandomChoices TExercisesForm::Choices() const
{
    RandomChoices choices = RandomSearchDialog::Choices();
    choices.count = Count();
    return choices;
}

} // namespace tessel::ui
