/*
 * Builds the main window and connects its controls to the map model m_grid, which does the
 * loading, saving, filling and variable counting. Toolbar buttons, menu items and popup items
 * share slots; a slot that needs a dialog runs it through RunModal and passes the outcome to
 * m_grid. The variable count lives in the field, the spinner and the map, and the handlers keep
 * the three equal. Results and progress come back through adapters the window owns, so these are
 * attached while building and detached in the destructor.
 */
#include "ui/Form1.h"

#include "grid/TruthTableFill.h"
#include "storage/Settings.h"
#include "ui/AnalysisRunner.h"
#include "ui/ColorValue.h"
#include "ui/CoverHints.h"
#include "ui/FileDialog.h"
#include "ui/FormulaLine.h"
#include "ui/HintPanel.h"
#include "ui/InputExpression.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/LanguageMenu.h"
#include "ui/MainWindowRules.h"
#include "ui/MapDocument.h"
#include "ui/MapLook.h"
#include "ui/MapPictures.h"
#include "ui/MenuCommand.h"
#include "ui/Options.h"
#include "ui/QuickToggles.h"
#include "ui/RecentFiles.h"
#include "ui/RecoveryCopy.h"
#include "ui/ResultLines.h"
#include "ui/SummaryTexts.h"
#include "ui/TeachPanel.h"
#include "ui/TesselGridView.h"
#include "ui/ToolIcons.h"
#include "ui/TruthTableForm.h"
#include "ui/UpDown.h"
#include "ui/WidgetPorts.h"
#include "ui/WindowPlacementKeeper.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace tessel::ui {

namespace {

// Design sizes of the client area; controls anchored right or bottom keep their distance to that edge.
constexpr int kDesignWidth = 592;
constexpr int kDesignHeight = 242;
constexpr int kListLineHeight = 15;
constexpr int kNoticeGap = 3; // between the result list and the notice under it
constexpr int kFormulaLines = 3; // the whole formula under the list shows at most this many lines

/// Gives every line of the result list the same height; with large text, at least the height of its font.
class FixedLineDelegate : public QStyledItemDelegate {
public:
    FixedLineDelegate(QObject* parent, std::function<bool()> largeText)
        : QStyledItemDelegate(parent)
        , m_largeText(std::move(largeText))
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // With large text, a font 18 pixels high gives 20, while one of 12 gives 14 and is raised
        // to 15. Without large text the height is 15 whatever the font.
        const int height = m_largeText() ? std::max(kListLineHeight, option.fontMetrics.height() + 2) : kListLineHeight;
        return { QStyledItemDelegate::sizeHint(option, index).width(), height };
    }

private:
    std::function<bool()> m_largeText;
};

// A pixel size does not follow the screen's dots per inch, so captions keep fitting buttons whose
// places are given in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setHint(QWidget* widget, const QString& hint)
{
    // The status tip reaches the hint panel through TForm1::event; the tool tip pops up at the
    // widget.
    widget->setStatusTip(hint);
    widget->setToolTip(hint);
}

} // namespace

TForm1::TForm1(AppContext& context, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent)
    , voxLanguage1(context)
    , m_context(context)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(icons::application());
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Commands run their dialogs through this function object instead of calling exec themselves,
    // so another function put here answers in the user's place.
    RunModal = [](QDialog& dialog) { return dialog.exec(); };
    m_grid.Messages = context.messages;
    m_grid.CheckMinimality = true;

    setCentralWidget(new QWidget(this));
    // The steps build on each other: the popup menus need the view and the list; createMenus
    // connects to m_pictures and fills from m_toggles, so both must exist by then; the language
    // menu is added to the settings menu that createMenus made.
    createMapAndList();
    createToolbar();
    createSpinner();
    createMenus();
    createPopupMenus();
    createStatusBar();
    createDialogs();
    createAnalysis();
    createDocument();
    createLanguageMenu();
    createTeaching();
    createNotation();
    createLook();
    createExercises();

    // Sized after the controls exist, since a resize leads to layoutClient, which dereferences the
    // view, panel, field, label and list.
    setMinimumSize(600, 305);
    resize(600, 305);
    // Comes last because it may load a map named in the arguments, and OpenMap uses the document,
    // the recent files and the spinner.
    FormCreate(arguments);
}

TForm1::~TForm1()
{
    // A running analysis is given up while the view, the list and the progress bar still exist,
    // before any of them is taken down.
    m_analysis->Abandon();
    // The study panel draws on the map view and waits for its searches: it goes first.
    delete m_teach;
    m_teach = nullptr;
    // The map view goes while the map it shows is still there: closing the window moves the focus, and an
    // open cell editor would then write its text into a map already gone.
    delete m_view;
    m_view = nullptr;
    // The list empties itself as it goes, after this window's members are gone: nothing may answer that.
    disconnect(m_list->model(), nullptr, this, nullptr);
    disconnect(m_list->model(), nullptr, m_resultLines, nullptr);
    disconnect(m_list->model(), nullptr, m_formulaLine, nullptr);
    // m_results and m_progress belong to this window and wrap its child widgets; m_grid holds
    // plain pointers to them and has to let go before they are destroyed.
    m_grid.ListBox = nullptr;
    m_grid.Progress = nullptr;
}

