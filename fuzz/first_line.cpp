// The first-line files: "basepath.txt" (the base folder), "Entrada.txt" and "Salida.txt"
// (the photo-finish folders). Each input is written as the file and read as at start-up.
#include "FuzzInput.h"
#include "platform/Files.h"
#include "shell/ModuleState.h"
#include "shell/StartUp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString fixed = fuzz::scratchFolder();
    qputenv("VELMAROK_ROOT", QFile::encodeName(fixed));
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const QString text = fuzz::decodedInput(bytes);
    const QString file = fixed + platform::files::kBasePath;
    fuzz::writeFile(file, bytes);

    const std::optional<QString> line = platform::readFirstLine(file);
    FUZZ_CHECK(line.has_value());
    FUZZ_CHECK(!line->contains(u'\n'));
    FUZZ_CHECK(text.startsWith(*line));

    // The base folder: the line without trailing blanks, ending with a separator, or
    // the fixed folder when the line is blank.
    shell::Rut_Car_Base_Path();
    const QString base = shell::mod().Ruta_Base;
    FUZZ_CHECK(base.endsWith(u'/') || base.endsWith(u'\\'));
    FUZZ_CHECK(!base.contains(u'\n'));
    if (base != fixed)
        FUZZ_CHECK(line->startsWith(base) || line->startsWith(base.chopped(1)));
    return 0;
}
