// TTruthTableForm: the truth table dialog. It shows the table TruthTable1,
// whose first function column the main window writes into the map after OK.
#pragma once

#include "input/TruthTable.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

class QPushButton;

namespace tessel::ui {

class TruthTableView;

class TTruthTableForm : public QDialog {
    Q_OBJECT
public:
    explicit TTruthTableForm(AppContext& context, QWidget* parent = nullptr);

    TTruthTable& Table() { return m_table; }
    /// Draws the table again after its names or shape were changed from outside.
    void TableChanged();

    TruthTableView* TruthTable1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TvoxLanguage voxLanguage1;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void FormCreate();

    TTruthTable m_table;
};

} // namespace tessel::ui
