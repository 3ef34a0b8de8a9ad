// TmrqMarquee: a panel that scrolls its lines of text vertically, one pixel
// every 50 ms, from an empty view through all lines to an empty view.
#pragma once

#include <QColor>
#include <QFrame>
#include <QStringList>

#include <functional>
#include <memory>

class QImage;
class QTimer;

namespace tessel::ui {

/// Horizontal alignment of each line of the marquee.
enum TJustification { tjCenter, tjLeft, tjRight };

/// A rectangle given by its edges, as the marquee computes its areas: Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

class TmrqMarquee : public QFrame {
    Q_OBJECT

public:
    explicit TmrqMarquee(QWidget* parent = nullptr);
    ~TmrqMarquee() override;

    // Published properties.
    bool ScrollDown() const { return m_scrollDown; }
    void SetScrollDown(bool down) { m_scrollDown = down; }
    TJustification Justify() const { return m_justify; }
    void SetJustify(TJustification justify) { m_justify = justify; }
    const QStringList& Items() const { return m_items; }
    /// Copies the lines; a running scroll keeps the image it was started with.
    void SetItems(const QStringList& items) { m_items = items; }
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

    /// Called with the panel when a scroll ends, by reaching its end or by being stopped.
    std::function<void(TmrqMarquee*)> OnDone;

    // State of a scroll.
    bool Active() const { return m_active; }
    int Offset() const { return m_offset; }
    int LineHeight() const { return m_lineHeight; }
    const TRect& ImageRect() const { return m_imageRect; }
    const TRect& ViewRect() const { return m_viewRect; }
    /// The off-screen image with all lines; exists only while a scroll runs.
    const QImage* Image() const { return m_image.get(); }
    QTimer* ScrollTimer() const { return m_scrollTimer; }

    /// Starts a scroll (only when none runs and there are lines) or stops a running one.
    void SetScrolling(bool start);
    /// One tick of the scroll timer: moves the view one pixel, or ends the pass.
    void ScrollStep();

protected:
    /// Builds the off-screen image: an empty band of the panel's height, the lines, another empty band.
    virtual void PrepareImage();
    /// Draws the visible part of the image while a scroll runs, else a plain panel.
    virtual void Paint(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;

private:
    void paintPlainPanel(QPainter& painter);

    bool m_scrollDown = false;
    TJustification m_justify = tjCenter;
    QStringList m_items;
    int m_bevelWidth = 3;
    QColor m_color;

    bool m_active = false;
    int m_offset = 0;
    int m_lineHeight = 0;
    std::unique_ptr<QImage> m_image;
    TRect m_imageRect;
    TRect m_viewRect;
    QTimer* m_scrollTimer = nullptr;
};

} // namespace tessel::ui
