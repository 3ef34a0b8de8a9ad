// The start of the desktop application: the message port and the shared
// context, and every window created once, in the order the windows expect.
#pragma once

#include "ui/AppContext.h"
#include "ui/QtMessagePort.h"

#include <QStringList>

#include <memory>

namespace tessel::ui {

class TAboutBox;
class TForm1;
class TCheckAnswerForm;
class TExercisesForm;
class THelp;
class TInputExpression;
class TInputForm;
class TInputFormula;
class TOptions;
class TPrimeChartForm;
class TRandomFunctionForm;
class TTruthTableForm;

/// Where the program at \a programPath finds and keeps its files: beside itself when it can write there and is
/// not installed, else in the user's configuration and data folders (made when missing).
FileLocations locateFiles(const QString& programPath);

class Application {
public:
    /// \a programPath is the program file; \a arguments follow the program name (the first names a map file).
    /// \a messages replaces the message boxes (tests); by default they are real ones.
    Application(const QString& programPath, const QStringList& arguments, MessagePort* messages = nullptr);
    ~Application();

    AppContext& Context() { return m_context; }
    TForm1& Form1() { return *m_form1; }
    TInputForm& InputForm() { return *m_inputForm; }
    TOptions& Options() { return *m_options; }
    TAboutBox& AboutBox() { return *m_aboutBox; }
    TInputFormula& InputFormula() { return *m_inputFormula; }
    TTruthTableForm& TruthTableForm() { return *m_truthTableForm; }
    TPrimeChartForm& PrimeChartForm() { return *m_primeChartForm; }
    THelp& Help() { return *m_help; }
    TCheckAnswerForm& CheckAnswerForm() { return *m_checkAnswerForm; }
    TInputExpression& InputExpression() { return *m_inputExpression; }
    TRandomFunctionForm& RandomFunctionForm() { return *m_randomFunctionForm; }
    TExercisesForm& ExercisesForm() { return *m_exercisesForm; }

    /// Shows the main window, at the size of the first start when no placement is stored; then, at the first
    /// start, offers the interface language, and offers an unsaved map left by an earlier run. The caller then
    /// runs the event loop.
    void Show();
    /// No settings file existed when the program started.
    bool FirstStart() const { return m_firstStart; }

private:
    QtMessagePort m_port;
    AppContext m_context;
    bool m_firstStart = false;
    // The main window goes last: the dialogs look at its map while they live.
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TInputForm> m_inputForm;
    std::unique_ptr<TOptions> m_options;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TInputFormula> m_inputFormula;
    std::unique_ptr<TTruthTableForm> m_truthTableForm;
    std::unique_ptr<TPrimeChartForm> m_primeChartForm;
    std::unique_ptr<THelp> m_help;
    std::unique_ptr<TCheckAnswerForm> m_checkAnswerForm;
    std::unique_ptr<TInputExpression> m_inputExpression;
    std::unique_ptr<TRandomFunctionForm> m_randomFunctionForm;
    std::unique_ptr<TExercisesForm> m_exercisesForm;
};

} // namespace tessel::ui
