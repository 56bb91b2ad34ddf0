#pragma once

#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"

#include <gtest/gtest.h>

namespace testing_support {

// The program's working file held at the pages it has, the event log's last page full, for
// the life of the object: the next line of the log needs a page the file cannot take, as on
// a full disk (the engine's "disk is full"), while a few rows more of the other tables still
// fit the pages they have. The log's filling lines carry the time the clock reads, so that
// the log's next line goes after them in its table and in its index.
class FullEventLog {
public:
    FullEventLog()
    {
        const int pages = platform::scalar(QStringLiteral("PRAGMA page_count"))->toInt();
        EXPECT_TRUE(platform::execSql(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        const QString now = platform::seams::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        int lines = 0;
        while (lines < 100000 &&
               platform::execSql(QStringLiteral("INSERT INTO Visor (Fecha_hora, Nombre, Usuario) "
                                                "VALUES (?, '', '')"),
                                 {now}))
            ++lines;
        EXPECT_LT(lines, 100000) << "the log never filled up";
    }
    ~FullEventLog() { platform::execSql(QStringLiteral("PRAGMA max_page_count = 1073741823")); }
    FullEventLog(const FullEventLog&) = delete;
    FullEventLog& operator=(const FullEventLog&) = delete;
};

} // namespace testing_support
