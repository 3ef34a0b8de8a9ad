// The start of the desktop application with settings and language files at
// the largest size that is read (4 MiB), in the shapes that cost most: line
// ends only, a section of very many keys, very many sections, one value of
// megabytes (a language file name among them, which the start quotes in a
// message) and a language file of many texts. Each run lays out every message
// box the start would show, since laying out a long text is what stalls a box.
// Timed offscreen, from the creation of the windows to the first idle moment
// after the main window is shown.
#include "OffscreenMain.h"
#include "storage/IniFile.h"
#include "ui/Application.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

constexpr std::size_t kFileSize = tessel::kMaxIniFileSize;

/// Lays out each message as a message box would, and answers as nobody clicked.
class LaidOutMessages : public tessel::MessagePort {
public:
    tessel::MessageAnswer showMessage(
        tessel::MessageKind, std::string_view text, tessel::MessageButtons buttons) override
    {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        box.setTextFormat(Qt::PlainText);
        benchmark::DoNotOptimize(box.sizeHint().width());
        return tessel::defaultAnswer(buttons);
    }
};

/// \a unit repeated until the text is \a size bytes long (cut in the last repetition).
std::string repeated(const std::string& unit, std::size_t size)
{
    std::string text;
    text.reserve(size + unit.size());
    while (text.size() < size)
        text += unit;
    text.resize(size);
    return text;
}

std::string manyKeys(const std::string& section, const std::string& keyPrefix)
{
    std::string text = "[" + section + "]\n";
    for (int i = 0; text.size() < kFileSize - 64; ++i)
        text += keyPrefix + std::to_string(i) + "=value " + std::to_string(i) + "\n";
    return text;
}

std::string manySections()
{
    std::string text;
    for (int i = 0; text.size() < kFileSize - 64; ++i)
        text += "[S" + std::to_string(i) + "]\nKey=" + std::to_string(i) + "\n";
    return text;
}

std::string longLanguageName()
{
    const std::string head = "[Language]\nCurrentLanguage=";
    return head + repeated("a", kFileSize - head.size() - 5) + ".lng\n";
}

void writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

/// One start in a scratch program folder that holds \a settings as tessel.ini and \a language as
/// Languages/Big.lng; returns the milliseconds to the first idle moment.
double timedStart(const std::string& settings, const std::string& language)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("tessel.ini")), settings);
    if (!language.empty()) {
        QDir(folder.path()).mkdir(QStringLiteral("Languages"));
        writeFile(folder.filePath(QStringLiteral("Languages/Big.lng")), language);
    }
    LaidOutMessages messages;
    QElapsedTimer clock;
    clock.start();
    {
        tessel::ui::Application app(folder.filePath(QStringLiteral("tessel")), {}, &messages);
        app.Form1().RunModal = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        app.Show();
        QCoreApplication::processEvents();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        app.Form1().hide();
        return ms;
    }
}

void startWith(benchmark::State& state, const std::function<std::string()>& settings,
    const std::function<std::string()>& language = {})
{
    const std::string settingsBytes = settings();
    const std::string languageBytes = language ? language() : std::string();
    for (auto _ : state)
        state.SetIterationTime(timedStart(settingsBytes, languageBytes) / 1000.0);
}

void BM_StartWithoutSettings(benchmark::State& state)
{
    startWith(state, [] { return std::string(); });
}
BENCHMARK(BM_StartWithoutSettings)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithSettingsOfLineFeeds(benchmark::State& state)
{
    startWith(state, [] { return repeated("\n", kFileSize); });
}
BENCHMARK(BM_StartWithSettingsOfLineFeeds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithSettingsOfCrLf(benchmark::State& state)
{
    startWith(state, [] { return repeated("\r\n", kFileSize); });
}
BENCHMARK(BM_StartWithSettingsOfCrLf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithSettingsOfManyKeys(benchmark::State& state)
{
    startWith(state, [] { return manyKeys("Language", "Key"); });
}
BENCHMARK(BM_StartWithSettingsOfManyKeys)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithSettingsOfManySections(benchmark::State& state)
{
    startWith(state, manySections);
}
BENCHMARK(BM_StartWithSettingsOfManySections)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithSettingsOfEmptyHeaders(benchmark::State& state)
{
    startWith(state, [] { return repeated("[]\n", kFileSize); });
}
BENCHMARK(BM_StartWithSettingsOfEmptyHeaders)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithLongLanguageName(benchmark::State& state)
{
    startWith(state, longLanguageName);
}
BENCHMARK(BM_StartWithLongLanguageName)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartWithManySupportedLanguages(benchmark::State& state)
{
    startWith(state, [] { return "[Language]\nSupportedLanguages=" + repeated("a,", kFileSize - 64) + "\n"; });
}
BENCHMARK(BM_StartWithManySupportedLanguages)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartWithOneLongSupportedLanguage(benchmark::State& state)
{
    startWith(state, [] { return "[Language]\nSupportedLanguages=" + repeated("a", kFileSize - 64) + "\n"; });
}
BENCHMARK(BM_StartWithOneLongSupportedLanguage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartWithManyRecentFiles(benchmark::State& state)
{
    startWith(state, [] {
        std::string text = "[RecentFiles]\n";
        for (int k = 1; k <= 8; ++k)
            text += "File" + std::to_string(k) + "=/" + repeated("d/", kFileSize / 8 - 64) + "\n";
        return text;
    });
}
BENCHMARK(BM_StartWithManyRecentFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartWithLanguageOfManyTexts(benchmark::State& state)
{
    startWith(
        state, [] { return std::string("[Language]\nCurrentLanguage=Big.lng\n"); },
        [] { return manyKeys("TRANSLATIONS", "Form1.Unknown"); });
}
BENCHMARK(BM_StartWithLanguageOfManyTexts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithLanguageOfLineFeeds(benchmark::State& state)
{
    startWith(
        state, [] { return std::string("[Language]\nCurrentLanguage=Big.lng\n"); },
        [] { return "[TRANSLATIONS]\n" + repeated("\n", kFileSize - 16); });
}
BENCHMARK(BM_StartWithLanguageOfLineFeeds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithLongCaption(benchmark::State& state)
{
    startWith(
        state, [] { return std::string("[Language]\nCurrentLanguage=Big.lng\n"); },
        [] { return "[TRANSLATIONS]\nForm1.N1.Caption=" + repeated("word ", kFileSize - 64) + "\n"; });
}
BENCHMARK(BM_StartWithLongCaption)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tessel::bench::runOffscreen(argc, argv);
}
