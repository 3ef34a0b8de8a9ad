// The choices of a random function, shared by the random function dialog and the exercise sheet dialog: the
// variables, the shares of "1" and "*", the terms of the minimum, how many minimum covers, the groups every
// minimum cover must have, a cyclic core, don't cares that matter, the tries of the search and the seed. The
// fields hold the user's values and carry no component names: a language file changes their captions, never them.
#pragma once

#include "engine/exercise/RandomRequest.h"
#include "map/Result.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tessel::ui {

class RandomRequestPanel : public QWidget {
    Q_OBJECT
public:
    /// The panel's height at its fixed width.
    static constexpr int kHeight = 324;
    static constexpr int kWidth = 420;

    explicit RandomRequestPanel(QWidget* parent);

    /// The request the fields ask for, its seed the one of the seed field (none when the field is empty); the
    /// reason, beginning with the caption of the first field refused, when one is.
    Result<RandomRequest> Request() const;
    /// Puts \a request into the fields; its seed goes into the seed field, or the field is emptied.
    void SetRequest(const RandomRequest& request);
    /// The field that the last refusal of Request named, to put the focus there.
    QWidget* RefusedField() const { return m_refused; }
    QLineEdit* SeedField() const { return m_seed; }

    QSpinBox* Variables = nullptr;
    QLineEdit* Ones = nullptr;
    QLineEdit* DontCares = nullptr;
    QLineEdit* Terms = nullptr;
    QRadioButton* AnyCovers = nullptr;
    QRadioButton* OneCover = nullptr;
    QRadioButton* SeveralCovers = nullptr;
    QCheckBox* Wrap = nullptr;
    QCheckBox* Corners = nullptr;
    QCheckBox* Cyclic = nullptr;
    QCheckBox* DontCaresMatter = nullptr;
    QSpinBox* Tries = nullptr;

private:
    QLabel* addRow(const char* name, int top, const QString& caption, const QString& hint, QWidget* field);
    QCheckBox* addWish(const char* name, int top, const QString& caption, const QString& hint);

    QLineEdit* m_seed = nullptr;
    mutable QWidget* m_refused = nullptr;
};

} // namespace tessel::ui
