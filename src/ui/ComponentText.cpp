/*
 * Maps property names such as "Caption" to typed Qt getters and setters, so that texts can be
 * addressed by component and property name. collect walks the object tree to give the named
 * components, and findComponent searches that list. A table pairs each property name with a read
 * and a write function; an empty optional from the read function means the object lacks the
 * property. The public functions look up the table and use that answer as their test before
 * writing. Filters are also converted between the pipe form and Qt's name filters here.
 */
#include "ui/ComponentText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include <array>
#include <functional>

namespace tessel::ui {

namespace {

// Controls whose children are their own parts (a combo box's edit, a grid's cell editor), never components of
// the window.
bool isComposite(const QObject* object)
{
    // The base classes cover the derived controls: QAbstractButton takes in check boxes and radio
    // buttons, QAbstractScrollArea takes in lists, tables and text editors. The control itself can
    // still be collected; just the walk stops at it.
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object)
        || qobject_cast<const QTabBar*>(object) || qobject_cast<const QLineEdit*>(object)
        || qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QAbstractScrollArea*>(object);
}

// The dialog is listed as a component of its owner, but its contents belong to its own window and
// are not walked.
bool isOwnedDialog(const QObject* object)
{
    return qobject_cast<const QDialog*>(object) != nullptr;
}

// Showing a page raises it to the end of its parent's children; the pages of a stack keep their own order.
QObjectList childrenInCreationOrder(QObject* parent)
{
    auto* stack = qobject_cast<QStackedWidget*>(parent);
    if (!stack)
        return parent->children();
    // Pages come first, by stack index, then whatever else the stack owns, such as its layout. The
    // contains test keeps a page from being listed twice.
    QObjectList ordered;
    for (int i = 0; i < stack->count(); ++i)
        ordered << stack->widget(i);
    for (QObject* child : parent->children()) {
        if (!ordered.contains(child))
            ordered << child;
    }
    return ordered;
}

// Depth first, adding an object before its children, which gives the parent-before-child order
// that findComponent relies on for duplicate names.
void collect(QObject* parent, std::vector<QObject*>& out)
{
    for (QObject* child : childrenInCreationOrder(parent)) {
        const QString name = child->objectName();
        // Leaving out an object does not stop the walk below it. The inner stack of a QTabWidget
        // has a "qt_" name and is skipped, yet its pages are still reached through it.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            out.push_back(child);
        if (!isComposite(child) && !isOwnedDialog(child))
            collect(child, out);
    }
}

// The tab widget that shows \a page as one of its tabs, with the tab's index.
std::pair<QTabWidget*, int> tabOf(const QObject* object)
{
    const auto* page = qobject_cast<const QWidget*>(object);
    if (!page || !page->parentWidget())
        return { nullptr, -1 };
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent. A page of a plain stack fails the next cast and has no tab.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (!stack)
        return { nullptr, -1 };
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    if (!tabs)
        return { nullptr, -1 };
    const int index = tabs->indexOf(const_cast<QWidget*>(page));
    return index < 0 ? std::pair<QTabWidget*, int> { nullptr, -1 } : std::pair { tabs, index };
}

// A text from a language file is shown as it stands: markup in it must not turn into links, pictures or
// formatting.
void setPlainLabelText(QLabel* label, const QString& value)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(value);
}

// ---- Caption ----

std::optional<QString> readCaption(const QObject* o)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(o))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(o))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(o))
        return group->title();
    if (auto* action = qobject_cast<const QAction*>(o))
        return action->text();
    if (auto* menu = qobject_cast<const QMenu*>(o))
        return menu->title();
    // Tested last, so a tab page that is itself a group box gives its own title, not the tab text.
    // writeCaption keeps the same order, so that reading and writing reach the same text.
    if (auto [tabs, index] = tabOf(o); tabs)
        return tabs->tabText(index);
    return std::nullopt;
}

bool writeCaption(QObject* o, const QString& value)
{
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(o))
        setPlainLabelText(label, value);
    else if (auto* group = qobject_cast<QGroupBox*>(o))
        group->setTitle(value);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(value);
    else if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(value);
    else if (auto [tabs, index] = tabOf(o); tabs)
        tabs->setTabText(index, value);
    else
        return false;
    return true;
}

// ---- Hint ----

