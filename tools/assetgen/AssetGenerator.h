#pragma once

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QStringList>

// Draws every picture, button face and the icon of the course into the
// assets folder, from the lettering list and the SVG drawings in its "src"
// folder.
class AssetGenerator
{
public:
    explicit AssetGenerator(const QString& assetsFolder);

    // Writes every asset and returns the names of the files written. Throws
    // std::runtime_error naming the file at fault.
    QStringList run();

private:
    void writePlainPictures();
    void writeTitlePictures(const QJsonObject& lettering);
    void writeFaces(const QJsonObject& lettering);
    void writeCreditPlate(const QJsonObject& lettering);
    void writeIcon();
    void renderIllustrations();

    void writeJpeg(const QImage& image, const QString& name, int quality);
    QString outputPath(const QString& name);
    QJsonObject readLettering() const;

    QDir assets;
    QDir sources;
    QStringList written;
};
