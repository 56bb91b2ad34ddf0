/*
 * Swaps one athlete of a stored relay team inside a single transaction: the row is read again, the
 * checks run on what it holds now, and one update writes member and name. A refusal fills the
 * outcome inside the transaction, while a failure only leaves an error text; the code after it
 * tells the two apart by the result.
 */
#include "entries/TeamMemberReplacement.h"

#include "entries/EntrySql.h"
#include "entries/RelayTeams.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>
#include <array>

namespace entries {

MemberReplacement replaceTeamMember(const platform::RowAsRead& team, int position,
                                    const QString& athleteKey)
{
    MemberReplacement out;
    if (position < 1 || position > 8 || athleteKey.isEmpty()) {
        out.notice = QStringLiteral("No hay un miembro del equipo que reemplazar");
        return out;
    }
    QString why;
    const bool ok = platform::inTransaction(
        [&](QString* error) {
            QString key;
            std::array<QVariant, 8> members;
            bool found = false;
            // The same condition serves the read and the update, so both address the row the grid
            // showed.
            const platform::SqlCondition where = platform::sameRow(team);
            if (!eachRow(
                    QStringLiteral("SELECT id_pru, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
                                   "id_atl_5, id_atl_6, id_atl_7, id_atl_8 "
                                   "FROM posta_tor_atl WHERE ") +
                        where.sql,
                    where.params,
                    [&](const QSqlQuery& q) {
                        found = true;
                        key = q.value(0).toString();
                        for (int i = 0; i < 8; ++i)
                            members[i] = q.value(i + 1);
                    },
                    error))
                return false;
            // A query that matches no row is no SQL error, so a vanished team needs its own test.
            if (!found) {
                *error = shell::Rut_Traducir_Texto(QStringLiteral("el equipo ya no existe"));
                return false;
            }
            // The position being replaced is skipped: only another position holding the athlete
            // refuses the change.
            for (int i = 0; i < 8; ++i)
                if (i != position - 1 && members[i].toString() == athleteKey) {
                    out.result = MemberReplacement::Result::Refused;
                    out.notice = QStringLiteral("El atleta ya se encuentra en el equipo de Posta");
                    return false;
                }
            // Changed before the twin check and the naming, so that both see the team as it will
            // be stored.
            members[position - 1] = athleteKey;
            std::array<QString, 8> keys;
            for (int i = 0; i < 8; ++i)
                keys[i] = members[i].toString();
            // A change in positions 5 to 8 leaves the first four athletes as they were and skips
            // this check. The failure text is read before the answer, since a failed look-up gives
            // no usable one.
            if (position <= 4) {
                QString failure;
                const bool twin = teamEntered(key, keys, &failure, team.rowid);
                if (!failure.isEmpty()) {
                    *error = failure;
                    return false;
                }
                if (twin) {
                    out.result = MemberReplacement::Result::Refused;
                    out.notice = QString::fromUtf8("El equipo ya está Inscripto en la posta");
                    return false;
                }
            }
            out.teamName = teamName(members);
            out.team = team;
            // The returned row must carry the new athlete in its key: after a change of position
            // 3, a key still holding the old id_atl_3 would not find the team at the next
            // replacement.
            const QString changed = QStringLiteral("id_atl_%1").arg(position);
            for (auto& [column, value] : out.team.key)
                if (column.compare(changed, Qt::CaseInsensitive) == 0)
                    value = athleteKey;
            return platform::execSqlOneRow(
                QStringLiteral("UPDATE posta_tor_atl SET id_atl_%1 = ?, Nombre = ? WHERE ")
                        .arg(position) +
                    where.sql,
                QVariantList{athleteKey, out.teamName} + where.params, error);
        },
        &why);
    if (ok) {
        out.result = MemberReplacement::Result::Replaced;
    } else if (out.result != MemberReplacement::Result::Refused) {
        out.result = MemberReplacement::Result::Failed;
        // The name was set before the update ran, so a failed write would leave it filled.
        out.teamName.clear();
        out.notice = {QStringLiteral("No se pudo reemplazar al atleta del equipo. Error: %1"),
                      {why}};
    }
    return out;
}

} // namespace entries