void TForm1::createMapAndList()
{
    QWidget* client = centralWidget();
    m_view = new TesselGridView(m_grid, client);
    m_view->setObjectName(QStringLiteral("TesselGrid1"));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->SetCellGrowth(true);
    connect(m_view, &TesselGridView::KeyDown, this, &TForm1::TesselGrid1KeyDown);

    m_list = new QListWidget(client);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setFont(pixelFont(QStringLiteral("Times New Roman"), 13, true));
    // m_look is tested first because the list may ask for sizes before createLook has run.
    m_list->setItemDelegate(new FixedLineDelegate(m_list, [this] { return m_look && m_look->LargeText(); }));
    // The view may measure one line and use that height for the others, which holds because the
    // delegate gives lines one height.
    m_list->setUniformItemSizes(true);
    m_list->setStatusTip(QStringLiteral("Результаты анализа"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keys arrive at the list and mouse events at its viewport, so eventFilter has to watch both.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::currentRowChanged, this, &TForm1::ListBox1Click);

    createCover();
    m_results = std::make_unique<ListBoxResultList>(m_list);
    m_grid.ListBox = m_results.get();
}

QToolButton* TForm1::addToolButton(const char* name, const QRect& place, const QString& hint, void (TForm1::*slot)())
{
    // m_panel must exist already. The object name is the key by which paintToolFaces finds the
    // button again.
    auto* button = new QToolButton(m_panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    setHint(button, hint);
    connect(button, &QToolButton::clicked, this, slot);
    return button;
}

void TForm1::createToolbar()
{
    m_panel = new QFrame(centralWidget());
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setStatusTip(QStringLiteral("Панель инструментов"));
    m_panel->setToolTip(QStringLiteral("Панель инструментов"));

    addToolButton("SpeedButton1", { 8, 8, 37, 33 }, QStringLiteral("Открыть карту"), &TForm1::BitBtn1Click);
    addToolButton("SpeedButton2", { 52, 8, 33, 33 }, QStringLiteral("Сохранить карту  как..."), &TForm1::BitBtn2Click);
    addToolButton("SpeedButton3", { 92, 8, 33, 33 }, QStringLiteral("Заполнение карты из формулы"), &TForm1::N9Click);
    addToolButton(
        "SpeedButton4", { 132, 8, 33, 33 }, QStringLiteral("Заполнение карты наборами"), &TForm1::SpeedButton7Click);
    addToolButton(
        "SpeedButton11", { 172, 8, 33, 33 }, QStringLiteral("Таблица истинности..."), &TForm1::SpeedButton10Click);

    const QString comic = QStringLiteral("Comic Sans MS");
    struct Face {
        const char* name;
        QRect place;
        const char* caption;
        int pixels;
        QString hint;
        void (TForm1::*slot)();
    };
    // These buttons carry a text as their face; the others get icons from paintToolFaces.
    const Face faces[] = {
        { "SpeedButton5", { 212, 8, 17, 17 }, "1", 19, QStringLiteral("Заполнить еденицами"),
            &TForm1::SpeedButton2Click },
        { "SpeedButton6", { 212, 24, 17, 17 }, "0", 19, QStringLiteral("Заполнить нулями"),
            &TForm1::SpeedButton1Click },
        { "SpeedButton7", { 228, 8, 17, 17 }, "*", 11, QStringLiteral("Заполнить звездочками"),
            &TForm1::SpeedButton3Click },
        { "SpeedButton9", { 252, 8, 33, 33 }, "Go", 19, QStringLiteral("Анализ"), &TForm1::BitBtn3Click },
    };
    for (const Face& face : faces) {
        QToolButton* button = addToolButton(face.name, face.place, face.hint, face.slot);
        button->setText(QString::fromLatin1(face.caption));
        button->setFont(pixelFont(comic, face.pixels, true));
    }
    QToolButton* clear = addToolButton(
        "SpeedButton8", { 228, 24, 17, 17 }, QStringLiteral("Очистить карту"), &TForm1::SpeedButton4Click);
    // The 24 pixels that addToolButton sets would not fit this 17-pixel button.
    clear->setIconSize(QSize(14, 14));
    addToolButton("SpeedButton10", { 292, 8, 33, 33 }, QStringLiteral("Установки"), &TForm1::SpeedButton9Click);
    paintToolFaces();
}

void TForm1::paintToolFaces()
{
    const std::pair<const char*, QIcon> faces[] = {
        { "SpeedButton1", icons::open() },
        { "SpeedButton2", icons::save() },
        { "SpeedButton3", icons::formula() },
        { "SpeedButton4", icons::sets() },
        { "SpeedButton11", icons::truthTable() },
        { "SpeedButton8", icons::clear() },
        { "SpeedButton10", icons::settings() },
    };
    // The results of findChild are used untested: a name here must belong to a button that
    // createToolbar has made.
    for (const auto& [name, icon] : faces)
        m_panel->findChild<QToolButton*>(QString::fromLatin1(name))->setIcon(icon);
    // A style sheet keeps the colours of the palette it was set under: it is set again with the palette's own.
    const QString text = QGuiApplication::palette().color(QPalette::ButtonText).name();
    for (const char* name : { "SpeedButton5", "SpeedButton6", "SpeedButton7" })
        m_panel->findChild<QToolButton*>(QString::fromLatin1(name))
            ->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; color: %1; }").arg(text));
    auto* go = m_panel->findChild<QToolButton*>(QStringLiteral("SpeedButton9"));
    const QColor green = icons::goColour();
    QPalette palette = go->palette();
    palette.setColor(QPalette::ButtonText, green);
    go->setPalette(palette);
    go->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; color: %1; }").arg(green.name()));
}

