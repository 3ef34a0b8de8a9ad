// TAboutBox: the about window with the product's title, its makers, its
// picture and the credit lines scrolling on a marquee.
#pragma once

#include "ui/AppContext.h"
#include "ui/VoxLanguage.h"

#include <QColor>
#include <QDialog>

class QFrame;
class QPushButton;
class QTimer;

namespace tessel::ui {

class EffectLabel;
class TmrqMarquee;

/// The colour of the marquee and of the frame behind it.
inline const QColor kAboutPanelColor(192, 205, 158);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(AppContext& context, QWidget* parent = nullptr);

    /// The credit lines; empty lines make gaps.
    static QStringList CreditLines();

    EffectLabel* fcLabel2 = nullptr;
    QWidget* Image1 = nullptr;
    EffectLabel* fcLabel1 = nullptr;
    QWidget* Shape1 = nullptr;
    TmrqMarquee* mrqMarquee1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* Timer1 = nullptr;
    TvoxLanguage voxLanguage1;

    /// The fill colour of the rounded frame Shape1.
    QColor ShapeColor() const;

public slots:
    /// Every 500 ms: starts a pass of the credits unless one is running.
    void Timer1Timer();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void FormCreate();
    /// Stops the credits when the window closes.
    void FormClose();

    bool m_centred = false;
};

} // namespace tessel::ui
