// The record set behind every data control: walking, fields, write-back, order and search.
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, pais, Club) VALUES "
                            "('ARG-1', 'Ana Paz', 'ARG', 'C1'), ('ARG-2', 'Luis Ñañez', 'ARG', "
                            "'C2'), ('URU-3', 'eva Ríos', 'URU', 'C1')"));
        ASSERT_TRUE(execSql(
            "INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero, marca) VALUES "
            "('T-M-Alto-Final_A', 'ARG-1', 'T', '10', '1.80'), ('T-M-Alto-Final_A', 'ARG-2', "
            "'T', '11', '1.75')"));
    }

    QVariant cell(const QString& sql, const QVariantList& params = {})
    {
        auto v = scalar(sql, params);
        return v ? *v : QVariant();
    }

    testing_support::TempDatabase db;
    DataControl dc;
};

} // namespace

TEST_F(RecordsetTest, WalksLikeAStaticCursor)
{
    ASSERT_TRUE(
        dc.query("SELECT id_atl, nombre FROM atleta WHERE pais = ? ORDER BY id_atl", {"arg"}));
    auto& rs = dc.recordset();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_TRUE(rs.MoveNext());
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_TRUE(rs.value(0).isNull());
    EXPECT_TRUE(rs.MovePrevious());
    EXPECT_TRUE(rs.MoveFirst());
    EXPECT_FALSE(rs.MovePrevious());
    EXPECT_TRUE(rs.isBOF());
    EXPECT_TRUE(rs.setAbsolutePosition(2));
    EXPECT_EQ(rs.value(0).toString(), "ARG-2");

    ASSERT_TRUE(dc.query("SELECT * FROM atleta WHERE id_atl = 'none'"));
    EXPECT_TRUE(rs.isBOF());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.fieldCount(), 35) << "an empty result still has its columns";

    EXPECT_FALSE(dc.query("SELECT * FROM no_such_table"));
    EXPECT_FALSE(dc.lastError().isEmpty());
    EXPECT_FALSE(dc.query("SELECT * FROM atleta WHERE id_atl = ?", {}));
}

TEST_F(RecordsetTest, FieldsByPositionAndByNameInAnyCase)
{
    ASSERT_TRUE(dc.query("SELECT * FROM atleta WHERE id_atl = 'ARG-2'"));
    auto& rs = dc.recordset();
    EXPECT_EQ(rs.fieldName(8), QString::fromUtf8("Año"));
    EXPECT_EQ(rs.value(1).toString(), QString::fromUtf8("Luis Ñañez"));
    EXPECT_EQ(rs.value(u"NOMBRE").toString(), QString::fromUtf8("Luis Ñañez"));
    EXPECT_EQ(rs.value(u"club").toString(), "C2");
    EXPECT_EQ(rs.fieldIndex(u"no_field"), -1);
    EXPECT_TRUE(rs.value(u"no_field").isNull());
    EXPECT_TRUE(rs.value(u"foto").isNull());
}

TEST_F(RecordsetTest, EditedRowOfAJoinIsWrittenToEachOfItsTables)
{
    ASSERT_TRUE(dc.query("SELECT PTA.numero, A.nombre, PTA.marca, PTA.marca || '' AS copia "
                         "FROM salto_tor_atl PTA, atleta A WHERE A.id_atl = PTA.id_atl "
                         "ORDER BY PTA.numero"));
    auto& rs = dc.recordset();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(rs.isFieldUpdatable(0));
    EXPECT_EQ(rs.fieldTable(1), "atleta");
    EXPECT_FALSE(rs.isFieldUpdatable(3)) << "an expression has no row to go back to";
    EXPECT_FALSE(rs.setValue(3, "x"));

    ASSERT_TRUE(rs.setAbsolutePosition(2));
    ASSERT_TRUE(rs.setValue(u"marca", "1.78"));
    ASSERT_TRUE(rs.setValue(u"nombre", "Luis Ñáñez"));
    EXPECT_EQ(rs.value(2).toString(), "1.78") << "the pending value shows at once";
    EXPECT_EQ(cell("SELECT marca FROM salto_tor_atl WHERE id_atl = 'ARG-2'").toString(), "1.75");

    ASSERT_TRUE(rs.MoveFirst()) << "moving off the row saves it";
    EXPECT_EQ(cell("SELECT marca FROM salto_tor_atl WHERE id_atl = 'ARG-2'").toString(), "1.78");
    EXPECT_EQ(cell("SELECT nombre FROM atleta WHERE id_atl = 'ARG-2'").toString(),
              QString::fromUtf8("Luis Ñáñez"));
    EXPECT_EQ(cell("SELECT marca FROM salto_tor_atl WHERE id_atl = 'ARG-1'").toString(), "1.80");

    // A row changed under the record set is not overwritten blindly.
    execSql("DELETE FROM salto_tor_atl WHERE id_atl = 'ARG-1'");
    ASSERT_TRUE(rs.setValue(u"marca", "1.90"));
    EXPECT_FALSE(rs.Update());
    EXPECT_TRUE(rs.isEditing()) << "a refused save keeps the edit";
    rs.CancelUpdate();
    EXPECT_EQ(rs.value(u"marca").toString(), "1.80");
}

