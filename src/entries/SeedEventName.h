#pragma once

#include <QString>
#include <optional>

namespace entries {

// The name the seeds of the round keyed `key`, an event of `eventType`, are read under: the
// one its event row stores, found by the key in any letter case as the heat sheets find it,
// read as seedNameOfRow reads it, so that the entries grid, the best-mark look-up, the
// results grid, the photo-finish event file, the heats and the sheets read a round's seeds
// alike. A combined sub-event's row stores its own name ("100" for "Decathlon-100").
// `listName` where the round has no event row or its row no name (a whole combined event has
// none). Nothing, with the database's reason, when the row cannot be read.
std::optional<QString> seedEventName(const QString& eventType, const QString& key,
                                     const QString& listName, QString* error = nullptr);

// The name the seeds of an event row are read under, from the name and category it stores
// and its key. The results window's lists may spell an event in another case than the
// entries list ("Marcha 50 Km" listed, "Marcha 50 km" offered), and an earlier version named
// a row made from there as that list spelled it. The two spellings may read seeds apart: one
// may be a row of the seed box's table and the other not (platform::seedBoxRow), and only a
// name of no row takes another event's nines ("99.99" in a 50 km walk) for no seed. The stored
// name stays, but where the entries list's spelling of it for the row's category and sex
// (entriesListName) is of no row the seeds are read under that spelling: a "Marcha 50 Km"
// row as a "Marcha 50 km" one. A stored name of no row ("Posta combinada") is read as it
// stands, and so is one the entries list offers as stored ("Posta Combinada", the "Marcha 10
// Km" of the lists that offer both spellings).
QString seedNameOfRow(const QString& storedName, const QString& category, const QString& key);

} // namespace entries
