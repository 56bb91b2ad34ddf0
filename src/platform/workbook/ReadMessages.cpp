#include "platform/workbook/ReadMessages.h"

#include "platform/text/Messages.h"

#include <QDir>
#include <QLocale>

namespace platform::workbook::messages {
namespace {

using platform::messageFilled;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString countText(qint64 count)
{
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(count);
}

QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return countText(bytes / (1024 * 1024)) + QStringLiteral(" MB");
    if (bytes >= 1024 && bytes % 1024 == 0)
        return countText(bytes / 1024) + QStringLiteral(" KB");
    return countText(bytes) + QStringLiteral(" bytes");
}

} // namespace

QString notFound(const QString& path)
{
    return messageFilled(QStringLiteral("No se ha encontrado el archivo %1."), {shown(path)});
}

QString tooLarge(const QString& path, qint64 limitBytes)
{
    return messageFilled(QStringLiteral("El archivo %1 no se lee: pasa de %2."),
                       {shown(path), sizeText(limitBytes)});
}

QString notAWorkbook(const QString& path)
{
    return messageFilled(QStringLiteral("El archivo %1 no es un libro de Excel (.xlsx o .xls)."),
                       {shown(path)});
}

QString damaged(const QString& path)
{
    return messageFilled(QString::fromUtf8("El libro %1 está dañado: no se puede leer."),
                       {shown(path)});
}

QString passwordProtected(const QString& path)
{
    return messageFilled(
        QString::fromUtf8("El libro %1 está protegido con contraseña: no se puede leer."),
        {shown(path)});
}

QString partTooLarge(const QString& path, qint64 limitBytes)
{
    return messageFilled(
        QStringLiteral("El libro %1 no se lee: una de sus partes pasa de %2 al descomprimirla."),
        {shown(path), sizeText(limitBytes)});
}

QString tooManyRows(const QString& path, qint32 limitRows)
{
    return messageFilled(QStringLiteral("El libro %1 no se lee: su hoja pasa de %2 filas."),
                       {shown(path), countText(limitRows)});
}

QString tooManyCells(const QString& path, qint64 limitCells)
{
    return messageFilled(
        QStringLiteral("El libro %1 no se lee: su hoja pasa de %2 celdas con valor."),
        {shown(path), countText(limitCells)});
}

QString tooMuchMemory(const QString& path, qint64 limitBytes)
{
    return messageFilled(
        QString::fromUtf8(
            "El libro %1 no se lee: sus celdas y textos ocuparían más de %2 de memoria."),
        {shown(path), sizeText(limitBytes)});
}

QString valueTooLong(const QString& path, qint64 limitBytes)
{
    return messageFilled(QStringLiteral("El libro %1 no se lee: uno de sus valores pasa de %2."),
                       {shown(path), sizeText(limitBytes)});
}

} // namespace platform::workbook::messages
