// Layout files: what they hold, what is refused, and names found in any letter case.
#include "ReportFixture.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/Report.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;

// Reads the fixture back and checks the fallbacks too: an item without a font takes its section's,
// and where the section has none either, the layout's.
TEST(LayoutFile, ReadsSectionsItemsFontsAndTheSheet)
{
    const Layout l = report_fixture::layout();
    EXPECT_EQ(l.name, "Fixture");
    // A4 is 210 x 297 mm; at 1440 twips to the inch that makes 11905.5 x 16837.8, rounded to whole
    // twips.
    EXPECT_EQ(l.page.pageTwips(), QSize(11906, 16838));
    EXPECT_EQ(l.page.margins, QMarginsF(720, 720, 720, 720));
    QStringList sections;
    for (const Section& s : l.sections)
        sections << s.name;
    // The order counts as well as the names, since the checks below reach the sections by index.
    EXPECT_EQ(sections, (QStringList{"PageHeader", "Grupo", "Fila", "Cierre", "PageFooter"}));

    const Section& detail = l.sections[2];
    EXPECT_EQ(detail.kind, SectionKind::Detail);
    EXPECT_EQ(detail.height, 300);
    const LayoutItem* name = detail.item(u"nombre");
    // ASSERT and not EXPECT, because the next lines read through this pointer.
    ASSERT_TRUE(name);
    EXPECT_EQ(name->kind, ItemKind::Field);
    EXPECT_EQ(name->field, "NomAtl");
    EXPECT_EQ(name->font, (FontStyle{"Courier New", 9, false, false})); // the section's font
    EXPECT_EQ(l.sections[1].items[0].font, (FontStyle{"Arial", 12, true, false})); // its own
    EXPECT_EQ(l.sections[0].items[0].font, (FontStyle{"Arial", 9, false, false})); // the layout's
    // A hidden item is still read into the section; it only carries visible = false.
    EXPECT_FALSE(detail.item(u"oculto")->visible);
    EXPECT_EQ(detail.item(u"Regla")->fill, QColor("#000000"));
    EXPECT_TRUE(l.sections[4].items[0].canGrow);
}

// A lookup that finds nothing gives a null pointer, whether the section, the control or the
// position is wrong.
TEST(LayoutFile, SectionsAndControlsAreFoundByNameInAnyCaseOrSectionsByPosition)
{
    Report report(report_fixture::layout());
    // Positions count from 1, unlike the indexes of l.sections: "PageHeader" is section 1 here and
    // sections[0] above.
    EXPECT_EQ(report.section(u"pageheader"), report.section(1));
    EXPECT_EQ(report.section(2)->name, "Grupo");
    EXPECT_EQ(report.section(0), nullptr);
    // The fixture has five sections, so 0 and 6 are the nearest positions outside on each side.
    EXPECT_EQ(report.section(6), nullptr);
    EXPECT_EQ(report.control(u"FILA", u"NOMBRE"), report.control(3, u"Nombre"));
    // The comparison above would also hold if both lookups gave null; this line rules that out.
    EXPECT_NE(report.control(u"fila", u"nombre"), nullptr);
    EXPECT_EQ(report.control(u"Fila", u"Logo"), nullptr);
    EXPECT_EQ(report.control(u"Nada", u"nombre"), nullptr);
}

// Each case pairs a text the parser must refuse with a piece of the message it must give, so a
// refusal for some other reason fails the test. A new rule in the parser needs its case here.
// Apart from the first two, which are no JSON object, the cases are kept small so that little else
// can be refused first.
TEST(LayoutFile, RefusesWhatIsNoLayoutWithItsReason)
{
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"", "JSON"},
        {"[1, 2]", "JSON"},
        {R"({"sections": []})", "name"},
        {R"({"name": "X"})", "sections"},
        {R"({"name": "X", "sections": [{"name": "S", "height": 10}]})", "kind"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "cuerpo"}]})", "cuerpo"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "height": -5}]})",
         "negativo"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10]}]}]})",
         "rect"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "box", "rect": [0, 0, -10, 5]}]}]})",
         "negativos"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "field", "rect": [0, 0, 10, 5]}]}]})",
         "field"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "box", "rect": [0, 0, 10, 5], "fill": "rojo"}]}]})",
         "color"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "font": {"family": "Arial", "size": 0}}]}]})",
         "letra"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "picture", "rect": [0, 0, 10, 5], "fit": {"smallest": 6}}]}]})",
         "solo de los textos"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "grow": true, "fit": {"smallest": 6}}]}]})",
         "no van juntos"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "fit": 6}]}]})",
         "objeto"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "fit": {"lines": 2}}]}]})",
         "smallest"},
        {R"({"name": "X", "font": {"family": "Arial", "size": 9}, "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "fit": {"smallest": 10}}]}]})",
         "tamaño de la letra"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "fit": {"smallest": 6, "lines": 5}}]}]})",
         "de 1 a 4"},
        {R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "A", "kind": "label", "rect": [0, 0, 10, 5], "fit": {"smallest": 6, "lines": 1.5}}]}]})",
         "de 1 a 4"},
        {R"({"name": "X", "page": {"margins": [6000, 0, 6000, 0]}, "sections": []})", "márgenes"},
        {R"({"name": "X", "page": {"orientation": "diagonal"}, "sections": []})", "diagonal"},
    };
    for (const auto& c : cases) {
        QString error;
        // The JSON is printed on failure, as it is what tells one case of the loop from another.
        EXPECT_FALSE(parseLayout(QByteArray(c.json), &error)) << c.json;
        // Only a part of the message is compared, so its wording may change around it. fromUtf8 is
        // needed for the reasons with accents, such as "márgenes".
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
}

// Parsing only keeps the picture's name; loadPictures is the step that reads the file, given the
// folder to look in.
TEST(LayoutFile, StoredPicturesComeFromTheLayoutsOwnFolderOnly)
{
    QTemporaryDir dir;
    // 8 x 6 differs from the item's 100 x 100 box, so the size checked below can only come from
    // the stored image.
    QImage(8, 6, QImage::Format_RGB32).save(dir.filePath("sello.png"));
    // The first raw string ends just after the opening quote of the picture's name and the second
    // starts with its closing quote, so `file` lands between them. It is not escaped: a name with
    // a quote or a backslash would break the JSON.
    const auto withPicture = [](const char* file) {
        return QByteArray(R"({"name": "X", "sections": [{"name": "S", "kind": "detail", "items": [
            {"name": "Logo", "kind": "picture", "rect": [0, 0, 100, 100], "picture": ")") +
               file + R"("}]}]})";
    };
    auto good = parseLayout(withPicture("sello.png"));
    ASSERT_TRUE(good);
    // The picture is filled into the layout passed in, which is why *good is read again
    // afterwards.
    ASSERT_TRUE(loadPictures(*good, dir.path()));
    EXPECT_EQ(good->sections[0].items[0].picture.size(), QSize(8, 6));

    // A path that climbs out of the folder, an absolute path, and a plain name with no file behind
    // it.
    for (const char* bad : {"../sello.png", "/etc/passwd", "falta.png"}) {
        auto l = parseLayout(withPicture(bad));
        // Parsing must succeed here, so that the refusal below belongs to loadPictures.
        ASSERT_TRUE(l);
        QString error;
        EXPECT_FALSE(loadPictures(*l, dir.path(), &error)) << bad;
        // The message must name the file as the layout wrote it.
        EXPECT_TRUE(error.contains(QString::fromUtf8(bad))) << error.toStdString();
    }
}