void TForm1::createSpinner()
{
    m_label = new QLabel(QStringLiteral("Кол-во переменных"), centralWidget());
    m_label->setObjectName(QStringLiteral("Label1"));
    centralWidget()->installEventFilter(this); // a caption that a language switch changes is placed again
    m_edit = new QLineEdit(QStringLiteral("4"), centralWidget());
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->installEventFilter(this);
    m_upDown = new UpDown(centralWidget());
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    // Set before the signals are connected, so building the controls runs no handler.
    m_upDown->SetPosition(4);
    connect(m_edit, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(m_upDown, &UpDown::ChangingEx, this, &TForm1::UpDown1ChangingEx);
    // The spinner writes into the field, whose textChanged runs Edit1Change, which sets the
    // spinner again. The circle ends because a line edit sends no signal for a text it already
    // shows.
    connect(m_upDown, &UpDown::Changed, this, [this](int position) { m_edit->setText(QString::number(position)); });
}

QAction* TForm1::addCommand(QMenu* menu, const char* name, const QString& caption, const QString& hint,
    const QKeySequence& shortcut, void (TForm1::*slot)())
{
    QAction* action = addMenuCommand(this, this, menu, name, caption, hint, shortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QMenu* TForm1::addSubmenu(QMenu* parent, const char* name, const QString& caption, const QString& hint)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setStatusTip(hint);
    // The hint is set twice: the parent's hovered handler reads it from the submenu, and the
    // action carries it for whatever asks for the action's own tip.
    menu->menuAction()->setStatusTip(hint);
    // hovered reports the items of this menu; an item that opens a submenu shows that submenu's
    // hint.
    connect(menu, &QMenu::hovered, this,
        [this](QAction* action) { ShowHint(action->menu() ? action->menu()->statusTip() : action->statusTip()); });
    return menu;
}

void TForm1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto topMenu = [&](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        connect(menu, &QMenu::hovered, this,
            [this](QAction* action) { ShowHint(action->menu() ? action->menu()->statusTip() : action->statusTip()); });
        return menu;
    };
    QMenu* file = topMenu("FileMenu", QStringLiteral("&Файл"));
    addCommand(
        file, "N18", QStringLiteral("Открыть..."), QStringLiteral("Открыть карту"), Qt::Key_F3, &TForm1::BitBtn1Click);
    addCommand(file, "MenuSave", QStringLiteral("Сохранить"), QStringLiteral("Сохранить карту в её файл"),
        QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::SaveClick);
    addCommand(
        file, "N5", QStringLiteral("Сохранить как..."), QStringLiteral("Сохранить карту"), {}, &TForm1::BitBtn2Click);
    // addCommand takes TForm1 slots only, so a command handled by MapPictures is made with
    // addMenuCommand and connected by hand. m_pictures must already exist: connecting to a null
    // receiver fails and leaves the item without effect.
    connect(addMenuCommand(this, this, file, "MenuSavePicture", QStringLiteral("Сохранить рисунок..."),
                QStringLiteral("Сохранить карту с контурами термов как рисунок")),
        &QAction::triggered, m_pictures, &MapPictures::SaveAs);
    m_recent = new RecentFiles(m_context, *this);
    file->addMenu(m_recent->Menu());
    connect(m_recent, &RecentFiles::OpenRequested, this, &TForm1::OpenMap);
    addCommand(file, "N19", QStringLiteral("Выход"), QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_F4),
        &TForm1::N19Click);

    QMenu* map = topMenu("MapMenu", QStringLiteral("&Карта"));
    QMenu* fill = addSubmenu(map, "N20", QStringLiteral("Заполнить"), QStringLiteral("Заполнить карту "));
    addCommand(fill, "N110", QStringLiteral("1"), QStringLiteral("Еденицами"), QKeySequence(Qt::CTRL | Qt::Key_I),
        &TForm1::SpeedButton2Click);
    addCommand(fill, "N03", QStringLiteral("0"), QStringLiteral("Нулями"), QKeySequence(Qt::CTRL | Qt::Key_O),
        &TForm1::SpeedButton1Click);
    addCommand(fill, "N21", QStringLiteral("*"), QStringLiteral("Звездочками"), QKeySequence(Qt::CTRL | Qt::Key_Z),
        &TForm1::SpeedButton3Click);
    addCommand(fill, "N22", QStringLiteral("Формула..."), QStringLiteral("Формулой"),
        QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::N9Click);
    addCommand(fill, "N23", QStringLiteral("Наборы..."), QStringLiteral("Наборами"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &TForm1::SpeedButton7Click);
    addCommand(fill, "N28", QStringLiteral("Таблица..."), {}, QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::N28Click);
    addCommand(map, "MenuExpression", QStringLiteral("Ввести выражение..."),
        QStringLiteral("Заполнить карту по выражению со скобками и привычными знаками операций"), {},
        &TForm1::ExpressionClick);
    addCommand(map, "N24", QStringLiteral("Очистить"), QStringLiteral("Очистить карту"),
        QKeySequence(Qt::CTRL | Qt::Key_X), &TForm1::SpeedButton4Click);
    addCommand(map, "N25", QStringLiteral("Анализ"), QStringLiteral("Анализ карты"), Qt::Key_F5, &TForm1::BitBtn3Click);
    addCommand(map, "N26", QStringLiteral("Шрифт..."), QStringLiteral("Шрифт карты"), {}, &TForm1::N3Click);
    addCommand(
        map, "N27", QStringLiteral("Цвет термов..."), QStringLiteral("Цвет индикации термов"), {}, &TForm1::N2Click);
    addCoverCommands(map);
    addTeachingCommands(map);

    QMenu* settings = topMenu("SettingsMenu", QStringLiteral("&Установки"));
    addCommand(
        settings, "N13", QStringLiteral("Карта..."), QStringLiteral("Установки карты"), {}, &TForm1::SpeedButton9Click);
    m_toggles->AddMethodItems(settings);

    QMenu* help = topMenu("HelpMenu", QStringLiteral("&Помощь"));
    addCommand(help, "N16", QStringLiteral("Помощь"), QStringLiteral("Инструкция"), Qt::Key_F1, &TForm1::N16Click);
    addCommand(
        help, "N17", QStringLiteral("&О программе..."), QStringLiteral("Об авторах программы"), {}, &TForm1::N17Click);
}

void TForm1::createPopupMenus()
{
    m_popupMap = new QMenu(this);
    m_popupMap->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* fill = addSubmenu(m_popupMap, "N6", QStringLiteral("Заполнить"));
    // No shortcuts here: Qt treats a key sequence held by two active actions as ambiguous and
    // triggers neither, and the main menu already has these keys.
    addCommand(fill, "N01", QStringLiteral("1"), {}, {}, &TForm1::SpeedButton2Click);
    addCommand(fill, "N02", QStringLiteral("0"), {}, {}, &TForm1::SpeedButton1Click);
    addCommand(fill, "N7", QStringLiteral("*"), {}, {}, &TForm1::SpeedButton3Click);
    addCommand(fill, "N8", QStringLiteral("Наборы..."), {}, {}, &TForm1::SpeedButton7Click);
    addCommand(fill, "N9", QStringLiteral("Формула..."), {}, {}, &TForm1::N9Click);
    addCommand(fill, "N29", QStringLiteral("Таблица..."), {}, {}, &TForm1::N29Click);
    QMenu* mapSettings = addSubmenu(m_popupMap, "N1", QStringLiteral("Настройки карты"));
    addCommand(mapSettings, "N2", QStringLiteral("Цвет термов..."), {}, {}, &TForm1::N2Click);
    addCommand(mapSettings, "N3", QStringLiteral("Шрифт ..."), {}, {}, &TForm1::N3Click);
    // The position comes in the view's own coordinates, while popup() expects screen ones.
    connect(m_view, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { m_popupMap->popup(m_view->mapToGlobal(pos)); });

    m_popupList = new QMenu(this);
    m_popupList->setObjectName(QStringLiteral("PopupMenu2"));
    addCommand(m_popupList, "N4", QStringLiteral("Шрифт..."), {}, {}, &TForm1::N4Click);
    addCommand(m_popupList, "N14", QStringLiteral("Преобразовать в формулу"), {}, {}, &TForm1::N14Click);
    addCoverPopupCommands();
    connect(m_list, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { m_popupList->popup(m_list->mapToGlobal(pos)); });
}

void TForm1::createLanguageMenu()
{
    // Found by object name and used untested, so createMenus has to run first and keep the name
    // SettingsMenu.
    QMenu* settings = menuBar()->findChild<QMenu*>(QStringLiteral("SettingsMenu"));
    settings->addSeparator();
    m_language = new LanguageMenu(*this, *settings, RunModal);
    connect(m_language->Menu(), &QMenu::hovered, this, [this](QAction* action) { ShowHint(action->statusTip()); });
}

QSize TForm1::FirstStartSize(const QSize& available) const
{
    // A 6-variable map whose cells have grown by a fifth, as far as the map's own width rules make them.
    constexpr int kVariables = 6;
    constexpr double kComfortableGrowth = 1.2;
    const QSize map = m_view->WholeMapSize(kVariables, kComfortableGrowth);
    // The parts beside the map keep their design size: 592 - 247 = 345 pixels to the right of it
    // and 242 - 238 = 4 below. With a map of 400 by 380 the client area becomes 745 by 384.
    const QSize client(map.width() + (kDesignWidth - 247), map.height() + (kDesignHeight - 238));
    const QSize bars(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // The minimum is applied last and wins over the screen: with 500 pixels available the width is
    // still 600.
    return (client + bars).boundedTo(available).expandedTo(minimumSize());
}

void TForm1::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("fcStatusBar1"));
    m_hintPanel = new HintPanel(bar);
    m_hintPanel->setObjectName(QStringLiteral("HintPanel"));
    // 250 wide at least; a wider window gives the rest to the hint, and a notice longer than that takes a
    // second line instead of being cut off.
    m_hintPanel->setMinimumWidth(250);
    // The length of a hint must not set the window's width: Ignored lets the label be narrower
    // than its text, down to the minimum width.
    m_hintPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_hintPanel->setWordWrap(true);
    m_hintPanel->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    m_hintPanel->setFrameShape(QFrame::Panel);
    m_hintPanel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(m_hintPanel, 1);

    m_progressBar = new QProgressBar(bar);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedWidth(220);
    bar->addWidget(m_progressBar);
    m_progress = std::make_unique<ProgressBarIndicator>(m_progressBar);
    m_grid.Progress = m_progress.get();
}

