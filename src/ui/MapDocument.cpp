#include "ui/MapDocument.h"

#include "grid/TesselGrid.h"
#include "map/DisplayText.h"
#include "storage/MapFile.h"
#include "storage/SafeFile.h"
#include "ui/TextHolder.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace tessel::ui {

namespace {

/// The variable count in the header of the map file \a name; 0 when it is no map file that can be read.
int storedVariableCount(const QString& name)
{
    const Result<std::string> bytes = readRegularFileStart(name.toStdString(), MapFileHeader::kSize);
    if (!bytes)
        return 0;
    const Result<MapFileHeader> header = decodeMapFileHeader(*bytes);
    return header && MapShape::isValidCount(header->variableCount) ? header->variableCount : 0;
}

} // namespace

MapDocument::MapDocument(QWidget& window, TTesselGrid& grid)
    : QObject(&window)
    , m_window(window)
    , m_grid(grid)
    , m_newMapText(textHolder(&window, "NewMapText", QStringLiteral("Новая карта")))
    , m_otherSizeText(textHolder(&window, "SaveOtherSizeText",
          QStringLiteral("Файл «%1» хранит карту из %2 переменных, а в карте их %3. Заменить его?")))
{
    connect(m_newMapText, &QAction::changed, this, &MapDocument::Refresh);
    Refresh();
}

void MapDocument::SetFileName(const QString& name)
{
    m_fileName = name;
    Refresh();
}

QString MapDocument::ShownName() const
{
    if (m_fileName.isEmpty())
        return m_newMapText->text();
    return QString::fromStdString(displayText(QFileInfo(m_fileName).fileName().toStdString()));
}

void MapDocument::Refresh()
{
    // "[*]" is where the window puts its mark while it is modified, as desktop programs show unsaved work.
    m_window.setWindowTitle(QStringLiteral("%1[*] \u2014 %2").arg(ShownName(), QStringLiteral(TESSEL_PRODUCT_NAME)));
    m_window.setWindowModified(m_grid.DiffersFromFile());
}

bool MapDocument::ConfirmSave(const QString& name) const
{
    const int stored = storedVariableCount(name);
    if (stored == 0 || stored == m_grid.VariableCount())
        return true;
    const QString shown = QString::fromStdString(displayText(QFileInfo(name).fileName().toStdString()));
    const QString question = m_otherSizeText->text().arg(shown).arg(stored).arg(m_grid.VariableCount());
    return m_grid.ShowMessage(MessageKind::Warning, question.toStdString(), MessageButtons::YesNo)
        == MessageAnswer::Yes;
}

} // namespace tessel::ui
