/*
 * Lays out the fields that describe a random function and converts between them and a
 * RandomRequest. The constructor builds the rows at fixed coordinates through addRow and addWish
 * and ends by showing a default request. Request passes the typed text fields one by one to the
 * engine's item parser, stops at the first one refused and remembers it for the focus; spin boxes,
 * radio buttons and check boxes are copied directly. SetRequest goes the other way and writes text
 * in the form that Request reads.
 */
#include "ui/RandomRequestPanel.h"

#include "map/MapShape.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <vector>

namespace tessel::ui {

namespace {

// A field ends at 276 + 136 = 412, which leaves 8 of the panel's 420 pixels as the right margin,
// the same as on the left.
constexpr int kFieldLeft = 276;
constexpr int kFieldWidth = 136;
constexpr int kRowHeight = 22;

void setHint(QWidget* widget, const QString& hint)
{
    widget->setStatusTip(hint);
    widget->setToolTip(hint);
}

/// The caption of \a label without the colon at its end, to name its field in a message.
QString fieldName(const QLabel* label)
{
    // Chops one character at a time from the end: "Клеток «1»:" gives "Клеток «1»", and a caption
    // with a space before its colon loses both.
    QString caption = label->text();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' ')))
        caption.chop(1);
    return caption;
}

/// The placeholder of \a field is the text of \a holder, and follows it when a language file changes it.
void followPlaceholder(QLineEdit* field, const QAction* holder)
{
    field->setPlaceholderText(holder->text());
    // The field is the context object, so the connection ends with the field and the lambda cannot
    // run on a deleted one.
    QObject::connect(holder, &QAction::changed, field, [field, holder] { field->setPlaceholderText(holder->text()); });
}

} // namespace

RandomRequestPanel::RandomRequestPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RandomPanel"));
    setFixedSize(kWidth, kHeight);

    Variables = new QSpinBox(this);
    Variables->setRange(MapShape::kMinVariables, MapShape::kMaxVariables);
    addRow("VariablesLabel", 4, QStringLiteral("Переменных:"), QStringLiteral("Число переменных карты, от 2 до 8"),
        Variables);
    Ones = new QLineEdit(this);
    addRow("OnesLabel", 32, QStringLiteral("Клеток «1»:"),
        QStringLiteral("Доля карты в процентах (40%) или число клеток (6)"), Ones);
    DontCares = new QLineEdit(this);
    addRow("DontCaresLabel", 60, QStringLiteral("Клеток «*»:"),
        QStringLiteral("Безразличные клетки: доля карты в процентах или число клеток; остальные клетки — «0»"),
        DontCares);
    Terms = new QLineEdit(this);
    followPlaceholder(Terms, textHolder(this, "AnyTermsText", QStringLiteral("любое")));
    addRow("TermsLabel", 88, QStringLiteral("Термов в минимуме:"),
        QStringLiteral("Число термов минимальной формы (3) или их пределы (3-4); пусто — любое"), Terms);

    // The box is the parent of the three radio buttons, which makes them exclusive among
    // themselves; their coordinates count from the box's corner, not the panel's.
    auto* covers = new QGroupBox(QStringLiteral(" Минимальных покрытий "), this);
    covers->setObjectName(QStringLiteral("CoversBox"));
    covers->setGeometry(8, 116, kWidth - 16, 48);
    AnyCovers = new QRadioButton(QStringLiteral("сколько угодно"), covers);
    AnyCovers->setObjectName(QStringLiteral("AnyCoversButton"));
    AnyCovers->setGeometry(8, 20, 130, 20);
    AnyCovers->setChecked(true);
    OneCover = new QRadioButton(QStringLiteral("одно"), covers);
    OneCover->setObjectName(QStringLiteral("OneCoverButton"));
    OneCover->setGeometry(144, 20, 110, 20);
    setHint(OneCover, QStringLiteral("Минимальная форма единственна"));
    SeveralCovers = new QRadioButton(QStringLiteral("два и больше"), covers);
    SeveralCovers->setObjectName(QStringLiteral("SeveralCoversButton"));
    SeveralCovers->setGeometry(260, 20, 130, 20);
    setHint(SeveralCovers, QStringLiteral("Есть по меньшей мере две минимальные формы одной цены"));

    Wrap = addWish("WrapBox", 170, QStringLiteral("Нужен контур через край карты"),
        QStringLiteral("В каждом минимальном покрытии есть группа, которая переходит через край карты"));
    Corners = addWish("CornersBox", 192, QStringLiteral("Нужен контур из четырёх углов"),
        QStringLiteral("В каждом минимальном покрытии есть группа в четырёх углах карты"));
    Cyclic = addWish("CyclicBox", 214, QStringLiteral("Циклическое ядро"),
        QStringLiteral("Существенные импликанты покрывают не всё: в таблице импликант остаётся выбор"));
    DontCaresMatter = addWish("DontCaresMatterBox", 236, QStringLiteral("Безразличные клетки уменьшают минимум"),
        QStringLiteral("Если считать «*» нулями (в КНФ — единицами), минимальная форма дороже"));

    Tries = new QSpinBox(this);
    Tries->setRange(1, RandomRequest::kMaxTries);
    addRow("TriesLabel", 266, QStringLiteral("Попыток поиска, не более:"),
        QStringLiteral("Сколько случайных функций проверить, прежде чем сказать, что такой не нашлось"), Tries);
    m_seed = new QLineEdit(this);
    followPlaceholder(m_seed, textHolder(this, "NewSeedText", QStringLiteral("новое")));
    addRow("SeedLabel", 294, QStringLiteral("Начальное число:"),
        QStringLiteral("Одно и то же число с теми же условиями даёт ту же карту; пусто — каждый раз новое"), m_seed);

    // Comes after the controls have been created, since SetRequest writes to all of them.
    SetRequest(RandomRequest {});
}