void TForm1::createDialogs()
{
    m_openDialog = new FileDialog(this, QFileDialog::AcceptOpen);
    m_openDialog->setObjectName(QStringLiteral("OpenDialog1"));
    m_openDialog->SetTitle(QStringLiteral("Open"));
    m_openDialog->SetFilter(QStringLiteral("Tessel Card File|*.tsm|All Files|*.*"));
    m_openDialog->SetDefaultExt(QStringLiteral("TSM"));

    m_saveDialog = new FileDialog(this, QFileDialog::AcceptSave);
    m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
    m_saveDialog->SetTitle(QStringLiteral("Save"));
    // FilterIndex counts these pairs from 1 and saveKindForType turns that number into a kind of
    // file, so the order here is part of the save command.
    m_saveDialog->SetFilter(QStringLiteral("Tessel Card Files|*.tsm|Internet Document|*.htm; *.html|All Files|*.*"));
    m_saveDialog->SetDefaultExt(QStringLiteral("tsm"));

    m_colorDialog = new QColorDialog(this);
    m_colorDialog->setObjectName(QStringLiteral("ColorDialog1"));
    m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);

    m_fontDialog = new QFontDialog(this);
    m_fontDialog->setObjectName(QStringLiteral("FontDialog1"));
    m_fontDialog->setOption(QFontDialog::DontUseNativeDialog);
    // ChooseFont starts from m_lastFont, so the dialog and the stored font begin alike.
    m_lastFont = QFont(QStringLiteral("MS Sans Serif"), 8);
    m_fontDialog->setCurrentFont(m_lastFont);
}

