// A temporary folder for a test, removed with it.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TempFolder {
public:
    QString path() const { return dir_.path(); }
    // Names are taken relative to the folder, so "Data/x.dat" reaches a subfolder, which write()
    // does not create.
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed, so each
    // test's files go with it.
    QTemporaryDir dir_;
};
