#include "ui/Application.h"

#include "storage/Settings.h"
#include "ui/AboutBox.h"
#include "ui/CheckAnswerForm.h"
#include "ui/Form1.h"
#include "ui/Help.h"
#include "ui/IndicatorOutlineStyle.h"
#include "ui/InputExpression.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/TruthTableForm.h"
#include "ui/VoxLanguage.h"
#include "ui/WindowPlacementKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <string>
#include <vector>

namespace tessel::ui {

FileLocations locateFiles(const QString& programPath)
{
    ProgramSite site;
    site.programPath = programPath.toStdString();
    const std::string programFolder = ProgramFolder(site.programPath);
    site.folderWritable = isWritableFolder(programFolder);
    site.installed = isInstalledLayout(programFolder);
    const FileLocations portable = chooseFileLocations(site);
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
/// FIFO, a file too large): said once, at start; every window then reads it as a missing file.
void reportUnreadableFiles(const AppContext& context)
{
    std::vector<std::string> files { context.files.settingsFileName };
    const std::string current = readCurrentLanguage(IniFile(context.files.settingsFileName));
    if (!current.empty())
        files.push_back(findLanguageFile(context.files, current));
    for (const std::string& file : files) {
        if (const Status readable = IniFile(file).CheckReadable(); !readable)
            context.messages->showMessage(MessageKind::Error, readable.error(), MessageButtons::Ok);
    }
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

    m_options->SetLanguageTargets({ m_form1.get(), m_inputForm.get(), m_aboutBox.get(), m_help.get(),
        m_inputFormula.get(), m_truthTableForm.get(), m_primeChartForm.get(), m_checkAnswerForm.get(),
        m_inputExpression.get(), m_options.get() });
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
    m_form1->SetWindows(windows);
}

Application::~Application()
{
    // Dialogs first, the main window with the map last.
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
