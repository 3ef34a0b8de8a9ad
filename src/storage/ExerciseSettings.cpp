/*
 * Reads and writes the choices of two dialogs in one shared section, where a key prefix keeps them
 * apart. Reading and writing must build the same keys, or a saved choice is not found again.
 */
#include "storage/ExerciseSettings.h"

#include <optional>
#include <vector>

namespace tessel {

namespace {

std::string keyOf(ChoicesOf dialog, std::string_view name)
{
    return (dialog == ChoicesOf::RandomFunction ? "Random" : "Sheet") + std::string(name);
}

constexpr int kMaxCount = 100;

/// A count of 1 to 100 written in decimal digits; nothing for anything else.
std::optional<int> countOf(std::string_view text)
{
    // At most three digits reach stoi, so it can neither throw nor overflow. Signs and blanks are
    // refused, while leading zeros pass: "007" gives 7, but "000" and "101" fall outside the
    // range.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int count = std::stoi(std::string(text));
    return count >= 1 && count <= kMaxCount ? std::optional<int>(count) : std::nullopt;
}

} // namespace

RandomChoices readRandomChoices(const IniFile& file, ChoicesOf dialog)
{
    RandomChoices choices;
    choices.request = file.ReadString(kExercisesSection, keyOf(dialog, "Request"));
    choices.seed = file.ReadString(kExercisesSection, keyOf(dialog, "Seed"));
    choices.lastSeed = file.ReadString(kExercisesSection, keyOf(dialog, "LastSeed"));
    // A missing or unusable count leaves the default that RandomChoices starts with.
    if (dialog == ChoicesOf::ExerciseSheet)
        choices.count = countOf(file.ReadString(kExercisesSection, "SheetCount")).value_or(choices.count);
    return choices;
}

Status writeRandomChoices(IniFile& file, ChoicesOf dialog, const RandomChoices& choices)
{
    std::vector<IniEntry> entries {
        { keyOf(dialog, "Request"), choices.request },
        { keyOf(dialog, "Seed"), choices.seed },
        { keyOf(dialog, "LastSeed"), choices.lastSeed },
    };
    if (dialog == ChoicesOf::ExerciseSheet)
        entries.emplace_back("SheetCount", std::to_string(choices.count));
    // All entries go in one call, whose status is the caller's only word on whether they were
    // stored.
    return file.WriteStrings(kExercisesSection, entries);
}

} // namespace tessel
