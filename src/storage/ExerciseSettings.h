// The last choices of the random function dialog and of the exercise sheet dialog, kept in a section of the
// settings file of their own after the program's other sections, so that the next start offers them again.
#pragma once

#include "map/Result.h"
#include "storage/IniFile.h"

#include <string>
#include <string_view>

namespace tessel {

/// Section of the dialogs' last choices.
inline constexpr std::string_view kExercisesSection = "Exercises";

/// What one dialog last asked for. The texts are the dialog's to read: a file from outside may hold anything.
struct RandomChoices {
    std::string request; ///< the request's items without a seed, as randomRequestText writes them
    std::string seed; ///< the seed field as the user left it: empty for a new seed each time
    std::string lastSeed; ///< the seed of the function, or of the sheet, made last
    int count = 10; ///< the exercises of a sheet, 1 to 100

    friend bool operator==(const RandomChoices&, const RandomChoices&) = default;
};

/// Which dialog's choices: their keys start with "Random" or "Sheet".
enum class ChoicesOf { RandomFunction, ExerciseSheet };

/// Keys "...Request", "...Seed", "...LastSeed" and, for the sheet, "SheetCount" (a whole number from 1 to 100, 10
/// otherwise). Missing keys keep their defaults.
RandomChoices readRandomChoices(const IniFile& file, ChoicesOf dialog);
Status writeRandomChoices(IniFile& file, ChoicesOf dialog, const RandomChoices& choices);

} // namespace tessel
