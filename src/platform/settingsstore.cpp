/*
 * Maps an application name, section and key to an INI file in the settings folder and a
 * section/key path inside it, reading and writing through QSettings. Every call opens the file
 * anew, so nothing is cached here and the next GetSetting sees a value that was just saved.
 */
#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace vb {

namespace {
QString gFolder;

// Names become a file name and INI groups and keys: path separators would escape the folder
// or open subgroups, so they are replaced.
QString safePart(QString s)
{
    s.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    // An empty name becomes '_'. Different names can meet: 'a/b' and 'a_b' give the same part.
    return s.isEmpty() ? QStringLiteral("_") : s;
}

QString keyPath(const QString& section, const QString& key) { return safePart(section) + QLatin1Char('/') + safePart(key); }
} // namespace

void SetSettingsFolder(const QString& folder) { gFolder = folder; }

QString SettingsFolder()
{
    if (!gFolder.isEmpty())
        return gFolder;
    // With no folder set, the files go under the user's generic configuration location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quillby");
}

QString SettingsFile(const QString& appName)
{
    QString name = safePart(appName);
    // '.' and '..' are replaced like an empty name.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return QDir(SettingsFolder()).absoluteFilePath(name + QStringLiteral(".ini"));
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    const QSettings store(SettingsFile(appName), QSettings::IniFormat);
    // A file that exists but cannot be read or parsed gives the default, as a missing key does.
    if (store.status() != QSettings::NoError)
        return defaultValue;
    const QVariant v = store.value(keyPath(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    // mkpath succeeds when the folder already exists, and it also makes any missing parent
    // folders.
    if (!QDir().mkpath(SettingsFolder()))
        return false;
    QSettings store(SettingsFile(appName), QSettings::IniFormat);
    store.setValue(keyPath(section, key), value);
    // sync writes the value now and sets status, so a failed write reaches the caller.
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace vb
