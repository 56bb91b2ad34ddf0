#pragma once

#include "sheets/ReportData.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

// The names (NomAtl) of the entrants the sheet command `command` ("Dat_Lan_x_Tor_Pru")
// reads for the event key `key`, group by group, in the order they print.
inline QStringList sheetNames(const QString& command, const QString& key)
{
    QString error;
    const sheets::ReportCommand* c = sheets::reportCommand(command);
    EXPECT_NE(c, nullptr) << command.toStdString();
    const auto root = c ? sheets::readCommand(*c, key, &error) : std::nullopt;
    EXPECT_TRUE(root) << error.toStdString();
    QStringList names;
    if (root)
        for (const auto& group : root->children())
            for (const auto& entrant : group.children())
                names << entrant.value(u"NomAtl").toString();
    return names;
}

} // namespace testing_support