void TForm1::FormCreate(const QStringList& arguments)
{
    m_upDown->SetRange(MapShape::kMinVariables, MapShape::kMaxVariables);
    // Variable names count from 1. The names up to the largest count get a default, not just those
    // in use now, so that a larger count finds its names set.
    for (int i = 1; i <= MapShape::kMaxVariables; ++i)
        m_grid.SetVarName(i, defaultVariableName(i));
    RebuildMapHint();
    // When this fails, the program folder stays unset and a map named in the arguments is not
    // opened.
    if (!voxLanguage1.InitLanguage(this))
        return;
    m_programFolder = QString::fromStdString(m_context.files.programFolder);
    if (!arguments.isEmpty())
        OpenMap(arguments.first());
}

// --- layout and hints ---------------------------------------------------------

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutClient();
}

void TForm1::layoutClient()
{
    const int w = centralWidget()->width();
    const int h = centralWidget()->height();
    // Turns an x of the 592-pixel design into one at the same distance from the right edge: 252
    // stays 252 at a width of 592 and becomes 260 at 600.
    auto fromRight = [w](int designX) { return w - (kDesignWidth - designX); };
    m_view->setGeometry(0, 0, std::max(1, fromRight(247)), std::max(1, h - (kDesignHeight - 238)));
    m_panel->setGeometry(fromRight(248), 0, 341, 49);
    m_edit->setGeometry(fromRight(548), 56, 25, 21);
    m_upDown->setGeometry(fromRight(573), 56, 15, 21);
    // Sized first, because the placing that follows uses the label's width and height.
    m_label->adjustSize();
    // The caption ends just before the field even when the font is wider than the window was drawn for.
    m_label->move(std::min(fromRight(444), m_edit->x() - 4 - m_label->width()), 56 + (21 - m_label->height()) / 2);
    const int listBottom = h - (kDesignHeight - 241);
    QLabel* notice = m_resultLines->Notice();
    // The notice takes the bottom of the list's place while it has something to say, as many lines as it needs;
    // the whole formula stands above it, on at most a few lines (its tool tip holds it whole).
    const int noticeHeight = notice->isHidden() ? 0 : notice->heightForWidth(337) + kNoticeGap;
    // Tested for null because a layout can come before the formula line is made.
    QLabel* formula = m_formulaLine ? m_formulaLine->Label() : nullptr;
    const int formulaLines
        = formula ? std::min(formula->heightForWidth(337), kFormulaLines * formula->fontMetrics().lineSpacing()) : 0;
    // A hidden label gives up its gap too, so the list gets the whole place.
    const int formulaHeight = !formula || formula->isHidden() ? 0 : formulaLines + kNoticeGap;
    // With h = 242 the bottom is at 241 and the list alone is 161 high. A notice of 15 pixels
    // takes 15 + 3 = 18: the list shrinks to 143 and ends at 223, and the notice starts at 226.
    m_list->setGeometry(fromRight(252), 80, 337, std::max(1, listBottom - 80 - noticeHeight - formulaHeight));
    if (formula)
        formula->setGeometry(
            fromRight(252), listBottom - noticeHeight - formulaHeight + kNoticeGap, 337, formulaHeight - kNoticeGap);
    notice->setGeometry(fromRight(252), listBottom - noticeHeight + kNoticeGap, 337, noticeHeight - kNoticeGap);
}

