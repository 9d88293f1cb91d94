/*
 * Turns the lettering list and the drawings into finished asset files, leaving painting and
 * encoding to the namespaces it calls. A run parses the list first, then goes through the fixed
 * pictures, titles, faces, credit plate, icons and drawings in turn. The entries of a step are
 * checked only when that step begins, so a bad one stops the run with std::runtime_error after
 * earlier files have been replaced. Output paths come from outputPath, which also notes each name
 * in the list that run returns.
 */
#include "AssetGenerator.h"
#include "AssetFiles.h"
#include "ButtonFace.h"
#include "Emblem.h"
#include "Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace {

// Pictures that must decode to one exact colour are stored at full quality.
constexpr int exactQuality = 100;
constexpr int pictureQuality = 92;

const QString letteringFile = QStringLiteral("lettering.json");

// One entry of the lettering list: the file to write, its size, its words.
struct LetteredAsset
{
    QString file;
    QSize size;
    QString text;
    // Kept whole so that faceStyle can read "style", which titles and the credit plate do not
    // need.
    QJsonObject entry;
};

// Being [[noreturn]], it may stand as the last statement of faceStyle, which returns a value.
[[noreturn]] void failEntry(const QString& reason)
{
    throw std::runtime_error((letteringFile + ": " + reason).toStdString());
}

LetteredAsset letteredAsset(const QJsonValue& value)
{
    // Missing keys and wrong types read as empty or zero values here, and the checks below turn
    // them into errors. Without a "size", for example, both sides become 0 and QSize::isEmpty
    // holds.
    const QJsonObject entry = value.toObject();
    const QJsonArray size = entry.value(QLatin1String("size")).toArray();
    LetteredAsset asset{entry.value(QLatin1String("file")).toString(), QSize(size.at(0).toInt(), size.at(1).toInt()),
                        entry.value(QLatin1String("text")).toString(), entry};
    if (asset.file.isEmpty() || asset.file.contains(QLatin1Char('/')))
        failEntry(QStringLiteral("an entry has no plain \"file\" name"));
    if (size.size() != 2 || asset.size.isEmpty() || asset.text.isEmpty())
        failEntry(asset.file + QStringLiteral(" needs a \"size\" [width, height] and a \"text\""));
    return asset;
}

// A missing list is an error, while an empty one yields no files. Every entry passes letteredAsset
// before the caller writes the first, but a face's style is checked later, face by face.
QList<LetteredAsset> letteredAssets(const QJsonObject& lettering, const QString& key)
{
    const QJsonValue list = lettering.value(key);
    if (!list.isArray())
        failEntry(QStringLiteral("no list \"%1\"").arg(key));
    QList<LetteredAsset> assets;
    for (const QJsonValue& value : list.toArray())
        assets.append(letteredAsset(value));
    return assets;
}

ButtonFace::Style faceStyle(const LetteredAsset& face)
{
    const QString style = face.entry.value(QLatin1String("style")).toString();
    if (style == QLatin1String("blue"))
        return ButtonFace::Style::Blue;
    if (style == QLatin1String("teal"))
        return ButtonFace::Style::Teal;
    failEntry(face.file + QStringLiteral(": \"style\" must be \"blue\" or \"teal\""));
}

// The middles of the listening screen's ten answer fields (tops on the
// screen, 21 px high), measured from the top of the numbers picture beside
// them, which stands at 216.
QList<int> answerFieldMiddles()
{
    const int pictureTop = 216;
    const int fieldHeight = 21;
    QList<int> middles;
    // The first field gives 224 - 216 + 10 = 18 and the last 519 - 216 + 10 = 313, both inside the
    // picture's height of 340; half of 21 rounds down to 10.
    for (const int top : {224, 256, 290, 322, 356, 388, 420, 454, 486, 519})
        middles.append(top - pictureTop + fieldHeight / 2);
    return middles;
}

} // namespace

// The header must declare assets before sources, since members are initialised in that order and
// sources is derived from assets.
AssetGenerator::AssetGenerator(const QString& assetsFolder)
    : assets(assetsFolder)
    , sources(assets.filePath(QStringLiteral("src")))
{
}