TEST_F(RecordsetTest, RowsOfAKeylessTableAreWrittenOneByOne)
{
    execSql("INSERT INTO Claves (Id) VALUES ('K'), ('K'), ('K')");
    ASSERT_TRUE(dc.query("SELECT * FROM Claves"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setAbsolutePosition(2));
    ASSERT_TRUE(rs.setValue(0, "Changed"));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(cell("SELECT count(*) FROM Claves WHERE Id = 'K'").toInt(), 2);
    ASSERT_TRUE(rs.MoveFirst());
    ASSERT_TRUE(rs.Delete());
    EXPECT_EQ(cell("SELECT count(*) FROM Claves").toInt(), 2);
    EXPECT_EQ(rs.AbsolutePosition(), 0) << "the deleted row stays current until the next move";
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(rs.value(0).toString(), "Changed");
}

TEST_F(RecordsetTest, DeletingEveryRowInALoopAndAddingRows)
{
    ASSERT_TRUE(dc.query("SELECT * FROM atleta WHERE pais = 'ARG'"));
    auto& rs = dc.recordset();
    int deleted = 0;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        ASSERT_TRUE(rs.Delete());
        ++deleted;
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(cell("SELECT count(*) FROM atleta").toInt(), 1);

    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.setValue(u"id_atl", "ARG-9"));
    ASSERT_TRUE(rs.setValue(u"nombre", "Nuevo"));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(cell("SELECT nombre FROM atleta WHERE id_atl = 'ARG-9'").toString(), "Nuevo");
    EXPECT_EQ(rs.RecordCount(), 1);

    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.setValue(u"id_atl", "arg-9")); // the key exists in another case
    EXPECT_FALSE(rs.Update());
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(u"id_atl").toString(), "ARG-9");

    ASSERT_TRUE(dc.query("SELECT A.nombre, PTA.marca FROM atleta A, salto_tor_atl PTA"));
    EXPECT_FALSE(rs.AddNew()) << "a join needs a unique table to add to";
}

TEST_F(RecordsetTest, SortFilterAndFindIgnoreLetterCase)
{
    ASSERT_TRUE(dc.query("SELECT id_atl, nombre, Club FROM atleta"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setSort("nombre DESC"));
    EXPECT_EQ(rs.valueAt(0, 1).toString(), QString::fromUtf8("Luis Ñañez"));
    EXPECT_EQ(rs.valueAt(1, 1).toString(), QString::fromUtf8("eva Ríos"));
    ASSERT_TRUE(rs.setSort("Club ASC, id_atl DESC"));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "URU-3");
    EXPECT_FALSE(rs.setSort("nope"));

    ASSERT_TRUE(rs.setFilter({{"nombre", FieldCriterion::Like, "%ÑAÑ%"}}));
    EXPECT_EQ(rs.RecordCount(), 1);
    ASSERT_TRUE(rs.setFilter({{"club", FieldCriterion::Equal, "c1"}}));
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.clearFilter();
    EXPECT_EQ(rs.RecordCount(), 3);

    ASSERT_TRUE(rs.setSort(""));
    ASSERT_TRUE(rs.MoveFirst());
    EXPECT_TRUE(rs.Find({"Club", FieldCriterion::Equal, "C1"}, true));
    EXPECT_EQ(rs.value(0).toString(), "URU-3");
    EXPECT_FALSE(rs.Find({"Club", FieldCriterion::Equal, "C9"}));
    EXPECT_TRUE(rs.isEOF());
}

TEST_F(RecordsetTest, ASortFieldCanBeComparedByItsOwnOrder)
{
    ASSERT_TRUE(execSql("UPDATE salto_tor_atl SET marca = CASE id_atl WHEN 'ARG-1' THEN '9.98' "
                        "ELSE '10.05' END"));
    ASSERT_TRUE(dc.query("SELECT id_atl, marca FROM salto_tor_atl"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setSort("marca"));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "ARG-2") << "as text, \"10.05\" before \"9.98\"";
    const Recordset::ValueOrder byNumber = [](const QVariant& a, const QVariant& b) {
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    };
    ASSERT_TRUE(rs.setSort("Marca", {{"MARCA", byNumber}}));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "ARG-1");
    ASSERT_TRUE(rs.setSort("Marca DESC", {{"marca", byNumber}}));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "ARG-2");
}
