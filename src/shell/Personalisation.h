#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// The interface languages offered, by the Spanish names that are stored and compared.
const QStringList& languageNames();

// The Spanish name of a listed language, given under its Spanish name (in any case) or
// under its translation, blanks around it ignored; nothing for any other text: only the
// listed languages can be chosen.
std::optional<QString> listedLanguage(const QString& shown);

// Title used when the user leaves the title blank: by the Spanish language name.
QString defaultTitle(const QString& language);

// The three values of the settings row.
struct SystemSettings {
    QString title;
    QString logo;
    QString language;
};

// The settings row as stored (empty values when there is no row).
SystemSettings readSystemSettings();

// Writes the settings row, adding it when the table is empty. False with the reason
// when the database refuses.
bool storeSystemSettings(const SystemSettings& settings, QString* error = nullptr);

} // namespace shell
