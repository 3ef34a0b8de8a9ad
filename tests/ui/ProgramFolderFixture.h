// A program folder of its own for each widget test: a temporary folder with the
// settings file, the language files and the help pages, and the recording
// message port that every window of the test talks through.
#pragma once

#include "storage/Cp1251.h"
#include "support/FakePorts.h"
#include "support/ScopedWriteFailure.h"
#include "ui/AppContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace tessel::testing {

class ProgramFolderFixture {
public:
    ProgramFolderFixture()
    {
        context.messages = &messages;
        const std::string folder = m_dir.path().toStdString() + "/";
        context.files = portableLocations(folder, folder + "tessel.ini");
    }

    std::string path(const std::string& name) const { return context.files.programFolder + name; }

    /// Writes \a utf8Text to \a name below the folder, in Windows-1251 as the program's files are.
    void writeText(const std::string& name, const std::string& utf8Text) const
    {
        const QString file = QString::fromStdString(path(name));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(QByteArray::fromStdString(utf8ToCp1251(utf8Text)));
    }
    void writeSettings(const std::string& utf8Text) const { writeText("tessel.ini", utf8Text); }
    void writeLanguage(const std::string& language, const std::string& utf8Text) const
    {
        writeText("Languages/" + language + ".lng", utf8Text);
    }

    /// The file \a name below the folder, converted to UTF-8; empty when it does not exist.
    std::string readText(const std::string& name) const
    {
        QFile in(QString::fromStdString(path(name)));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return cp1251ToUtf8(in.readAll().toStdString());
    }
    bool exists(const std::string& name) const { return QFile::exists(QString::fromStdString(path(name))); }

    /// Takes write access away from the folder; root ignores that, so every write of the process fails too.
    class ReadOnly {
    public:
        explicit ReadOnly(const ProgramFolderFixture& folder)
            : m_folder(QString::fromStdString(folder.context.files.programFolder))
        {
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        ~ReadOnly()
        {
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }

    private:
        QString m_folder;
        ScopedWriteFailure m_failure;
    };

    FakeMessages messages;
    ui::AppContext context;

private:
    QTemporaryDir m_dir;
};

} // namespace tessel::testing
