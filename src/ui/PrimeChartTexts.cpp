/*
 * Keeps each text of the chart window in a QAction, where it can be replaced while the program
 * runs, and hands out the current wording. kHolders pairs each ChartText with a component name and
 * the built-in Russian text. The constructor turns entry i into m_holders[i], and Text uses the
 * enumerator's value as the index, so table and enumeration must keep the same order. Intro,
 * RowForms and NoCore choose between two texts by the method. Text reads the action at each call,
 * so a listener of Changed gets the new wording by asking again.
 */
#include "ui/PrimeChartTexts.h"

#include "ui/TextHolder.h"

#include <QAction>
#include <QWidget>

namespace tessel::ui {

namespace {

struct Holder {
    ChartText text;
    // The component part of the key in a language file, such as CoreText. Under a changed name,
    // translations written for the old one no longer reach the text.
    const char* name;
    // Placeholders are filled by number, so a wording may reorder them but must keep their
    // meaning: EssentialMarkTip names %2, the set, before %1, the row.
    const char16_t* russian;
};

// Rows are called "строка" wherever the sentence needs no word for implicant or implicate, so that one text
// serves both methods. Every text goes through the Windows-1251 language files: no character outside it.
constexpr Holder kHolders[] = {
    { ChartText::Title, "TitleText", u"Таблица простых импликант" },
    { ChartText::IntroDnf, "IntroDnfText",
        u"Строки — простые импликанты карты (ДНФ) с числом литералов, столбцы — клетки со значением 1 "
        u"(номера наборов). Вычёркивания идут шагами; подсказки у строк и столбцов говорят, на каком шаге и "
        u"почему." },
    { ChartText::IntroKnf, "IntroKnfText",
        u"Строки — простые имплиценты карты (КНФ) с числом литералов, столбцы — клетки со значением 0 "
        u"(номера наборов). Вычёркивания идут шагами; подсказки у строк и столбцов говорят, на каком шаге и "
        u"почему." },
    { ChartText::LegendCover, "LegendCoverText", u"строка покрывает клетку" },
    { ChartText::LegendEssentialCell, "LegendEssentialCellText",
        u"клетку покрывает только эта строка, поэтому строка существенная" },
    { ChartText::LegendEssential, "LegendEssentialText", u"взята в покрытие: без неё отмеченную клетку не покрыть" },
    { ChartText::LegendDominated, "LegendDominatedText",
        u"вычеркнута: другая строка покрывает все её оставшиеся клетки и стоит не больше литералов" },
    { ChartText::LegendNothingLeft, "LegendNothingLeftText", u"все её клетки уже покрыты существенными строками" },
    { ChartText::LegendColumn, "LegendColumnText",
        u"клетка уже покрыта существенной строкой или поглощает другой столбец: покрыв тот, покроем и её" },
    { ChartText::LegendCore, "LegendCoreText",
        u"циклическое ядро: то, что осталось после вычёркиваний; здесь нужно выбирать" },
    { ChartText::LegendChosen, "LegendChosenText",
        u"строка входит в покрытие, показанное в главном окне: она обведена" },
    { ChartText::EssentialWord, "EssentialWordText", u"существенная" },
    { ChartText::DominatedWord, "DominatedWordText", u"поглощена" },
    { ChartText::NothingLeftWord, "NothingLeftWordText", u"не нужна" },
    { ChartText::CoreWord, "CoreWordText", u"в ядре" },
    { ChartText::Core, "CoreText", u"Циклическое ядро: %1" },
    { ChartText::ImplicantForms, "ImplicantFormsText", u"импликанта|импликанты|импликант" },
    { ChartText::ImplicateForms, "ImplicateFormsText", u"имплицента|имплиценты|имплицент" },
    { ChartText::CellForms, "CellFormsText", u"клетка|клетки|клеток" },
    { ChartText::NoCoreDnf, "NoCoreDnfText", u"Циклического ядра нет: существенные импликанты покрывают всё" },
    { ChartText::NoCoreKnf, "NoCoreKnfText", u"Циклического ядра нет: существенные имплиценты покрывают всё" },
    { ChartText::NoTargets, "NoTargetsText", u"На карте нет клеток со значением %1: таблица пуста" },
    { ChartText::NotPrime, "NotPrimeText", u"Терм покрытия %1 не простой: его строки в таблице нет" },
    { ChartText::Stale, "StaleText",
        u"Таблица относится к прежней карте. Откройте её снова командой «Таблица импликант...» в меню «Карта»." },
    { ChartText::TermHeading, "TermHeadingText", u"Терм" },
    { ChartText::LiteralsHeading, "LiteralsHeadingText", u"Лит." },
    { ChartText::SetHeading, "SetHeadingText", u"Набор" },
    { ChartText::WholeMap, "WholeMapText", u"вся карта" },
    { ChartText::SetTip, "SetTipText", u"Набор %1: %2" },
    { ChartText::RowTip, "RowTipText", u"%1: литералов %2; её наборы: %3" },
    { ChartText::EssentialTip, "EssentialTipText", u"Существенная на шаге %1: только она покрывает наборы: %2" },
    { ChartText::DominatedTip, "DominatedTipText",
        u"Поглощена на шаге %1 строкой %2: та покрывает все её оставшиеся клетки и стоит не больше литералов" },
    { ChartText::NothingLeftTip, "NothingLeftTipText",
        u"Не нужна: на шаге %1 все её клетки уже покрыты существенными строками" },
    { ChartText::CoreTip, "CoreTipText", u"Осталась в циклическом ядре" },
    { ChartText::ChosenTip, "ChosenTipText", u"Входит в покрытие, показанное в главном окне" },
    { ChartText::CoveredTip, "CoveredTipText", u"Вычеркнута на шаге %1: её покрывает существенная строка %2" },
    { ChartText::DominatingTip, "DominatingTipText",
        u"Вычеркнута на шаге %1: все строки набора %2 покрывают и её, так что, покрыв набор %2, покроем и её" },
    { ChartText::MarkTip, "MarkTipText", u"%1 покрывает набор %2" },
    { ChartText::EssentialMarkTip, "EssentialMarkTipText", u"Набор %2 покрывает только %1, поэтому она существенная" },
};

// Catches an entry missing from the table or one too many, but not two that are swapped; the
// assertion in the constructor checks the order. EssentialMarkTip has to stay the last enumerator,
// since kCount in the header is derived from it too.
static_assert(std::size(kHolders) == static_cast<std::size_t>(ChartText::EssentialMarkTip) + 1);

} // namespace

PrimeChartTexts::PrimeChartTexts(QWidget* window)
    : QObject(window)
{
    for (std::size_t i = 0; i < std::size(kHolders); ++i) {
        const Holder& holder = kHolders[i];
        // The table lists the texts in the order of the enumeration.
        Q_ASSERT(static_cast<std::size_t>(holder.text) == i);
        QAction* action = textHolder(this, holder.name, QString::fromUtf16(holder.russian));
        // Each holder reports for itself, so a language file that changes several texts causes
        // Changed to be emitted several times.
        connect(action, &QAction::changed, this, &PrimeChartTexts::Changed);
        m_holders[i] = action;
    }
}

// Returns the text with its placeholders still in it; filling them is up to the caller.
QString PrimeChartTexts::Text(ChartText text) const
{
    return m_holders[static_cast<std::size_t>(text)]->text();
}

QString PrimeChartTexts::Intro(TGlueMethod method) const
{
    // Any method other than gmKNF gets the DNF wording, here and in the two methods below.
    return Text(method == gmKNF ? ChartText::IntroKnf : ChartText::IntroDnf);
}

// Gives all three forms in one string with bars between them; the caller splits it and picks the
// form that suits the number.
QString PrimeChartTexts::RowForms(TGlueMethod method) const
{
    return Text(method == gmKNF ? ChartText::ImplicateForms : ChartText::ImplicantForms);
}

// Meant for a chart that has target cells. A map without any has a text of its own, NoTargets,
// which takes the target value instead of depending on the method.
QString PrimeChartTexts::NoCore(TGlueMethod method) const
{
    return Text(method == gmKNF ? ChartText::NoCoreKnf : ChartText::NoCoreDnf);
}

} // namespace tessel::ui
