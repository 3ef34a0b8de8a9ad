// Finds the components a window owns by name and reads or sets their text
// properties by name, the way the language files address them.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace tessel::ui {

/// The components of \a form: its descendants that carry an objectName, in creation order (a parent before its
/// children). Actions, menus and dialogs that the window owns are among them; the window itself is not. The
/// insides of a dialog the window owns and of Qt's composite controls (names beginning with "qt_", the edit of a
/// combo box, the buttons of a tab bar) are not components.
std::vector<QObject*> ownedComponents(QWidget* form);

/// The first component of \a form whose name equals \a name without regard to ASCII letter case.
QObject* findComponent(QWidget* form, QStringView name);

/// The text properties that \a component has, in the order the template records them ("Caption", "Hint", "Text"
/// first, then those only a hand-written entry names: "Title", "Filter", "DefaultExt").
///
/// Caption: the text of a button, check box, radio button, label or action, the title of a group box or menu, the
/// tab text of a tab page. Hint: the tool tip and status tip; an action's hint is its status tip, and a widget
/// whose hint shows only in the status bar (status tip set, tool tip empty) keeps its tool tip empty when its hint
/// is set. Text: the text of a line edit, of a combo box or spin box, the plain text of an editable text box.
/// Title, Filter, DefaultExt: a dialog's window title, a file dialog's name filters written in the
/// "Description|*.ext|..." form and its default suffix.
QStringList textPropertyNames(const QObject* component);

/// The value of the text property \a property (any ASCII letter case), or nothing when it has no such property.
std::optional<QString> readTextProperty(const QObject* component, QStringView property);

/// Sets the text property \a property (any ASCII letter case) to \a value; false when it has no such property.
/// Setting a line edit's text runs its change handlers, as typing would.
bool writeTextProperty(QObject* component, QStringView property, const QString& value);

/// \a value as a tool tip that shows it as written: a text that Qt would take for markup is escaped.
QString plainToolTip(const QString& value);

/// ASCII-only case-insensitive equality: "a".."z" match "A".."Z", every other character matches only itself.
bool equalsIgnoringAsciiCase(QStringView a, QStringView b);

/// Converts between "Description|*.a; *.b|..." filters and Qt's "Description (*.a *.b)" name filters.
QStringList nameFiltersFromPipeFilter(const QString& filter);
QString pipeFilterFromNameFilters(const QStringList& nameFilters);

} // namespace tessel::ui
