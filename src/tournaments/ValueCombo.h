#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace tournaments {

// A list whose items show one text and stand for another: the tournament window shows
// levels, team levels and timing methods in the interface language and stores the
// Spanish values. Its text can also show a stored value that is not among its items.

// Empties the list and adds the items: shown[i] stands for values[i].
void fillValueCombo(QComboBox& combo, const QStringList& shown, const QStringList& values);
// Shows `value`: its item when one stands for it exactly, else the text itself.
void setComboValue(QComboBox& combo, const QString& value);
// The value the list stands for now.
QString comboValue(const QComboBox& combo);
// Typed characters are refused: the value comes from the items only.
void refuseTyping(QComboBox& combo);
// The value comes from the items only: a typed letter chooses the next item that begins
// with it, as in any list, and never enters the text.
void chooseByTyping(QComboBox& combo);

} // namespace tournaments
