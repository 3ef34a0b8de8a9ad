/*
 * Takes a picture of the map from the view at the moment of the request and hands it to a file or
 * to the clipboard. Both ways go through Current(), so they follow the same visibility of loops
 * and result lines, and both scale pixels by the window's screen. Saving settles the name and the
 * replacing of an existing file first, and reads the map only then.
 */
#include "ui/MapPictures.h"

#include "painter/PicturePainter.h"
#include "painter/PngPicture.h"
#include "picture/SvgPicture.h"
#include "ui/FileDialog.h"
#include "ui/TesselGridView.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace tessel::ui {

namespace {

constexpr double kSlideScale = 2.0;

/// Without loops the formula is written in one colour, as nothing on the map matches its colours.
void dropLoops(MapPicture& picture)
{
    picture.loops.clear();
    for (auto& line : picture.formula) {
        for (FormulaRun& run : line)
            run.term = -1;
    }
}

} // namespace

MapPictures::MapPictures(QWidget* window, TesselGridView& view, std::function<int(QDialog&)>& runModal)
    : QObject(window)
    , m_window(window)
    , m_view(view)
    , m_runModal(runModal)
    , m_dialog(new FileDialog(window, QFileDialog::AcceptSave))
{
    m_dialog->setObjectName(QStringLiteral("PictureDialog"));
    m_dialog->SetTitle(QStringLiteral("Сохранить рисунок"));
    m_dialog->SetFilter(QStringLiteral("Рисунок SVG|*.svg|Рисунок PNG|*.png|Документ LaTeX с рисунком TikZ|*.tex"));
    m_dialog->SetDefaultExt(QStringLiteral("svg"));
}

MapPicture MapPictures::Current() const
{
    MapPicture picture = m_view.Grid().Picture(m_view.ResultLinesShown());
    if (!m_view.LoopsVisible())
        dropLoops(picture);
    return picture;
}

PngEncoder MapPictures::Png() const
{
    // A screen ratio of 1.5 gives 2.0 * 1.5 = 3.0. The encoder holds the number by value, so it
    // keeps the scale of the screen at the time of this call.
    const double scale = kSlideScale * m_window->devicePixelRatioF();
    return [scale](const MapPicture& picture) { return pngPicture(picture, scale); };
}

void MapPictures::SaveAs()
{
    // An accepted dialog with an empty name counts as a cancel.
    if (m_runModal(*m_dialog) != QDialog::Accepted || m_dialog->FileName().isEmpty())
        return;
    const QString name = m_dialog->FileName();
    TTesselGrid& grid = m_view.Grid();
    if (QFileInfo::exists(name)
        && grid.ShowMessage(MessageKind::Warning, "This file already exist, replace ?", MessageButtons::YesNo)
            != MessageAnswer::Yes)
        return;
    if (const Status written = writePictureFile(name.toStdString(), Current(), Png()); !written)
        grid.ShowMessage(MessageKind::Error, written.error());
}

void MapPictures::Copy()
{
    const MapPicture picture = Current();
    // The clipboard takes ownership in setMimeData, so nothing here deletes the data.
    auto* data = new QMimeData;
    data->setImageData(pictureImage(picture, kSlideScale * m_window->devicePixelRatioF()));
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svgPictureText(picture)));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace tessel::ui
