// The per-user settings store: one INI file per application name, sections as groups, every
// value a text. Files live in the user's configuration folder under "Quillby"; tests point the
// store at a folder of their own.
#pragma once

#include <QString>

namespace vb {

// The stored text, or `defaultValue` when the key (or its file) is absent or unreadable.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Stores the text at once; false when it could not be written.
bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

// The folder of the settings files; an empty folder goes back to the user's own.
void SetSettingsFolder(const QString& folder);
QString SettingsFolder();
// The file that holds the settings of `appName`.
QString SettingsFile(const QString& appName);

} // namespace vb
