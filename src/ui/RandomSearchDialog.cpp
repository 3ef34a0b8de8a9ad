/*
 * Builds the window around the request panel, runs the search and keeps the choices between
 * starts. BitBtn1Click turns the fields into m_request, settles the seed and starts the search; a
 * timer refreshes the progress line until searchFinished either leaves the dialog open or stores
 * the functions, writes the settings and accepts. Lines composed at run time take their wording
 * from text holders found by name, so a language file can change it.
 */
#include "ui/RandomSearchDialog.h"

#include "ui/RandomRequestPanel.h"
#include "ui/RandomSearch.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>

namespace tessel::ui {

namespace {

/// How often the line under the choices tells how far the search has come.
constexpr int kProgressMs = 100;

} // namespace

RandomSearchDialog::RandomSearchDialog(
    AppContext& context, ChoicesOf choices, const char* name, const QString& title, int top, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
    , m_context(context)
    , m_choices(choices)
{
    setObjectName(QString::fromLatin1(name));
    translatableTitle(this, title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    textHolder(this, "SumOfProductsText", QStringLiteral("Минимальная форма — ДНФ, как выбрано в установках."));
    textHolder(this, "ProductOfSumsText", QStringLiteral("Минимальная форма — КНФ, как выбрано в установках."));
    textHolder(this, "SearchingText", QStringLiteral("Поиск: найдено %1 из %2, попыток %3..."));
    textHolder(this, "StoppedText", QStringLiteral("Поиск остановлен."));
    textHolder(this, "LastSeedText", QStringLiteral("Последний раз начальное число было %1."));

    Panel = new RandomRequestPanel(this);
    Panel->move(0, top);
    // With top 0 the lower part starts at 324 and the dialog is 324 + 104 = 428 high; a larger top
    // leaves room for a subclass's own rows.
    const int below = top + RandomRequestPanel::kHeight;
    // The three lines below show texts composed while the dialog runs: they carry no component names.
    m_methodLine = new QLabel(this);
    m_methodLine->setGeometry(8, below + 2, RandomRequestPanel::kWidth - 16, 18);
    m_lastSeedLine = new QLabel(this);
    m_lastSeedLine->setGeometry(8, below + 24, 300, 18);
    RepeatButton = new QPushButton(QStringLiteral("Взять его"), this);
    RepeatButton->setObjectName(QStringLiteral("RepeatButton"));
    RepeatButton->setGeometry(316, below + 21, 96, 24);
    RepeatButton->setToolTip(QStringLiteral("Поставить это число в поле начального числа, чтобы получить то же снова"));
    RepeatButton->setStatusTip(RepeatButton->toolTip());
    m_searchLine = new QLabel(this);
    m_searchLine->setGeometry(8, below + 48, RandomRequestPanel::kWidth - 16, 18);
    BitBtn1 = new QPushButton(QStringLiteral("Создать"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(246, below + 72, 80, 26);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(332, below + 72, 80, 26);
    setFixedSize(RandomRequestPanel::kWidth, below + kBottom);

    m_search = new RandomSearch(this);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressMs);
    connect(m_progressTimer, &QTimer::timeout, this, &RandomSearchDialog::showProgress);
    connect(m_search, &RandomSearch::Finished, this, &RandomSearchDialog::searchFinished);
    connect(BitBtn1, &QPushButton::clicked, this, &RandomSearchDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &RandomSearchDialog::reject);
    connect(RepeatButton, &QPushButton::clicked, this, [this] { Panel->SeedField()->setText(m_lastSeed); });
    // The lines composed from held texts follow a change of language.
    for (const char* text : { "SumOfProductsText", "ProductOfSumsText", "LastSeedText" })
        connect(holder(text), &QAction::changed, this, [this] {
            // Passing the unchanged method only rewrites its line. The progress line is not
            // handled here, as showProgress reads its held text anew at every tick.
            SetMethod(m_method);
            showLastSeed();
        });
}

RandomSearchDialog::~RandomSearchDialog() = default;

void RandomSearchDialog::Finish()
{
    const RandomChoices kept = readRandomChoices(IniFile(m_context.files.settingsFileName), m_choices);
    // Called from a subclass's constructor, this virtual call reaches the subclass's TakeChoices;
    // from the base constructor it would not.
    TakeChoices(kept);
    voxLanguage1.InitLanguage(this);
    // These two lines are composed after InitLanguage, so that they use the translated texts.
    SetMethod(m_method);
    showLastSeed();
}

QAction* RandomSearchDialog::holder(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

void RandomSearchDialog::TakeChoices(const RandomChoices& choices)
{
    // A request the file holds is read as any other text from outside: one that does not read keeps the defaults.
    const Result<RandomRequest> stored = parseRandomRequest(choices.request);
    m_hasChoices = !choices.request.empty() && stored.ok();
    if (m_hasChoices) {
        RandomRequest request = *stored;
        // The seed field is filled from choices.seed below, so a seed inside the stored request is
        // dropped.
        request.seed.reset();
        Panel->SetRequest(request);
    }
    // Twenty characters are enough for the largest unsigned 64-bit number, 18446744073709551615.
    Panel->SeedField()->setText(QString::fromStdString(choices.seed).left(20));
    // The prefix lets the request parser check the bare number. The text is then rebuilt from the
    // parsed value, so RepeatButton copies a number that was read successfully.
    const Result<RandomRequest> last = parseRandomRequest("seed=" + choices.lastSeed);
    m_lastSeed = last && !choices.lastSeed.empty() ? QString::number(*last->seed) : QString();
}

RandomChoices RandomSearchDialog::Choices() const
{
    // m_request holds the seed actually used, even one drawn at random, so it is left out. The
    // field's own text is stored instead: a field left empty stays empty at the next start and
    // asks for a new seed again.
    RandomRequest unseeded = m_request;
    unseeded.seed.reset();
    return { randomRequestText(unseeded), Panel->SeedField()->text().trimmed().toStdString(), m_lastSeed.toStdString(),
        1 };
}

void RandomSearchDialog::SetMethod(TGlueMethod method)
{
    m_method = method;
    m_methodLine->setText(holder(method == gmKNF ? "ProductOfSumsText" : "SumOfProductsText")->text());
}

void RandomSearchDialog::OfferVariables(int variableCount)
{
    // Choices kept from an earlier start win over the size of the current map.
    if (!m_hasChoices)
        Panel->Variables->setValue(variableCount);
}

QString RandomSearchDialog::SearchText() const
{
    return m_searchLine->text();
}

QString RandomSearchDialog::LastSeedText() const
{
    return m_lastSeedLine->text();
}

void RandomSearchDialog::showLastSeed()
{
    m_lastSeedLine->setText(m_lastSeed.isEmpty() ? QString() : holder("LastSeedText")->text().arg(m_lastSeed));
    RepeatButton->setVisible(!m_lastSeed.isEmpty());
}

void RandomSearchDialog::BitBtn1Click()
{
    // The button is disabled during a search, but this slot is public and can also be called
    // directly.
    if (m_search->Running())
        return;
    const Result<RandomRequest> request = Panel->Request();
    if (!request) {
        if (m_context.messages)
            m_context.messages->showMessage(MessageKind::Error, request.error(), MessageButtons::Ok);
        if (QWidget* field = Panel->RefusedField())
            field->setFocus();
        return;
    }
    m_request = *request;
    // Drawn from 0 up to, but not including, kFreshSeedLimit, and put into m_request so that
    // Request reports the seed the search started from.
    if (!m_request.seed)
        m_request.seed = QRandomGenerator::global()->bounded(static_cast<quint64>(kFreshSeedLimit));
    m_functions.clear();
    // BitBtn2 stays enabled, as it is the way to stop the search.
    Panel->setEnabled(false);
    BitBtn1->setEnabled(false);
    m_search->Start(m_request, m_method, Count(), *m_request.seed);
    // Shown at once, since the first tick of the timer comes only after 100 ms.
    showProgress();
    m_progressTimer->start();
}

void RandomSearchDialog::showProgress()
{
    // The arguments fill %1, %2 and %3 in turn: nothing found of one after 57 tries reads "найдено
    // 0 из 1, попыток 57".
    m_searchLine->setText(
        holder("SearchingText")->text().arg(m_search->FoundSoFar()).arg(Count()).arg(m_search->TriesSoFar()));
}

void RandomSearchDialog::searchFinished()
{
    m_progressTimer->stop();
    Panel->setEnabled(true);
    BitBtn1->setEnabled(true);
    // Disabled, the button lost the focus to "Отмена", which would then take Enter as the default button.
    BitBtn1->setFocus();
    const std::optional<RandomSearch::Outcome>& outcome = m_search->LastOutcome();
    // Tested before the error, because a stopped search also ends with one and would bring up a
    // message box. A search that completes just as the stop is asked for counts as stopped too,
    // and its functions are not taken.
    if (m_search->Stopped() || !outcome) {
        m_searchLine->setText(holder("StoppedText")->text());
        return;
    }
    if (!*outcome) {
        m_searchLine->clear();
        if (m_context.messages)
            m_context.messages->showMessage(MessageKind::Error, outcome->error(), MessageButtons::Ok);
        return;
    }
    m_functions = outcome->value();
    // Must follow the assignment of m_functions, from which TRandomFunctionForm's MadeSeed reads,
    // and come before Choices, which stores m_lastSeed.
    m_lastSeed = QString::number(MadeSeed());
    m_searchLine->clear();
    showLastSeed();
    IniFile settings(m_context.files.settingsFileName);
    // The choices help the next start; a settings file that cannot be written is reported where the settings
    // themselves are stored.
    (void)writeRandomChoices(settings, m_choices, Choices());
    accept();
}

void RandomSearchDialog::reject()
{
    // Escape and the window's close button arrive here too, so during a search they only stop it.
    // The dialog stays open, searchFinished reports the stop, and a further call closes it.
    if (m_search->Running()) {
        m_search->Stop();
        return;
    }
    QDialog::reject();
}

} // namespace tessel::ui
