// The pictures of the main window's tool buttons, drawn at run time so that
// they need no image files and look the same on every style: at one and two
// device pixels per pixel, in colours that show in the look of the windows.
#pragma once

#include <QIcon>

namespace tessel::ui::icons {

QIcon open();
QIcon save();
/// "f(x)" for filling the map from a formula.
QIcon formula();
/// A brace with set numbers for filling the map with sets.
QIcon sets();
/// A small table with a shaded function column.
QIcon truthTable();
/// A gear for the settings.
QIcon settings();
/// An empty map cell for clearing the map.
QIcon clear();
/// The window's icon: a small Karnaugh map with one group.
QIcon application();
/// The green of the "Go" button's caption: darker on light buttons, lighter on dark ones.
QColor goColour();

} // namespace tessel::ui::icons
