// The interface language in one step: the submenu "Язык" of the settings menu
// lists the built-in language and every language found, the current one
// checked, and at the first start a small chooser offers the same list before
// anything else. Either switches every window at once and stores the choice,
// as the language box of the options dialog does.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace tessel::ui {

class TOptions;

class LanguageMenu : public QObject {
    Q_OBJECT
public:
    /// Adds the submenu to \a settingsMenu of \a window; the chooser is run through \a runModal.
    LanguageMenu(QWidget& window, QMenu& settingsMenu, std::function<int(QDialog&)>& runModal);

    QMenu* Menu() const { return m_menu; }
    /// The languages come from, and go to, the options dialog.
    void Bind(TOptions* options) { m_options = options; }
    /// Asks for the interface language when there is more than one to choose from; true when one was chosen.
    bool OfferChoice();

private:
    void fillMenu();

    QWidget& m_window;
    std::function<int(QDialog&)>& m_runModal;
    TOptions* m_options = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_chooserTitle = nullptr;
    QAction* m_chooserPrompt = nullptr;
};

} // namespace tessel::ui
