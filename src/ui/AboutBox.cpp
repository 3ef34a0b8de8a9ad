/*
 * Builds the about window from widgets at fixed pixel positions and keeps its credits scrolling.
 * The constructor registers the picture's resource, creates the controls, starts a repeating timer
 * and last applies the panel colour, which needs the marquee and the frame to exist. Each timer
 * tick asks the marquee to scroll. Closing goes through done(), which stops the marquee before the
 * dialog ends, and the first show centres the window on its screen.
 */
#include "ui/AboutBox.h"

#include "ui/EffectLabel.h"
#include "ui/Marquee.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

// The picture lives in a resource of the static library; it must be registered by name.
static void initAboutResources()
{
    // The macro declares a function of the global namespace, so it has to be used outside
    // tessel::ui; that is why this wrapper stands here.
    Q_INIT_RESOURCE(about);
}

namespace tessel::ui {

namespace {

constexpr int kRestartIntervalMs = 500;
constexpr QSize kClientSize(282, 230);

/// A rounded rectangle filled with one colour.
class RoundedShape : public QWidget {
public:
    using QWidget::QWidget;
    // A plain member: whoever changes it must call update() to have the shape repainted.
    QColor fill = Qt::white;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(fill);
        // The one-pixel pen is centred on the path, so half a pixel is taken off each side. A
        // width of 161 gives a path from 0.5 to 160.5, and the outline fills whole pixels without
        // being cut at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

/// A picture stretched to the widget's size.
class StretchedImage : public QWidget {
public:
    StretchedImage(const QPixmap& picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(picture)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is fitted to both sides of the widget separately, so its proportions hold
        // only if the widget has the same ones.
        painter.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
};

QFont fontOf(const QStringList& families, int pixelSize, QFont::StyleHint hint)
{
    QFont font;
    // The families are tried in order, and the style hint guides the choice of a substitute when
    // none is installed. The size is in pixels because the controls have fixed pixel geometry.
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

TAboutBox::TAboutBox(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , voxLanguage1(context)
{
    // This must precede createControls(), which loads the picture from the resource.
    initAboutResources();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    createControls();

    // The timer runs from creation on, also while the window is hidden.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kRestartIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    Timer1->start();

    FormCreate();
}

void TAboutBox::createControls()
{
    // Each control gets this dialog as its parent, which deletes it; the member pointers do not
    // own anything.
    fcLabel2 = new EffectLabel(this);
    fcLabel2->setObjectName(QStringLiteral("fcLabel2"));
    fcLabel2->setTextFormat(Qt::PlainText);
    fcLabel2->setText(QStringLiteral(TESSEL_PRODUCT_LABEL));
    fcLabel2->setFont(fontOf({ QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans") }, 19, QFont::SansSerif));
    fcLabel2->setTextColor(QColor(0, 128, 0));
    fcLabel2->setRaised(true);
    fcLabel2->setAlignment(Qt::AlignCenter);
    fcLabel2->setGeometry(19, 6, 244, 27);

    Image1 = new StretchedImage(QPixmap(QStringLiteral(":/tessel/icons/tessel-about.png")), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(22, 48, 65, 65);

    fcLabel1 = new EffectLabel(this);
    fcLabel1->setObjectName(QStringLiteral("fcLabel1"));
    fcLabel1->setTextFormat(Qt::PlainText);
    fcLabel1->setText(QStringLiteral("Tessel Team"));
    fcLabel1->setFont(
        fontOf({ QStringLiteral("Brush Script MT"), QStringLiteral("DejaVu Serif") }, 16, QFont::Cursive));
    fcLabel1->setTextColor(QColor(128, 128, 0));
    fcLabel1->setOutline(Qt::white, 1.5);
    fcLabel1->setShadow(QColor(0, 0, 0, 60), QPoint(5, 7));
    fcLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fcLabel1->setGeometry(2, 122, 108, 40);

    Shape1 = new RoundedShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(112, 40, 161, 145);

    // Created after Shape1, so it lies above it. It also lies inside it: the frame spans 112 to
    // 273 across and the marquee 120 to 265, which leaves a border of 8 pixels on either side.
    mrqMarquee1 = new TmrqMarquee(this);
    mrqMarquee1->setObjectName(QStringLiteral("mrqMarquee1"));
    mrqMarquee1->setFrameShape(QFrame::NoFrame);
    mrqMarquee1->SetBevelWidth(3);
    mrqMarquee1->setFont(
        fontOf({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") }, 12,
            QFont::SansSerif));
    mrqMarquee1->SetScrollDown(false);
    mrqMarquee1->SetJustify(tjCenter);
    mrqMarquee1->SetItems(CreditLines());
    mrqMarquee1->setGeometry(120, 48, 145, 128);

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::HLine);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(6, 192, 270, 4);

    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(103, 200, 77, 25);
    // accept() ends in done(), so the button also stops the credits.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList TAboutBox::CreditLines()
{
    // Short lines: the panel shows about sixteen characters of its bold font.
    return {
        QStringLiteral(TESSEL_PRODUCT_LABEL),
        QString(),
        QStringLiteral("Karnaugh map"),
        QStringLiteral("minimizer"),
        QString(),
        QStringLiteral("2 to 8 variables"),
        QStringLiteral("DNF and KNF"),
        QString(),
        QStringLiteral("Neighbour gluing"),
        QStringLiteral("Cover selection"),
        QString(),
        QStringLiteral("Map files"),
        QStringLiteral("HTML export"),
        QStringLiteral("Truth tables"),
        QString(),
        QStringLiteral("Made with"),
        QStringLiteral("C++20 and Qt 6"),
        QString(),
        QStringLiteral("Thanks to all"),
        QStringLiteral("students and"),
        QStringLiteral("teachers who"),
        QStringLiteral("tried it"),
    };
}

void TAboutBox::FormCreate()
{
    // When this returns false, the colours below are not applied and the frame stays white.
    if (!voxLanguage1.InitLanguage(this))
        return;
    mrqMarquee1->SetColor(kAboutPanelColor);
    // Shape1 is declared as a plain QWidget because RoundedShape is known only in here. The cast
    // holds as long as createControls() creates it as a RoundedShape.
    static_cast<RoundedShape*>(Shape1)->fill = kAboutPanelColor;
    Shape1->update();
}

QColor TAboutBox::ShapeColor() const
{
    return static_cast<const RoundedShape*>(Shape1)->fill;
}

void TAboutBox::Timer1Timer()
{
    // This is called on each tick, whether or not a pass is under way.
    mrqMarquee1->SetScrolling(true);
}

void TAboutBox::FormClose()
{
    mrqMarquee1->SetScrolling(false);
}

void TAboutBox::done(int result)
{
    // The OK button, Esc and the title bar's close button all arrive in done(), so this one call
    // covers every way of closing.
    FormClose();
    QDialog::done(result);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Only the first show moves the window; later ones leave it where the user put it.
    if (!m_centred) {
        m_centred = true;
        // Half the window is subtracted from the screen's centre: with a free area of 1920 by 1040
        // at the origin, (959, 519) less (140, 114) puts the corner at (819, 405). The available
        // geometry leaves out taskbars.
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

} // namespace tessel::ui