void TForm1::ShowHint(const QString& text)
{
    m_hintPanel->setText(text);
}

QString TForm1::NoticeText() const
{
    return m_resultLines->NoticeText();
}

QString TForm1::HintText() const
{
    return m_hintPanel->text();
}

bool TForm1::event(QEvent* event)
{
    // Taken here and not left to QMainWindow, which would show the tip as a temporary message in
    // place of the status bar's widgets, the progress bar included.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not swallowed: it still goes its usual way after the layout.
    if (watched == centralWidget() && event->type() == QEvent::LayoutRequest)
        layoutClient();
    const bool onList = watched == m_list || watched == m_list->viewport();
    if (onList && event->type() == QEvent::ToolTip)
        return true; // the list's hint goes to the status bar only
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_doubleClicked = false;
        // Qt sends press, release, double click, release. The first release counts as a click, the
        // double click sets the flag, and the last release is skipped and clears it.
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_doubleClicked = true;
            ListBox1DblClick();
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // The release that ends a double click is no click of its own.
            if (!m_doubleClicked)
                ListBox1Click();
            m_doubleClicked = false;
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The list's menu opens from the keyboard over the current line.
        if (isContextMenuKey(*key)) {
            const QListWidgetItem* line = m_list->currentItem();
            const QRect at = line ? m_list->visualItemRect(line) : m_list->viewport()->rect();
            m_popupList->popup(m_list->viewport()->mapToGlobal(at.center()));
            return true;
        }
        ListBox1KeyDown(key);
        // Space has been dealt with by now and is kept from the list's own handling; other keys go
        // on to it.
        if (key->key() == Qt::Key_Space)
            return true;
    }
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // Up and Down step the spinner, which writes the new count back into the field.
            m_upDown->Step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::RebuildMapHint()
{
    const QString hint = mapHint(m_grid);
    m_view->setStatusTip(hint);
    // A status tip event comes when the mouse enters a widget; with the mouse already over the
    // map, the panel would keep the old text.
    if (m_view->underMouse())
        ShowHint(hint);
}

void TForm1::SetSpinner(int count)
{
    m_upDown->SetPosition(count);
    // Changing the text runs Edit1Change, which sets the map's count as well, so a caller that has
    // just loaded a map passes the count that map has.
    m_edit->setText(QString::number(count));
}

