#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace killtest {

// A database file opened on a connection of the program's own kind (its collation and
// functions registered), for the checks after a kill. Closed with the object.
class CheckedFile {
public:
    explicit CheckedFile(const QString& path);
    // A file the change wrote for someone else (a copy, an exchange file), opened only for
    // reading on connection `connection`, so that checking it changes nothing in it: its
    // journal mode stays the one it was written with.
    CheckedFile(const QString& path, const QString& connection);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase db() const { return m_db; }
    // "ok", or what integrity_check found.
    QString integrity() const;
    // A digest of every row of every table: equal digests, equal contents.
    QByteArray contents() const;
    // The first column of the first row of `sql`, as a number.
    qint64 number(const QString& sql, const QVariantList& params = {}) const;

private:
    QString m_connection;
    QSqlDatabase m_db;
};

} // namespace killtest