// The status tip holds the hint as written; the tool tip may hold it escaped (plainToolTip).
std::optional<QString> readHint(const QObject* o)
{
    if (auto* action = qobject_cast<const QAction*>(o))
        return action->statusTip();
    // The status tip is preferred because it is unescaped; the tool tip serves widgets that have
    // no status tip.
    if (auto* widget = qobject_cast<const QWidget*>(o))
        return widget->statusTip().isEmpty() ? widget->toolTip() : widget->statusTip();
    return std::nullopt;
}

bool writeHint(QObject* o, const QString& value)
{
    if (auto* action = qobject_cast<QAction*>(o)) {
        action->setStatusTip(value);
        action->setToolTip(plainToolTip(value));
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(o);
    if (!widget)
        return false;
    // Worked out before the status tip is set. Afterwards a widget that had neither tip would look
    // like a status-only one and would never get its tool tip.
    const bool statusOnly = widget->toolTip().isEmpty() && !widget->statusTip().isEmpty();
    widget->setStatusTip(value);
    // A submenu's entry in its parent menu shows the submenu's hint as its own.
    if (auto* menu = qobject_cast<QMenu*>(widget))
        menu->menuAction()->setStatusTip(value);
    if (!statusOnly)
        widget->setToolTip(plainToolTip(value));
    return true;
}

// ---- Text ----

std::optional<QString> readText(const QObject* o)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(o))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(o))
        return combo->currentText();
    // cleanText leaves out the prefix and suffix, so a box showing "12 px" with suffix " px" gives
    // "12", which writeText can parse back.
    if (auto* spin = qobject_cast<const QSpinBox*>(o))
        return spin->cleanText();
    // QTextBrowser derives from QTextEdit, so it has to be ruled out before the QTextEdit test;
    // writeText keeps the same order.
    if (qobject_cast<const QTextBrowser*>(o))
        return std::nullopt; // a page viewer, not an editor
    if (auto* text = qobject_cast<const QTextEdit*>(o))
        return text->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(o))
        return plain->toPlainText();
    return std::nullopt;
}

bool writeText(QObject* o, const QString& value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
        // A fixed list can only select an existing entry, so a text that matches none leaves the
        // choice unchanged.
        if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentText(value);
    } else if (auto* spin = qobject_cast<QSpinBox*>(o)) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        // A text that is no whole number leaves the value alone, yet the result is still true
        // because the property exists. setValue brings a number outside the range to the nearest
        // bound.
        if (ok)
            spin->setValue(number);
    } else if (qobject_cast<QTextBrowser*>(o)) {
        return false;
    } else if (auto* text = qobject_cast<QTextEdit*>(o)) {
        text->setPlainText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(o)) {
        plain->setPlainText(value);
    } else {
        return false;
    }
    return true;
}

// ---- Properties only hand-written entries name ----

std::optional<QString> readTitle(const QObject* o)
{
    // QFileDialog is a QDialog too, so it has Title besides Filter and DefaultExt.
    if (auto* dialog = qobject_cast<const QDialog*>(o))
        return dialog->windowTitle();
    return std::nullopt;
}

bool writeTitle(QObject* o, const QString& value)
{
    auto* dialog = qobject_cast<QDialog*>(o);
    if (dialog)
        dialog->setWindowTitle(value);
    return dialog != nullptr;
}

std::optional<QString> readFilter(const QObject* o)
{
    if (auto* dialog = qobject_cast<const QFileDialog*>(o))
        return pipeFilterFromNameFilters(dialog->nameFilters());
    return std::nullopt;
}

bool writeFilter(QObject* o, const QString& value)
{
    auto* dialog = qobject_cast<QFileDialog*>(o);
    if (dialog)
        dialog->setNameFilters(nameFiltersFromPipeFilter(value));
    return dialog != nullptr;
}

std::optional<QString> readDefaultExt(const QObject* o)
{
    if (auto* dialog = qobject_cast<const QFileDialog*>(o))
        return dialog->defaultSuffix();
    return std::nullopt;
}

bool writeDefaultExt(QObject* o, const QString& value)
{
    auto* dialog = qobject_cast<QFileDialog*>(o);
    if (dialog)
        dialog->setDefaultSuffix(value);
    return dialog != nullptr;
}

