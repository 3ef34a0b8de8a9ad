#include "ui/Application.h"

#include "storage/Settings.h"
#include "ui/AboutBox.h"
#include "ui/CheckAnswerForm.h"
#include "ui/ExercisesForm.h"
#include "ui/Form1.h"
#include "ui/Help.h"
#include "ui/IndicatorOutlineStyle.h"
#include "ui/InputExpression.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/RandomFunctionForm.h"
#include "ui/TruthTableForm.h"
#include "ui/VoxLanguage.h"
#include "ui/WindowPlacementKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <string>

namespace tessel::ui {

FileLocations locateFiles(const QString& programPath)
{
    ProgramSite site;
    site.programPath = programPath.toStdString();
    const std::string programFolder = ProgramFolder(site.programPath);
    site.folderWritable = isWritableFolder(programFolder);
    site.installed = isInstalledLayout(programFolder);
    // A first try with the configuration and data folders still unset, from the facts about the
    // program's folder alone.
    const FileLocations portable = chooseFileLocations(site);
    // A userFolder equal to the program's folder means no user folder is needed, so none is
    // created on disk.
    if (portable.userFolder == programFolder)
        return portable;
    // Only a copy that cannot keep its files beside itself asks for the user's folders, and makes them.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(config);
    QDir().mkpath(data + QLatin1Char('/') + QLatin1String(kLanguagesFolder.data(), kLanguagesFolder.size()));
    site.configFolder = config.toStdString();
    site.dataFolder = data.toStdString();
    return chooseFileLocations(site);
}

namespace {

/// The settings file and the language file it chooses, when either exists but cannot be read (a folder, a
/// FIFO, a file too large), and a language setting that names no possible file: said once, at start; every
/// window then reads such a file as a missing one, and such a setting as no language chosen.
void reportUnreadableFiles(const AppContext& context)
{
    const IniFile settings(context.files.settingsFileName);
    const auto report = [&](const Status& status) {
        if (!status)
            context.messages->showMessage(MessageKind::Error, status.error(), MessageButtons::Ok);
    };
    report(settings.CheckReadable());
    report(checkCurrentLanguage(settings));
    const std::string current = readCurrentLanguage(settings);
    if (!current.empty())
        report(IniFile(findLanguageFile(context.files, current)).CheckReadable());
}

} // namespace

Application::Application(const QString& programPath, const QStringList& arguments, MessagePort* messages)
{
    // Before any window: the windows are polished once, by the style they keep.
    outlineIndicators();
    m_context.messages = messages ? messages : &m_port;
    m_context.files = locateFiles(programPath);
    m_firstStart = !QFileInfo::exists(QString::fromStdString(m_context.files.settingsFileName));
    reportUnreadableFiles(m_context);

    m_form1 = std::make_unique<TForm1>(m_context, arguments);
    m_inputForm = std::make_unique<TInputForm>(m_context);
    m_options = std::make_unique<TOptions>(m_context);
    m_form1->SetSaveCounter(1);
    m_aboutBox = std::make_unique<TAboutBox>(m_context);
    m_inputFormula = std::make_unique<TInputFormula>(m_context);
    m_truthTableForm = std::make_unique<TTruthTableForm>(m_context);
    m_primeChartForm = std::make_unique<TPrimeChartForm>(m_context);
    m_help = std::make_unique<THelp>(m_context);
    m_checkAnswerForm = std::make_unique<TCheckAnswerForm>(m_context);
    m_inputExpression = std::make_unique<TInputExpression>(m_context);
    m_randomFunctionForm = std::make_unique<TRandomFunctionForm>(m_context);
    m_exercisesForm = std::make_unique<TExercisesForm>(m_context);

    m_options->SetLanguageTargets({ m_form1.get(), m_inputForm.get(), m_aboutBox.get(), m_help.get(),
        m_inputFormula.get(), m_truthTableForm.get(), m_primeChartForm.get(), m_checkAnswerForm.get(),
        m_inputExpression.get(), m_randomFunctionForm.get(), m_exercisesForm.get(), m_options.get() });
    TForm1::Windows windows;
    windows.InputForm = m_inputForm.get();
    windows.Options = m_options.get();
    windows.AboutBox = m_aboutBox.get();
    windows.InputFormula = m_inputFormula.get();
    windows.TruthTableForm = m_truthTableForm.get();
    windows.PrimeChartForm = m_primeChartForm.get();
    windows.Help = m_help.get();
    windows.CheckAnswerForm = m_checkAnswerForm.get();
    windows.InputExpression = m_inputExpression.get();
    windows.RandomFunctionForm = m_randomFunctionForm.get();
    windows.ExercisesForm = m_exercisesForm.get();
    m_form1->SetWindows(windows);
}

Application::~Application()
{
    // Dialogs first, the main window with the map last.
    m_exercisesForm.reset();
    m_randomFunctionForm.reset();
    m_inputExpression.reset();
    m_checkAnswerForm.reset();
    m_help.reset();
    m_primeChartForm.reset();
    m_truthTableForm.reset();
    m_inputFormula.reset();
    m_aboutBox.reset();
    m_options.reset();
    m_inputForm.reset();
    m_form1.reset();
}

void Application::Show()
{
    bool maximized = false;
    if (!restoreWindowPlacement(*m_form1, m_context, maximized)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // The frame's own edges and title bar come off the screen's room too.
            const QSize frameEdges = m_form1->frameGeometry().size() - m_form1->geometry().size();
            m_form1->resize(m_form1->FirstStartSize(available.size() - frameEdges));
            QRect frame = m_form1->frameGeometry();
            frame.moveCenter(available.center());
            m_form1->move(frame.topLeft());
        }
    }
    if (maximized)
        m_form1->showMaximized();
    else
        m_form1->show();
    if (m_firstStart)
        m_form1->OfferLanguage();
    m_form1->OfferRecovery();
}

} // namespace tessel::ui