int TForm1::SelectedLine() const
{
    // Taken from the selection and not from the current row, which can exist without a selected
    // line; -1 stands for none.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

OptionSettings TForm1::CurrentOptions() const
{
    // Without an options dialog the defaults of OptionSettings apply.
    return m_windows.Options ? m_windows.Options->Settings() : OptionSettings {};
}

// --- commands -------------------------------------------------------------------

void TForm1::BitBtn1Click()
{
    if (RunModal(*m_openDialog) != QDialog::Accepted || m_openDialog->FileName().isEmpty())
        return;
    OpenMap(m_openDialog->FileName());
}

void TForm1::OpenMap(const QString& name)
{
    // A file that fails to load is not remembered. The spinner is set either way, to whatever
    // count the map then has.
    if (m_grid.LoadFromFile(name.toStdString()))
        RememberMapFile(name);
    SetSpinner(m_grid.VariableCount());
}

void TForm1::RememberMapFile(const QString& name)
{
    // Called after a successful load and a successful save alike, so the file name, the recent
    // list and the recovery copy follow both.
    m_document->SetFileName(name);
    m_recent->Add(name);
    m_recovery->Flush(); // the map is what its file holds now: no copy is needed
}

void TForm1::BitBtn2Click()
{
    // A map with a file of its own is proposed under that name; a new one as "Card" and the counter.
    const QString& current = m_document->FileName();
    m_saveDialog->SetFileName(current.isEmpty() ? proposedSaveName(m_saveCounter) : current);
    if (RunModal(*m_saveDialog) == QDialog::Accepted && !m_saveDialog->FileName().isEmpty()) {
        const QString name = m_saveDialog->FileName();
        bool goAhead = true;
        // The dialog is told not to confirm overwriting, so the question has to be put here,
        // before anything is written.
        if (QFileInfo::exists(name)) {
            goAhead
                = m_grid.ShowMessage(MessageKind::Warning, "This file already exist, replace ?", MessageButtons::YesNo)
                == MessageAnswer::Yes;
        }
        // Set before SaveToFile is called, so that the grid holds the present choice of the
        // options dialog when it saves.
        m_grid.BitSave = CurrentOptions().bitSave;
        if (goAhead) {
            switch (saveKindForType(m_saveDialog->FilterIndex())) {
            case SaveKind::MapFile:
                if (m_grid.SaveToFile(name.toStdString()))
                    RememberMapFile(name);
                break;
            case SaveKind::HtmlPage:
                // A page is an export: it becomes neither the map's file nor a recent one.
                m_grid.SaveToHTMLFile(name.toStdString());
                break;
            case SaveKind::Nothing:
                break;
            }
        }
    }
    // Cancelled and refused saves count too, so the number for the proposed name moves on after
    // each run of the dialog.
    ++m_saveCounter;
}

void TForm1::N19Click()
{
    close();
}

void TForm1::FillMap(const char* value)
{
    m_grid.FillCard(value);
}

void TForm1::SpeedButton2Click()
{
    FillMap("1");
}

void TForm1::SpeedButton1Click()
{
    FillMap("0");
}

void TForm1::SpeedButton3Click()
{
    FillMap("*");
}

void TForm1::SpeedButton4Click()
{
    FillMap("");
}

bool TForm1::RunFormulaDialog(TInputFormula& dialog)
{
    // Shared by N9Click and N14Click. The variables are handed over at each run, since their names
    // and count may have changed since the last one.
    dialog.SetVariables(m_grid.VarNames(), m_grid.VariableCount());
    const bool confirmed = RunModal(dialog) == QDialog::Accepted;
    // Form and FormulaText are read after this call, so it must leave both as the user entered
    // them.
    dialog.ClearVariables();
    // A confirmed formula sets the form the map is filled in, even when nothing is filled.
    if (confirmed)
        m_grid.FormulaType = dialog.Form() == FormulaForm::Knf ? 1 : 0;
    return confirmed;
}

void TForm1::N9Click()
{
    TInputFormula* dialog = m_windows.InputFormula;
    // The pointer is tested before RunFormulaDialog takes a reference to the dialog; after a
    // cancel the map is left alone.
    if (dialog && RunFormulaDialog(*dialog))
        m_grid.AnalyzeFormulaString(dialog->FormulaText().toStdString());
}

void TForm1::ExpressionClick()
{
    TInputExpression* dialog = m_windows.InputExpression;
    if (!dialog)
        return;
    dialog->SetVariables(m_grid.VarNames(), m_grid.VariableCount());
    if (RunModal(*dialog) == QDialog::Accepted)
        m_grid.FillFromExpression(dialog->ExpressionText().toStdString());
}

void TForm1::N14Click()
{
    TInputFormula* dialog = m_windows.InputFormula;
    if (!dialog)
        return;
    // Opens the dialog with the result formula in it. Confirming sets FormulaType but fills no
    // cell, unlike N9Click.
    dialog->SetFormulaText(QString::fromStdString(m_grid.ResultFormula()));
    RunFormulaDialog(*dialog);
}

void TForm1::SpeedButton7Click()
{
    TInputForm* dialog = m_windows.InputForm;
    if (!dialog)
        return;
    dialog->SetRange(m_grid.VariableCount());
    if (RunModal(*dialog) != QDialog::Accepted)
        return;
    // In the order of the dialog's lists: list 0 writes ones, list 1 zeros, list 2 stars. An empty
    // list is skipped.
    const char symbols[] = { '1', '0', '*' };
    const TTesselGrid::EditStep oneStep(m_grid); // the three lists are one change of the map
    for (int i = 0; i < 3; ++i) {
        const QString list = dialog->ListText(i);
        if (!list.isEmpty())
            m_grid.AnalyzeWorkString(list.toStdString(), symbols[i]);
    }
}

void TForm1::SpeedButton10Click()
{
    TTruthTableForm* dialog = m_windows.TruthTableForm;
    // When prepareTruthTable returns false the dialog does not open. It works on the dialog's own
    // table, so TableChanged has to tell the dialog before it is shown.
    if (!dialog || !prepareTruthTable(dialog->Table(), m_grid))
        return;
    dialog->TableChanged();
    if (RunModal(*dialog) == QDialog::Accepted)
        fillFromTruthTable(dialog->Table(), m_grid);
}

void TForm1::N28Click()
{
    SpeedButton10Click();
}

void TForm1::N29Click()
{
    SpeedButton10Click();
}

bool TForm1::ChooseFont(QFont& chosen)
{
    // The dialog starts from the font last confirmed in it, not from one chosen and then cancelled.
    m_fontDialog->setCurrentFont(m_lastFont);
    if (RunModal(*m_fontDialog) != QDialog::Accepted)
        return false;
    // Stored on OK alone. After a cancel, chosen is left untouched, so callers use it just when
    // this returns true.
    m_lastFont = m_fontDialog->currentFont();
    chosen = m_lastFont;
    return true;
}

void TForm1::N3Click()
{
    QFont font;
    if (ChooseFont(font))
        m_view->setFont(font);
    m_view->Repaint();
}

void TForm1::N4Click()
{
    QFont font;
    if (ChooseFont(font))
        m_list->setFont(font);
}

void TForm1::N2Click()
{
    // m_lastColor is the colour last confirmed here; a double click in the list changes TermColor
    // without it, so the two can differ.
    m_colorDialog->setCurrentColor(m_lastColor);
    if (RunModal(*m_colorDialog) != QDialog::Accepted)
        return;
    m_lastColor = m_colorDialog->currentColor();
    m_grid.TermColor = valueFromColor(m_lastColor);
}

void TForm1::SpeedButton9Click()
{
    TOptions* options = m_windows.Options;
    if (!options)
        return;
    options->SetVariableNames(m_grid.VarNames());
    // The dialog ends alike however it was closed: its fields are taken as they stand.
    RunModal(*options);
    // Names go back by variable number, from 1 to kMaxVariables and not just for those in use;
    // storedVariableName decides the form in which a typed name is kept.
    const VarNames typed = options->VariableNames();
    for (int i = 1; i <= MapShape::kMaxVariables; ++i)
        m_grid.SetVarName(i, storedVariableName(typed[std::size_t(i)]));
    RebuildMapHint();
    const OptionSettings settings = options->Settings();
    m_view->SetDrawFocus(settings.drawFocus);
    m_view->SetMoveColRow(settings.movableColRow);
    m_view->SetColRowSizing(settings.sizingColRow);
    MapChanged(); // new names may make the result lines those of another map
}

void TForm1::N16Click()
{
    if (!m_windows.Help)
        return;
    // The window is out of the way while the modal help runs; RunModal returns when the help
    // closes, and the window comes back.
    showMinimized();
    RunModal(*m_windows.Help);
    showNormal();
}

void TForm1::N17Click()
{
    if (m_windows.AboutBox)
        RunModal(*m_windows.AboutBox);
}

// --- events ---------------------------------------------------------------------

void TForm1::Edit1Change()
{
    // 0 is taken as no valid count: map and spinner then keep theirs, so a half-typed number
    // changes nothing.
    const int count = parseVariableCount(m_edit->text());
    if (count != 0) {
        m_grid.SetVariableCount(count);
        m_upDown->SetPosition(count);
    }
    RebuildMapHint();
}

void TForm1::UpDown1ChangingEx(int newValue)
{
    // The value is tested here, so a step past either end of the range leaves the map's count as
    // it is.
    if (MapShape::isValidCount(newValue))
        m_grid.SetVariableCount(newValue);
    RebuildMapHint();
}

void TForm1::ListBox1Click()
{
    // Runs for a change of the current row and for a mouse release, so a click on the row already
    // current repaints as well.
    m_view->Repaint();
}

void TForm1::ListBox1DblClick()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    // A double click puts the colour back to teal before showing the term; Space, in
    // ListBox1KeyDown, shows it in the colour now set.
    m_grid.TermColor = TTesselGrid::kTeal;
    m_view->SelectTerm(line);
}

