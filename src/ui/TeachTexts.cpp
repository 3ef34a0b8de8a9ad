/*
 * Builds the sentences of the teaching tools from the engine's results. The constructor turns a
 * table of names and Russian patterns into actions under one owner; after that a sentence is made
 * by looking its pattern up by name and filling in numbers, set lists and terms. As the lookup
 * happens at each call, a translated action shows in the next sentence built, and Changed tells
 * the displays to build theirs again. TermWriting goes along with a term because its form decides
 * both how it is written and which words fit it.
 */
#include "ui/TeachTexts.h"

#include "engine/common/TermText.h"
#include "ui/TextHolder.h"

#include <QAction>

#include <utility>

namespace tessel::ui {

namespace {

/// Each text of the teaching tools: its component name and its built-in Russian form.
constexpr std::pair<const char*, const char*> kTexts[] = {
    { "TeachPanelTitle", "Разбор" },
    { "TeachQuoted", "«%1»" },
    { "TeachNone", "нет" },
    { "TeachPrimeImplicant", "простая импликанта" },
    { "TeachPrimeImplicate", "простая имплицента" },
    { "TeachImplicant", "импликанта" },
    { "TeachPrimeImplicants", "простые импликанты" },
    { "TeachPrimeImplicates", "простые имплиценты" },
    { "TeachOfPrimeImplicants", "простых импликант" },
    { "TeachOfPrimeImplicates", "простых имплицент" },
    { "TeachImplicate", "имплицента" },
    { "TeachTermHeading", "Терм (%1): %2" },
    { "TeachCells", "Клетки: %1" },
    { "TeachFixed", "Постоянные переменные: %1 — терм %2" },
    { "TeachFixedValue", "%1 = %2" },
    { "TeachDontCares", "Безразличные клетки в нём: %1" },
    { "TeachEssential", "Существенный: из всех %2 только он покрывает набор %1." },
    { "TeachChosen", "Выбран, чтобы покрыть наборы, которых не покрывает другой терм покрытия: %1." },
    { "TeachAlternatives", "Эти наборы покрывают и другие %2: %1." },
    { "TeachCoveredByOthers", "Все его клетки покрывают и другие термы покрытия." },
    { "TeachNotPrime", "Не простой: его содержит %1 %2, в которой литералов меньше." },
    { "TeachSelectTerm",
        "Выберите строку результата или наведите мышь на её контур: здесь появится, из каких клеток состоит терм, "
        "какие переменные в нём постоянны и зачем он в покрытии." },
    { "TeachResultsOld", "Результаты относятся к прежней карте — F5 обновит их." },
    { "TeachOtherDnf", "Минимальная ДНФ той же карты: %1 — термов: %2, литералов: %3" },
    { "TeachOtherKnf", "Минимальная КНФ той же карты: %1 — термов: %2, литералов: %3" },
    { "TeachOtherSearching", "Минимум другой формы ищется…" },
    { "TeachOtherNotProven", "(минимальность не доказана)" },
    { "TeachShowOtherLoops", "Показать её контуры" },
    { "TeachHideOtherLoops", "Скрыть её контуры" },
    { "TeachSolution", "Решение %1 из %2" },
    { "TeachSolutionAtLeast", "Решение %1 из не менее чем %2" },
    { "TeachSolutionsSearching", "Поиск всех минимальных покрытий…" },
    { "TeachSolutionsAfterExact", "Все минимальные покрытия показываются после точного анализа (Shift+F5)." },
    { "TeachSolutionsNotProven", "Минимум не доказан: показано найденное покрытие." },
    { "TeachCheckHowTo", "Проверьте свой ответ: «Проверить ответ...» в меню «Карта»." },
    { "TeachChecking", "Проверка ответа…" },
    { "TeachCheckOld", "Проверка относится к прежней карте: проверьте ответ снова." },
    { "TeachVerdictMinimum", "Ответ равносилен карте и минимален." },
    { "TeachVerdictNotMinimum", "Ответ равносилен карте, но не минимален." },
    { "TeachVerdictWrong", "Ответ не равносилен карте: отличаются клетки (%1), первая — набор %2." },
    { "TeachDiffers", "Набор %1: на карте %2, в ответе %3" },
    { "TeachNotImplicant", "не %1: покрывает набор %2, где на карте %3" },
    { "TeachPrime", "простая" },
    { "TeachDroppable", "не простая: можно убрать %1 (останется %2)" },
    { "TeachRedundant", "лишняя: её клетки со значением %1 покрывают и другие термы" },
    { "TeachNeeded", "нужная" },
    { "TeachNeverTrue", "никогда не истинна: в ней переменная и её отрицание; лишняя" },
    { "TeachAlwaysTrue", "всегда истинна: в ней переменная и её отрицание; лишняя" },
    { "TeachCost", "Стоимость: ответ — термов %1, литералов %2; минимум — термов %3, литералов %4" },
    { "TeachMinimumNotProven", "(минимум не доказан)" },
    { "TeachLoopsHowTo",
        "Включите «Мои контуры» в меню «Карта» и обводите клетки мышью: перетаскивание рисует контур, с Ctrl — "
        "добавляет блок к выбранному контуру (так рисуются группы через край карты и четыре угла). Щелчок "
        "выбирает контур, Delete удаляет выбранный." },
    { "TeachLoopGroup", "Контур %1: группа %2, клеток в ней: %3; %4" },
    { "TeachLoopNotPowerOfTwo", "Контур %1: не группа — клеток в нём %2, а в группе их 1, 2, 4, 8…" },
    { "TeachLoopNotCube",
        "Контур %1: не группа — его клетки (их %2) лежат в группе %3, клеток в которой %4, но заполняют её не "
        "целиком" },
    { "TeachLoopsTogether", "Все контуры вместе как ответ. %1" },
    { "TeachMinimumSearching", "минимум ищется…" },
    { "TeachLoopsLeftOut", "Контуры, не образующие группу, в проверку покрытия не входят." },
};

} // namespace

std::string TermWriting::text(const Cube& term) const
{
    return termText(term, map.shape.variableCount, method, map.names);
}

TeachTexts::TeachTexts(QObject* owner)
    : QObject(owner)
    , m_owner(owner)
{
    // The signal is forwarded for each action by itself, so a language that rewords twenty texts
    // can emit Changed twenty times in a row, and its slots must bear such a burst.
    for (const auto& [name, text] : kTexts)
        connect(textHolder(owner, name, QString::fromUtf8(text)), &QAction::changed, this, &TeachTexts::Changed);
}

QAction* TeachTexts::holder(const char* name) const
{
    return m_owner->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// A name that matches no holder gives an empty string, and filling arguments into that leaves it
// empty, so a misspelt name shows as a blank text and not as a crash.
QString TeachTexts::Text(const char* name) const
{
    const QAction* found = holder(name);
    return found ? found->text() : QString();
}

QString TeachTexts::QuotedTerm(const TermWriting& writing, const Cube& term) const
{
    const std::string text = writing.text(term);
    // A term of no literal is the constant it stands for: a product that always holds, a sum that never does.
    const QString written = text.empty() ? QString(writing.method == gmKNF ? QLatin1Char('0') : QLatin1Char('1'))
                                         : QString::fromStdString(text);
    return Text("TeachQuoted").arg(written);
}

// Gathers neighbouring numbers into runs in one pass, which needs forEach to hand them over in
// ascending order. For 0, 1, 2, 3 and 8 the run from 0 stays open until 8 arrives, is written as
// "0-3", and the last add() appends ", 8". An empty set gives an empty string.
QString TeachTexts::SetList(const CellSet& cells)
{
    QString text;
    int low = -1;
    int high = -1;
    // Writes the open run. Low is -1 until the first number is seen, so the call made then, or for
    // an empty set, adds nothing.
    const auto add = [&] {
        if (low < 0)
            return;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += QString::number(low);
        // Two neighbours are listed, as in "4, 5"; the dash starts at three numbers.
        if (high == low + 1)
            text += QStringLiteral(", ") + QString::number(high);
        else if (high > low)
            text += QLatin1Char('-') + QString::number(high);
    };
    cells.forEach([&](int m) {
        if (low < 0 || m != high + 1) {
            add();
            low = m;
        }
        high = m;
    });
    add();
    return text;
}

QString TeachTexts::implicantWord(const TermWriting& writing, bool prime) const
{
    if (prime)
        return Text(writing.method == gmKNF ? "TeachPrimeImplicate" : "TeachPrimeImplicant");
    return Text(writing.method == gmKNF ? "TeachImplicate" : "TeachImplicant");
}

// Writes one literal by building a term in which the other variables are free. With four
// variables, variable 2 has bit 1 << 2 = 4, the free mask is 15 & ~4 = 11, and the fixed value
// keeps just that bit of the term. The masks have room for eight variables.
QString TeachTexts::literal(const TermWriting& writing, const Cube& term, int variable) const
{
    const int n = writing.variableCount();
    const unsigned bit = 1U << (n - variable);
    const unsigned all = (1U << n) - 1;
    return QString::fromStdString(
        writing.text(Cube { static_cast<std::uint8_t>(all & ~bit), static_cast<std::uint8_t>(term.fixedValue & bit) }));
}

// Goes from what the term is to why it is in the cover. The reasons exclude one another, so an
// essential term and one whose cells are covered elsewhere return early, and the last lines are
// reached only by a term chosen for cells that no other cover term has.
QStringList TeachTexts::Explanation(const TermWriting& writing, const TermExplanation& e) const
{
    const int n = writing.variableCount();
    QStringList values;
    for (int v = 1; v <= n; ++v) {
        const unsigned bit = 1U << (n - v);
        // A clear bit in the free mask marks a fixed variable, and variable 1 has the highest bit.
        // With three variables, free mask 010 and fixed value 100 give the first variable as 1 and
        // the third as 0.
        if (!(e.term.freeMask & bit))
            values << Text("TeachFixedValue")
                          .arg(QString::fromStdString(writing.map.names[static_cast<std::size_t>(v)]),
                              (e.term.fixedValue & bit) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QStringList lines;
    lines << Text("TeachCells").arg(SetList(e.cells));
    // A term of no literal gets the word for none. Both strings go in with one arg call, so a
    // percent sign in a variable name is not read as a marker.
    lines << Text("TeachFixed")
                 .arg(values.isEmpty() ? Text("TeachNone") : values.join(QStringLiteral(", ")),
                     QuotedTerm(writing, e.term));
    lines << Text("TeachDontCares").arg(e.dontCares.any() ? SetList(e.dontCares) : Text("TeachNone"));
    if (!e.prime && e.primeAbove)
        lines << Text("TeachNotPrime").arg(implicantWord(writing, true), QuotedTerm(writing, *e.primeAbove));
    if (e.essential) {
        lines << Text("TeachEssential")
                     .arg(e.essentialCell)
                     .arg(Text(writing.method == gmKNF ? "TeachOfPrimeImplicates" : "TeachOfPrimeImplicants"));
        return lines;
    }
    if (e.coveredOnlyByIt.none()) {
        lines << Text("TeachCoveredByOthers");
        return lines;
    }
    lines << Text("TeachChosen").arg(SetList(e.coveredOnlyByIt));
    if (!e.alternatives.empty()) {
        QStringList others;
        for (const Cube& other : e.alternatives)
            others << QuotedTerm(writing, other);
        lines << Text("TeachAlternatives")
                     .arg(others.join(QStringLiteral(", ")),
                         Text(writing.method == gmKNF ? "TeachPrimeImplicates" : "TeachPrimeImplicants"));
    }
    return lines;
}

// Equivalence is settled first, since being minimal means nothing for a wrong answer. The wrong
// case reads the first difference, so the list must hold one whenever equivalent() is false.
QString TeachTexts::Verdict(const AnswerCheck& check) const
{
    if (!check.equivalent())
        return Text("TeachVerdictWrong").arg(check.differences.size()).arg(check.differences.front().setNumber);
    return Text(check.isMinimum ? "TeachVerdictMinimum" : "TeachVerdictNotMinimum");
}

QString TeachTexts::Difference(const CellDifference& difference) const
{
    return Text("TeachDiffers").arg(difference.setNumber).arg(difference.mapValue).arg(difference.answerValue);
}

QString TeachTexts::TermFindings(const TermWriting& writing, const QString& written, const AnswerJudgement& judged,
    const std::optional<Cube>& region) const
{
    const QString head = Text("TeachQuoted").arg(written) + QStringLiteral(": ");
    // A variable together with its negation makes a product 0 and a sum 1, hence the two texts.
    // The rest of the judgement is not read for such a term.
    if (judged.empty)
        return head + Text(writing.method == gmKNF ? "TeachAlwaysTrue" : "TeachNeverTrue");
    const TermJudgement& j = judged.judged;
    QStringList findings;
    if (!j.implicant) {
        // The conflicting map value depends on the form: a product must not cover a 0, a sum must
        // not cover a 1.
        findings << Text("TeachNotImplicant")
                        .arg(implicantWord(writing, false))
                        .arg(j.offCell)
                        .arg(writing.method == gmKNF ? 1 : 0);
    } else {
        findings << implicantWord(writing, false);
        // The region is read only here, for an implicant that is not prime, and must hold a value
        // then.
        findings << (j.prime
                ? Text("TeachPrime")
                : Text("TeachDroppable")
                      .arg(literal(writing, *region, j.droppableVariable), QuotedTerm(writing, j.widened)));
    }
    // Being needed is a separate question from being an implicant, so this finding is added in
    // both cases. The value named is the one the form covers.
    findings << (j.redundant ? Text("TeachRedundant").arg(writing.method == gmKNF ? 0 : 1) : Text("TeachNeeded"));
    return head + findings.join(QStringLiteral(", "));
}

QString TeachTexts::CostLine(const AnswerCheck& check) const
{
    QString line = Text("TeachCost")
                       .arg(check.answer.terms)
                       .arg(check.answer.literals)
                       .arg(check.minimum.terms)
                       .arg(check.minimum.literals);
    if (!check.minimumProven)
        line += QLatin1Char(' ') + Text("TeachMinimumNotProven");
    return line;
}

// Tells a group from a loop that is none, and says in which of two ways the latter fails. The
// index counts from 0, the shown number from 1. A loop without cells gives an empty string, which
// the caller has to expect.
QString TeachTexts::LoopLine(
    const TermWriting& writing, int index, const LoopVerdict& loop, const LoopsCheck& check) const
{
    const int number = index + 1;
    if (loop.shape.cellCount == 0)
        return {};
    if (loop.term < 0) {
        // A power of two shares no bit with the number below it: 4 & 3 is 0, while 6 & 5 is 4.
        // Zero would pass too, but has been returned above.
        if ((loop.shape.cellCount & (loop.shape.cellCount - 1)) != 0)
            return Text("TeachLoopNotPowerOfTwo").arg(number).arg(loop.shape.cellCount);
        // The count fits a group but the cells do not: sets 0, 1, 2 and 4 are four cells, yet the
        // group around them is 0-7, with eight.
        return Text("TeachLoopNotCube")
            .arg(number)
            .arg(loop.shape.cellCount)
            .arg(QuotedTerm(writing, loop.shape.span))
            .arg(loop.shape.spannedCells);
    }
    const std::size_t term = static_cast<std::size_t>(loop.term);
    const Cube& group = check.groups[term];
    QString findings
        = TermFindings(writing, QString::fromStdString(writing.text(group)), check.cover.terms[term], group);
    // The loop line names the group itself, so the quoted head is cut off, together with the two
    // characters of its separator.
    findings = findings.mid(findings.indexOf(QStringLiteral(": ")) + 2);
    return Text("TeachLoopGroup").arg(number).arg(QuotedTerm(writing, group)).arg(loop.shape.cellCount).arg(findings);
}

} // namespace tessel::ui