// One row of the property table. Both functions must accept the same types of object, because read
// also serves as the test for whether the property exists.
struct TextProperty {
    QStringView name;
    std::optional<QString> (*read)(const QObject*);
    bool (*write)(QObject*, const QString&);
};

// The order of the rows is the order textPropertyNames reports.
const std::array<TextProperty, 6> kTextProperties { {
    { u"Caption", readCaption, writeCaption },
    { u"Hint", readHint, writeHint },
    { u"Text", readText, writeText },
    { u"Title", readTitle, writeTitle },
    { u"Filter", readFilter, writeFilter },
    { u"DefaultExt", readDefaultExt, writeDefaultExt },
} };

const TextProperty* propertyNamed(QStringView name)
{
    for (const TextProperty& property : kTextProperties) {
        if (equalsIgnoringAsciiCase(name, property.name))
            return &property;
    }
    return nullptr;
}

} // namespace

QString plainToolTip(const QString& value)
{
    // Plain text goes back unchanged, since escaping it would show entities such as "&lt;"
    // literally.
    if (!Qt::mightBeRichText(value))
        return value;
    // The wrapper makes Qt treat the value as rich text, so the escaped characters show as typed,
    // and the pre style keeps spaces and line breaks.
    return QStringLiteral("<p style='white-space:pre'>") + value.toHtmlEscaped() + QStringLiteral("</p>");
}

bool equalsIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    // Moves only a to z, by the fixed distance to the capitals: 'c' is 2 past 'a' and becomes 'C'.
    // Cyrillic letters keep their case, and the result does not depend on the locale.
    const auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') ? char16_t(u - u'a' + u'A') : u;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

std::vector<QObject*> ownedComponents(QWidget* form)
{
    // A null form gives an empty list, so findComponent returns null for it as well.
    std::vector<QObject*> out;
    if (form)
        collect(form, out);
    return out;
}

QObject* findComponent(QWidget* form, QStringView name)
{
    // The tree is walked afresh on each call, so components added or renamed since are seen. With
    // duplicate names the first in the list wins.
    for (QObject* component : ownedComponents(form)) {
        if (equalsIgnoringAsciiCase(component->objectName(), name))
            return component;
    }
    return nullptr;
}

QStringList textPropertyNames(const QObject* component)
{
    QStringList names;
    for (const TextProperty& property : kTextProperties) {
        if (property.read(component))
            names << property.name.toString();
    }
    return names;
}

std::optional<QString> readTextProperty(const QObject* component, QStringView property)
{
    // A null component is treated like an unknown property name, so the read functions are not
    // called with null.
    const TextProperty* found = component ? propertyNamed(property) : nullptr;
    return found ? found->read(component) : std::nullopt;
}

bool writeTextProperty(QObject* component, QStringView property, const QString& value)
{
    const TextProperty* found = component ? propertyNamed(property) : nullptr;
    // The trial read turns down a known property that this object lacks, such as "Filter" on a
    // label, before anything is changed.
    if (!found || !found->read(component))
        return false;
    return found->write(component, value);
}

QStringList nameFiltersFromPipeFilter(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in pairs, so a last description without patterns is dropped. "Maps|*.a;
    // *.b|All|*.*" has 4 parts and gives "Maps (*.a *.b)" and "All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        out << parts[i].trimmed() + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

QString pipeFilterFromNameFilters(const QStringList& nameFilters)
{
    // The patterns are the last pair of brackets, with none nested inside, so "Maps (old) (*.a)"
    // splits into "Maps (old)" and "*.a". Spaces before the bracket are not part of the
    // description.
    static const QRegularExpression kFilter(QStringLiteral("^(.*?)\\s*\\(([^()]*)\\)\\s*$"));
    QStringList parts;
    for (const QString& nameFilter : nameFilters) {
        const QRegularExpressionMatch match = kFilter.match(nameFilter);
        if (match.hasMatch()) {
            // The spaces between patterns become "; ", so "Maps (*.a *.b)" adds the parts "Maps"
            // and "*.a; *.b".
            parts << match.captured(1)
                  << match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1String("; "));
        } else {
            // A filter without brackets, such as "*.a", stands for both description and patterns.
            // Adding it twice keeps the number of parts even, as the pairwise reading in
            // nameFiltersFromPipeFilter needs.
            parts << nameFilter << nameFilter;
        }
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace tessel::ui
