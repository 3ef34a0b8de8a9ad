// TExercisesForm: the dialog of "Сохранить задания...": how many exercises, the choices of their random functions,
// and the search for as many different functions that meet them. After OK the main window asks where to write the
// sheet and its key.
#pragma once

#include "ui/RandomSearchDialog.h"

class QLabel;
class QSpinBox;

namespace tessel::ui {

class TExercisesForm : public RandomSearchDialog {
    Q_OBJECT
public:
    explicit TExercisesForm(AppContext& context, QWidget* parent = nullptr);

    QLabel* CountLabel = nullptr;
    QSpinBox* CountField = nullptr;

protected:
    int Count() const override;
    std::uint64_t MadeSeed() const override { return *Request().seed; }
    void TakeChoices(const RandomChoices& choices) override;
    RandomChoices Choices() const override;
};

} // namespace tessel::ui
