// TRandomFunctionForm: the dialog of "Случайная функция...": the choices of a random function, and the search for
// one that meets them. After OK the main window writes the function into the map as one undoable change.
#pragma once

#include "ui/RandomSearchDialog.h"

namespace tessel::ui {

class TRandomFunctionForm : public RandomSearchDialog {
    Q_OBJECT
public:
    explicit TRandomFunctionForm(AppContext& context, QWidget* parent = nullptr);

    /// After OK: the function found.
    const RandomFunction& Function() const { return Functions().front(); }

protected:
    std::uint64_t MadeSeed() const override { return Function().seed; }
};

} // namespace tessel::ui