// Label and field share a centre line: for top 32 the field spans 32 to 54 and the label 34 to 52,
// both centred on 43.
QLabel* RandomRequestPanel::addRow(
    const char* name, int top, const QString& caption, const QString& hint, QWidget* field)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(8, top + 2, kFieldLeft - 16, 18);
    label->setBuddy(field);
    setHint(label, hint);
    field->setGeometry(kFieldLeft, top, kFieldWidth, kRowHeight);
    // The field carries the hint too, but no component name: its text is the user's.
    field->setToolTip(hint);
    // Request finds the caption of a refused field through this property, so a text field it
    // parses must be added with addRow. The label is stored as a plain QObject pointer and has to
    // be read back as one.
    field->setProperty("fieldLabel", QVariant::fromValue(static_cast<QObject*>(label)));
    return label;
}

QCheckBox* RandomRequestPanel::addWish(const char* name, int top, const QString& caption, const QString& hint)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(8, top, kWidth - 16, 20);
    setHint(box, hint);
    return box;
}

Result<RandomRequest> RandomRequestPanel::Request() const
{
    RandomRequest request;
    request.variables = Variables->value();
    request.tries = Tries->value();
    // Cleared first, so that after an accepted request RefusedField returns null and not the field
    // of an earlier refusal.
    m_refused = nullptr;
    // Listed in the order of the rows on the screen, so the field refused first is the topmost bad
    // one.
    const std::vector<std::pair<QLineEdit*, const char*>> fields
        = { { Ones, "ones" }, { DontCares, "dc" }, { Terms, "terms" }, { m_seed, "seed" } };
    for (const auto& [field, item] : fields) {
        const QString text = field->text().trimmed();
        // Left empty, these two stay unset in the request. The two shares have no such meaning, so
        // an empty one still goes to the parser.
        if (text.isEmpty() && (field == Terms || field == m_seed))
            continue; // any number of terms; a new seed
        const std::string value = text.toStdString();
        if (const Status read = readRandomRequestItem(request, item, value); !read) {
            m_refused = field;
            const auto* label = qobject_cast<const QLabel*>(field->property("fieldLabel").value<QObject*>());
            return Error { fieldName(label).toStdString() + ": " + read.error() };
        }
    }
    // This check takes the whole request, so its refusal belongs to no single field, and Ones
    // receives the focus. Covers and wishes are copied only afterwards and still have their
    // defaults here.
    if (const Status fits = checkRandomRequest(request); !fits) {
        m_refused = Ones;
        return fits.failure();
    }
    // With AnyCovers checked neither branch runs, and covers keeps the value a new request starts
    // with.
    if (OneCover->isChecked())
        request.covers = CoverCount::Unique;
    if (SeveralCovers->isChecked())
        request.covers = CoverCount::Several;
    request.wrap = Wrap->isChecked();
    request.corners = Corners->isChecked();
    request.cyclic = Cyclic->isChecked();
    request.dontCaresMatter = DontCaresMatter->isChecked();
    return request;
}

void RandomRequestPanel::SetRequest(const RandomRequest& request)
{
    // A value of 40 with percent set gives "40%"; a value of 6 without it gives "6", a number of
    // cells.
    const auto share
        = [](const CellShare& s) { return QString::number(s.value) + (s.percent ? QStringLiteral("%") : QString()); };
    Variables->setValue(request.variables);
    Ones->setText(share(request.ones));
    DontCares->setText(share(request.dontCares));
    // No limits give an empty field, equal limits such as 3 and 3 give "3", and 3 and 4 give
    // "3-4".
    Terms->setText(!request.terms ? QString()
            : request.terms->least == request.terms->most
            ? QString::number(request.terms->least)
            : QStringLiteral("%1-%2").arg(request.terms->least).arg(request.terms->most));
    // The button that receives true unchecks the other two. Qt ignores a false for the checked
    // button of an exclusive group, so the order of these three calls does not matter.
    AnyCovers->setChecked(request.covers == CoverCount::Any);
    OneCover->setChecked(request.covers == CoverCount::Unique);
    SeveralCovers->setChecked(request.covers == CoverCount::Several);
    Wrap->setChecked(request.wrap);
    Corners->setChecked(request.corners);
    Cyclic->setChecked(request.cyclic);
    DontCaresMatter->setChecked(request.dontCaresMatter);
    Tries->setValue(request.tries);
    // Without a seed the field is emptied, which shows its placeholder and makes Request leave the
    // seed unset again.
    m_seed->setText(request.seed ? QString::number(*request.seed) : QString());
}

} // namespace tessel::ui
