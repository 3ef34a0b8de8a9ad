// A file dialog driven the way the windows describe theirs: a filter text of
// "description|patterns" pairs, a title, a default extension, and the chosen
// type as a number from 1. Always the toolkit's own dialog, never the
// platform's, so that it behaves the same everywhere and tests can drive it.
#pragma once

#include <QFileDialog>

namespace tessel::ui {

class FileDialog : public QFileDialog {
    Q_OBJECT
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
public:
    FileDialog(QWidget* parent, AcceptMode mode);

    QString Filter() const { return m_filter; }
    /// "Text files|*.txt|All Files|*.*": pairs of a description and its patterns (separated by ";").
    void SetFilter(const QString& filter);
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title);
    QString DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(const QString& extension);

    /// The file type chosen, counted from 1 in filter order.
    int FilterIndex() const;
    void SetFilterIndex(int index);
    /// The one file chosen, or an empty text.
    QString FileName() const;
    void SetFileName(const QString& name) { selectFile(name); }

    /// The toolkit's name filters for a filter text.
    static QStringList nameFiltersFor(const QString& filter);

protected:
    void changeEvent(QEvent* event) override;

private:
    void followFilter(const QString& nameFilter);

    QString m_filter;
    QString m_title;
    QString m_defaultExt;
};

} // namespace tessel::ui
