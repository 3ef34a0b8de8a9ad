// The map as a picture, from the main window: the picture of the map as the
// view shows it (loops while they are shown, the formula while the result
// lines are), saved through a file dialog or put on the clipboard.
#pragma once

#include "picture/MapPicture.h"
#include "picture/PictureFile.h"

#include <QObject>

#include <functional>

class QDialog;
class QWidget;

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

class FileDialog;
class TesselGridView;

class MapPictures : public QObject {
    Q_OBJECT
public:
    /// \a runModal shows the file dialog (the main window's, so that tests answer it).
    MapPictures(QWidget* window, TesselGridView& view, std::function<int(QDialog&)>& runModal);

    /// The map as the view shows it now.
    MapPicture Current() const;
    /// PNG at twice the scale of the window's screen, so that it stays sharp on a slide.
    PngEncoder Png() const;
    FileDialog* Dialog() const { return m_dialog; }

public slots:
    /// Asks for a file name (the extension, or the type chosen, gives the format), asks before replacing a
    /// file, and writes the picture; an error names the file.
    void SaveAs();
    /// Puts the picture on the clipboard as an image and as SVG.
    void Copy();

private:
    QWidget* m_window;
    TesselGridView& m_view;
    std::function<int(QDialog&)>& m_runModal;
    FileDialog* m_dialog;
};

} // namespace tessel::ui
