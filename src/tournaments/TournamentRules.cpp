#include "tournaments/TournamentRules.h"

#include "platform/db/Schema.h"
#include "platform/text/CaseFold.h"
#include "platform/ui/TypingLimit.h"

#include <QDate>
#include <QRegularExpression>

namespace tournaments {

bool isBlank(const QString& text)
{
    return QString::compare(text, QString(30, u' '), Qt::CaseSensitive) < 0;
}

std::optional<shell::FilledText> eventKeyOverBound(const QString& longestKey, const QString& key)
{
    // The keys are text columns: a tournament key made of a long country or category (a
    // road-race category file's line) must not give an event key longer than any writer
    // stores, or a file sent with it would be refused.
    if (platform::schema::fitsStored(u"velocidad_medio_fondo_fondo", u"id_pru", longestKey))
        return std::nullopt;
    return shell::FilledText{QString::fromUtf8("La clave de la prueba %2 pasaría de %1 "
                                               "caracteres: acorte el país o la sigla-lugar "
                                               "del torneo o la categoría."),
                             {QString::number(platform::schema::kStoredText), key}};
}

QString buildTournamentKey(const Tournament& t)
{
    QStringList parts{t.pais, t.lugar, t.inicio, t.fin, t.tipo_nivel, t.tipo_equipo};
    for (bool flag : {t.sub23, t.mayores, t.juveniles, t.menores, t.cadetes, t.infantiles,
                      t.preInfantiles, t.otr, t.wma})
        parts << (flag ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    return parts.join(u'-');
}

std::optional<MissingField> firstMissingField(const Tournament& t)
{
    const struct {
        RequiredField field;
        bool missing;
        const char* notice;
    } checks[] = {
        {RequiredField::Nombre, isBlank(t.nombre), "Debe Completar el Nombre"},
        {RequiredField::Lugar, isBlank(t.lugar), "Debe Completar el Lugar"},
        {RequiredField::Pais, isBlank(t.pais), "Debe Completar el País"},
        {RequiredField::Inicio, isBlank(t.inicio), "Debe Completar la Fecha de Inicio"},
        {RequiredField::Fin, isBlank(t.fin), "Debe Completar la Fecha de Fin"},
        {RequiredField::Organiza, isBlank(t.organiza), "Debe Completar el organizador"},
        {RequiredField::Fiscaliza, isBlank(t.fiscaliza), "Debe Completar el Fiscalizador"},
        {RequiredField::Nivel, isBlank(t.tipo_nivel), "Debe Completar el Nivel del Torneo"},
        {RequiredField::Categoria, !t.anyCategory(), "Debe Completar la Categoria"},
        {RequiredField::Equipo, isBlank(t.tipo_equipo), "Debe Completar el Nivel de Equipo"},
        {RequiredField::Crono, isBlank(t.controlpista), "Debe Completar el Control de pista"},
    };
    for (const auto& c : checks)
        if (c.missing)
            return MissingField{c.field, QString::fromUtf8(c.notice)};
    return std::nullopt;
}

QString nameCase(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out = text.left(1).toUpper();
    bool afterBlank = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ') {
            out += c;
            afterBlank = true;
        } else if (afterBlank) {
            out += c.toUpper();
            afterBlank = false;
        } else {
            out += c.toLower();
        }
    }
    return out;
}

namespace {

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression dmy(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})\s*$)"));
    const auto m = dmy.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

std::optional<QString> checkDate(const QString& text)
{
    const auto d = parseDate(text);
    if (!d)
        return QString::fromUtf8("El formato de la fecha no es válida");
    if (*d < QDate(1000, 1, 1))
        return QString::fromUtf8("No ha ingresado una fecha válida -Mayor que 01/01/1000");
    return std::nullopt;
}

std::optional<QString> checkEndDate(const QString& start, const QString& end)
{
    if (auto failure = checkDate(end))
        return failure;
    const auto s = parseDate(start);
    if (s && *parseDate(end) < *s)
        return QStringLiteral("La fecha final debe ser posterior a la de comienzo");
    return std::nullopt;
}

QString paddedDate(const QString& text)
{
    if (const auto d = parseDate(text))
        return d->toString(QStringLiteral("dd/MM/yyyy"));
    return text;
}

std::optional<QString> checkAthleteLimit(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,9}$"));
    if (digits.match(text).hasMatch())
        return std::nullopt;
    return QString::fromUtf8("El Total de Atletas por prueba debe ser un número entero");
}

QString timingFromEventKey(const QString& id_pru, const QString& current)
{
    QString crono = current;
    if (id_pru.contains(QLatin1String("Electronico"), Qt::CaseSensitive))
        crono = QStringLiteral("Electronico");
    if (id_pru.contains(QLatin1String("Manual"), Qt::CaseSensitive))
        crono = QStringLiteral("Manual");
    return crono;
}

} // namespace tournaments

namespace tournaments {

bool inKeySpace(const QString& id_pru, const QString& key)
{
    if (id_pru.size() == key.size())
        return platform::foldEquals(id_pru, key);
    return id_pru.size() > key.size() && id_pru.at(key.size()) == u'-' &&
           platform::foldEquals(QStringView(id_pru).left(key.size()), key);
}

} // namespace tournaments