QStringList AssetGenerator::run()
{
    if (!sources.exists())
        throw std::runtime_error(sources.path().toStdString() + ": no such folder");
    const QJsonObject lettering = readLettering();
    // Without this, a second run on the same object would return the first run's names too.
    written.clear();
    writePlainPictures();
    writeTitlePictures(lettering);
    writeFaces(lettering);
    writeCreditPlate(lettering);
    writeIcon();
    renderIllustrations();
    return written;
}

void AssetGenerator::writePlainPictures()
{
    writeJpeg(Pictures::plainField(QSize(1200, 650)), QStringLiteral("background.jpg"), exactQuality);
    writeJpeg(Pictures::plainField(QSize(1240, 200)), QStringLiteral("footer.jpg"), exactQuality);
    writeJpeg(Pictures::skyGradient(QSize(1240, 600)), QStringLiteral("title-gradient.jpg"), exactQuality);
    writeJpeg(Pictures::numberColumn(QSize(52, 340), answerFieldMiddles()), QStringLiteral("listening-numbers.jpg"),
              pictureQuality);
}

void AssetGenerator::writeTitlePictures(const QJsonObject& lettering)
{
    for (const LetteredAsset& title : letteredAssets(lettering, QStringLiteral("titles")))
        writeJpeg(Pictures::titlePicture(title.size, title.text), title.file, pictureQuality);
}

void AssetGenerator::writeFaces(const QJsonObject& lettering)
{
    for (const LetteredAsset& face : letteredAssets(lettering, QStringLiteral("faces"))) {
        const QImage image = ButtonFace::paint(face.size, face.text, faceStyle(face));
        // A bitmap keeps the colour key in the lower-left pixel exact, which lossy JPEG could not
        // promise.
        AssetFiles::writeBitmap32(image, outputPath(face.file));
    }
}

void AssetGenerator::writeCreditPlate(const QJsonObject& lettering)
{
    // With no "creditPlate" key the value is undefined and reads as an empty object, so
    // letteredAsset reports a missing file name.
    const LetteredAsset plate = letteredAsset(lettering.value(QLatin1String("creditPlate")));
    writeJpeg(Pictures::creditPlate(plate.size, plate.text), plate.file, pictureQuality);
}

void AssetGenerator::writeIcon()
{
    // writeIcon16 throws unless the picture is 32 x 32, Format_Indexed8 and has exactly 16
    // colours, so Emblem::paint has to keep to that.
    AssetFiles::writeIcon16(Emblem::paint(), outputPath(QStringLiteral("mainicon.ico")));
    // The launchers' icons: the window icon itself, and a larger rendering of
    // the same design for menus and docks.
    AssetFiles::writePng(Emblem::paint(), outputPath(QStringLiteral("launcher-32.png")));
    AssetFiles::writePng(Emblem::picture(256), outputPath(QStringLiteral("launcher-256.png")));
}

// Each drawing is a picture of its screen; the layout sheet is printed too,
// from its recording.
void AssetGenerator::renderIllustrations()
{
    // The names come without their folder, hence filePath below, and sorted, which fixes the order
    // of the returned list. With no drawings the loop writes nothing and raises no error.
    const QStringList drawings = sources.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString& drawing : drawings) {
        const QString name = QFileInfo(drawing).completeBaseName();
        writeJpeg(Pictures::renderedSvg(sources.filePath(drawing)), name + QStringLiteral(".jpg"), pictureQuality);
        if (name == QLatin1String("layout-sheet"))
            AssetFiles::writePicture(Pictures::recordedSvg(sources.filePath(drawing)),
                                     outputPath(name + QStringLiteral(".pic")));
    }
}

void AssetGenerator::writeJpeg(const QImage& image, const QString& name, int quality)
{
    AssetFiles::writeJpeg(image, outputPath(name), quality);
}

// Call it once for each file: every call adds a name, even before the write has succeeded. A
// failed write throws out of run, so the caller never receives that list.
QString AssetGenerator::outputPath(const QString& name)
{
    written.append(name);
    return assets.filePath(name);
}

QJsonObject AssetGenerator::readLettering() const
{
    QFile file(sources.filePath(letteringFile));
    if (!file.open(QIODevice::ReadOnly))
        failEntry(file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // One test covers both failures: a parse error leaves a null document, and valid JSON may
    // still be an array. The parser's error then picks the message.
    if (!document.isObject())
        failEntry(error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a JSON object"));
    return document.object();
}
