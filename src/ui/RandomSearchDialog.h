// What the random function dialog and the exercise sheet dialog share: the choices of the function (the panel),
// the search that OK starts off the interface thread while the dialog shows how far it has come, Cancel that stops
// it (and closes the dialog when no search runs), the seed of the function made last, and the choices kept in the
// settings file for the next start. OK closes the dialog only once the search has found what was asked; a request
// that cannot be met keeps it open with the message that says why.
#pragma once

#include "engine/exercise/RandomFunction.h"
#include "map/GlueMethod.h"
#include "storage/ExerciseSettings.h"
#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace tessel::ui {

class RandomSearch;
class RandomRequestPanel;

class RandomSearchDialog : public QDialog {
    Q_OBJECT
public:
    /// The method the wishes are judged with: the one the settings choose.
    void SetMethod(TGlueMethod method);
    TGlueMethod Method() const { return m_method; }
    /// The variables of the map, offered the first time, while no choice has been kept.
    void OfferVariables(int variableCount);
    /// After OK: the request as it was searched, its seed the one the search started from, and what it found.
    const RandomRequest& Request() const { return m_request; }
    const std::vector<RandomFunction>& Functions() const { return m_functions; }
    RandomSearch& Search() const { return *m_search; }
    /// The text of the line under the choices that tells how the search goes; empty while none has run.
    QString SearchText() const;
    /// The text of the line that names the seed of the function (or sheet) made last.
    QString LastSeedText() const;

    RandomRequestPanel* Panel = nullptr;
    QPushButton* BitBtn1 = nullptr; // Make
    QPushButton* BitBtn2 = nullptr; // Cancel
    QPushButton* RepeatButton = nullptr; // the last seed into the seed field
    TvoxLanguage voxLanguage1;

public slots:
    void BitBtn1Click();
    /// Stops a search that runs; with none running, closes the dialog.
    void reject() override;

protected:
    RandomSearchDialog(
        AppContext& context, ChoicesOf choices, const char* name, const QString& title, int top, QWidget* parent);
    ~RandomSearchDialog() override;

    /// How many functions OK asks for.
    virtual int Count() const { return 1; }
    /// The seed that the line of the last one names: the function's, or the sheet's first.
    virtual std::uint64_t MadeSeed() const = 0;
    /// Reads the kept choices into the fields; the count of a sheet is the subclass's.
    virtual void TakeChoices(const RandomChoices& choices);
    virtual RandomChoices Choices() const;
    /// The last step of a subclass's constructor, once its controls are there: the kept choices go into them and
    /// the language component records and translates the window.
    void Finish();
    /// The fixed height of the dialog below the panel and the rows above it.
    static constexpr int kBottom = 104;

    AppContext& m_context;

private:
    void searchFinished();
    void showProgress();
    void showLastSeed();
    QAction* holder(const char* name) const;

    ChoicesOf m_choices;
    TGlueMethod m_method = gmDNF;
    bool m_hasChoices = false;
    RandomRequest m_request;
    std::vector<RandomFunction> m_functions;
    QString m_lastSeed;
    RandomSearch* m_search = nullptr;
    QTimer* m_progressTimer = nullptr;
    QLabel* m_methodLine = nullptr;
    QLabel* m_lastSeedLine = nullptr;
    QLabel* m_searchLine = nullptr;
};

} // namespace tessel::ui
