/*
 * Judges what a typed key or a pasted text does in a results grid cell, from the cell's kind and
 * length bound. One function rules on a single key; the check of a whole text replays it character
 * by character through that same function, so typing and pasting cannot drift apart. The editor's
 * rule wraps both as callbacks, while marks are handed to the entries grid's rule. Nothing is
 * remembered between calls: the text and cursor passed in are the whole state.
 */
#include "results/GridTyping.h"

#include "entries/GridCellInput.h"
#include "platform/ui/TypingLimit.h"
#include "results/EntryFormat.h"
#include "results/EventConditions.h"
#include "shell/InputFilters.h"

namespace results {
namespace {

using entries::CellKey;
using Kind = CellTyping::Kind;

// Looks at the character alone, not at the text or the cursor. typingKey settles mark, free and
// remark cells before it calls this, so of the unfiltered kinds only Text gets here.
bool passes(const CellTyping& typing, QChar key)
{
    switch (typing.kind) {
    case Kind::Digits:
        return shell::Entrada_Numerica(key.unicode()) != 0;
    case Kind::Wind:
        return shell::Entrada_Marca(key.unicode()) != 0;
    case Kind::Free:
    case Kind::Mark:
    case Kind::Text:
    case Kind::Remark:
        break;
    }
    return true;
}

} // namespace

CellKey typingKey(const CellTyping& typing, const QString& text, int cursor, QChar key,
                  const QString& format)
{
    // Marks leave before the backspace and tab test, so markKey is handed those keys too.
    if (typing.kind == Kind::Mark)
        return entries::markKey(text, cursor, key, format);
    // Backspace and tab always pass.
    if (typing.kind == Kind::Free || key == QChar(8) || key == QChar(9))
        return CellKey::Accepted;
    // A remark counts its characters as a reader does.
    if (typing.kind == Kind::Remark)
        return platform::characterCount(text) < typing.maxLength ? CellKey::Accepted
                                                                 : CellKey::Refused;
    // The bound counts QString units here, not the characters a reader sees, and is tested before
    // the key goes in: with a bound of 4, a text of 4 refuses the next key.
    if (!passes(typing, key) || text.size() >= typing.maxLength)
        return CellKey::Refused;
    if (typing.kind == Kind::Wind) {
        // A reading has one point, which comes in by itself after two characters
        // ("+", "1", "5" give "+1.5"), as in the wind boxes.
        if (key == u'.' && text.contains(u'.'))
            return CellKey::Refused;
        // Only a digit typed at the end brings the point in; one inserted further left goes in
        // alone.
        if (key.isDigit() && cursor == text.size() && entries::pointDue(text, kWindFormat))
            return CellKey::PointThenAccepted;
    }
    return CellKey::Accepted;
}

bool typingAccepts(const CellTyping& typing, const QString& text, const QString& format,
                   const QString& eventName)
{
    if (typing.kind == Kind::Mark)
        return entries::acceptsMark(text, format, eventName);
    if (typing.kind == Kind::Free)
        return true;
    if (typing.kind == Kind::Remark)
        return platform::characterCount(text) <= typing.maxLength;
    // What typing it key by key would have made.
    QString typed;
    // Each character is replayed as if typed at the end of what was built so far, so the cursor is
    // always the length of `typed`.
    for (QChar c : text) {
        switch (typingKey(typing, typed, static_cast<int>(typed.size()), c, format)) {
        case CellKey::Refused:
            return false;
        case CellKey::PointThenAccepted:
            typed += u'.';
            [[fallthrough]];
        case CellKey::Accepted:
        case CellKey::Relaid: // no rule here relays
            typed += c;
            break;
        }
    }
    // A text that needed the automatic point is refused, not corrected: "+15" replays as "+1.5",
    // which differs from what was pasted.
    return typed == text && (typing.kind != Kind::Wind || windAccepted(text));
}

std::optional<entries::CellRule> typingRule(const CellTyping& typing,
                                            std::function<QString()> format,
                                            std::function<QString()> eventName)
{
    switch (typing.kind) {
    case Kind::Free:
        return std::nullopt;
    case Kind::Mark:
        return entries::markCellRule(std::move(format), std::move(eventName));
    case Kind::Remark:
        // Typing and pasting stop at the bound; a longer remark already stored is kept.
        return entries::CellRule{{}, {}, typing.maxLength};
    case Kind::Digits:
    case Kind::Wind:
    case Kind::Text:
        break;
    }
    // `typing` is captured by copy because the rule outlives this call. The format is left empty,
    // as only marks read it and they have returned above.
    return entries::CellRule{
        [typing](const QString& text, int cursor, QChar key, bool) -> entries::KeyOutcome {
            return typingKey(typing, text, cursor, key, QString());
        },
        [typing](const QString& text) {
            if (typingAccepts(typing, text, QString()))
                return shell::FilledText();
            // Asked before the length notices, so a wind that is no reading is told as such; the
            // later wind notice is left for readings refused by the replay.
            if (typing.kind == Kind::Wind && !windAccepted(text))
                return shell::FilledText(kWindMessage);
            const QStringList values{QString::number(typing.maxLength), text};
            if (typing.kind == Kind::Digits)
                return shell::FilledText(
                    QStringLiteral("La celda admite solo digitos y hasta %1 caracteres: %2"),
                    values);
            if (typing.kind == Kind::Wind)
                return shell::FilledText(
                    QStringLiteral(
                        "La celda admite una lectura de viento y hasta %1 caracteres: %2"),
                    values);
            return shell::FilledText(
                QStringLiteral("La celda admite cualquier texto y hasta %1 caracteres: %2"),
                values);
        }};
}

} // namespace results
