// TInputForm: the set input dialog. It collects three set lists, for the
// values "1", "0" and "*", and keeps a history of the lists confirmed in each
// box. It never touches the map; the main window applies the lists.
#pragma once

#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tessel::ui {

class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(AppContext& context, QWidget* parent = nullptr);

    /// Shows the range of set numbers of a map of \a variableCount variables: "[0..2^n - 1]".
    void SetRange(int variableCount);
    /// The list typed for value i: 0 for "1", 1 for "0", 2 for "*".
    QString ListText(int i) const;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    TvoxLanguage voxLanguage1;

public slots:
    /// OK: closes with OK and adds each new non-empty list to its box's history.
    void BitBtn1Click();

private:
    void createControls();
    void FormCreate();
    std::array<QComboBox*, 3> boxes() const { return { ComboBox1, ComboBox2, ComboBox3 }; }
};

/// Adds \a text at the end of the drop-down list of \a box unless it is empty or listed already (any letter case).
void addToHistory(QComboBox* box, const QString& text);

} // namespace tessel::ui
