#include "ui/RecoveryCopy.h"

#include "grid/TesselGrid.h"
#include "storage/RecoveryFile.h"
#include "ui/AppContext.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QWidget>

namespace tessel::ui {

namespace {

const QString kCopyPattern = QStringLiteral("*.tsr");
constexpr int kNameAttempts = 100;

/// A lock on the copy \a path that only a running program holds: one left by a program that ended or was
/// killed is taken over at once, whatever its age.
std::unique_ptr<QLockFile> lockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryCopy::RecoveryCopy(
    QWidget& window, TTesselGrid& grid, const AppContext& context, std::function<QString()> mapFile)
    : QObject(&window)
    , m_grid(grid)
    , m_context(context)
    , m_mapFile(std::move(mapFile))
    , m_folder(QString::fromStdString(context.files.userFolder) + QStringLiteral("Recovery"))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelay);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryCopy::Flush);
    m_question = textHolder(&window, "RecoveryQuestionText", QStringLiteral("Восстановить несохранённую карту?"));
}

RecoveryCopy::~RecoveryCopy() = default; // the lock goes, the copy stays for the next start

QString RecoveryCopy::Question() const
{
    return m_question->text();
}

void RecoveryCopy::MapChanged()
{
    // Not restarted by every keystroke: a long run of typing is still copied every kDelay.
    if (!m_timer.isActive())
        m_timer.start();
}

void RecoveryCopy::Flush()
{
    m_timer.stop();
    if (!m_grid.DiffersFromFile()) {
        removeCopy();
        return;
    }
    if (m_path.isEmpty() && !claimCopy())
        return;
    const Status written = writeRecoveryFile(m_path.toStdString(), m_grid.RecoveryCopy(m_mapFile().toStdString()));
    // Said once: a full disk would otherwise bring a box at every change.
    if (!written && !m_failureShown) {
        m_failureShown = true;
        m_grid.ShowMessage(MessageKind::Error, written.error());
    }
}

bool RecoveryCopy::claimCopy()
{
    if (!QDir().mkpath(m_folder))
        return false;
    const qint64 pid = QCoreApplication::applicationPid();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = m_folder + QStringLiteral("/unsaved-%1-%2.tsr").arg(pid).arg(attempt);
        if (QFile::exists(path))
            continue; // another program's copy, running or left for the next start
        std::unique_ptr<QLockFile> lock = lockOf(path);
        if (!lock->tryLock(0))
            continue;
        m_path = path;
        m_lock = std::move(lock);
        return true;
    }
    return false;
}

void RecoveryCopy::removeCopy()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

std::optional<RecoveredMap> RecoveryCopy::OfferLeftCopy()
{
    const QFileInfoList copies = QDir(m_folder).entryInfoList({ kCopyPattern }, QDir::Files, QDir::Time);
    for (const QFileInfo& info : copies) {
        const QString path = info.absoluteFilePath();
        if (path == m_path)
            continue;
        std::unique_ptr<QLockFile> lock = lockOf(path);
        if (!lock->tryLock(0))
            continue; // the copy of a program that runs
        Result<RecoveredMap> copy = readRecoveryFile(path.toStdString());
        if (!copy) {
            // Kept under another name for a look by hand, and not offered again.
            m_grid.ShowMessage(MessageKind::Error, copy.error());
            QFile::rename(path, path + QStringLiteral(".damaged"));
            continue;
        }
        if (m_grid.ShowMessage(MessageKind::Information, Question().toStdString(), MessageButtons::YesNo)
            != MessageAnswer::Yes) {
            QFile::remove(path); // declined on purpose: gone
            continue;
        }
        removeCopy();
        m_path = path;
        m_lock = std::move(lock);
        return std::move(copy.value());
    }
    return std::nullopt;
}

} // namespace tessel::ui