void TForm1::ListBox1KeyDown(QKeyEvent* event)
{
    const int line = SelectedLine();
    if (event->key() == Qt::Key_Space && line >= 0)
        m_view->SelectTerm(line);
}

void TForm1::TesselGrid1KeyDown(QKeyEvent* event)
{
    // LoopsKey is asked for Delete alone; when it takes the key, the cells stay as they are.
    if (event->key() != Qt::Key_Delete || LoopsKey(event))
        return;
    const QRect block = m_view->Selection();
    // The whole selection is gathered and written by one call, with an empty value for each cell.
    // A block from (2, 1) to (3, 2) gives four writes.
    CellWrites cleared;
    for (int c = block.left(); c <= block.right(); ++c) {
        for (int r = block.top(); r <= block.bottom(); ++r)
            cleared.push_back({ c, r, {} });
    }
    m_grid.WriteCells(cleared);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    const MessageAnswer answer
        = m_grid.ShowMessage(MessageKind::Information, "Do you really want to quit?", MessageButtons::YesNo);
    // On yes, the analysis is given up first; then the recovery copy, the window's place and the
    // recent files are seen to while the window still exists. On no, none of this is touched and
    // ignore() keeps the window open.
    if (answer == MessageAnswer::Yes) {
        m_analysis->Abandon();
        // An unsaved map stays in its recovery copy, offered at the next start.
        m_recovery->Flush();
        storeWindowPlacement(*this, m_context);
        m_recent->Store();
        event->accept();
    } else
        event->ignore();
}

} // namespace tessel::ui
