/*
 * Starts slow work early, in two stages. The first runs before there are screens, so it finds the
 * main screen's pictures by reading that unit's layout resource; the second finds the others'
 * through the controls of the built screens. The second then hands those screens to
 * PrepareFirstShows, which goes through them in order.
 */
#include "StartupAhead.h"
#include "FontConfigurationAhead.h"
#include "PictureCache.h"
#include "TForm.h"
#include "TImage.h"
#include "TrackProbeAhead.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPointer>

namespace {

// A layout that cannot be read starts nothing here: creating its screen reports it.
void DecodeLayoutPicturesAhead(const QString& unit)
{
    QFile file(QStringLiteral(":/layouts/%1.json").arg(unit));
    if (!file.open(QIODevice::ReadOnly))
        return;
    FormLayout layout;
    try {
        ReadFormLayout(file.readAll(), unit, layout);
    } catch (const ELayoutError&) {
    }
    for (const ControlLayout& control : layout.Controls) {
        const auto* image = std::get_if<TImageProperties>(&control.Properties);
        if (image && !image->PicturePath.isEmpty())
            DecodePictureAhead(image->PicturePath);
    }
}

// Each call prepares one screen and queues the next, moving the list along, so it lives exactly as
// long as the chain. A screen destroyed between two passes reads as null and is passed over.
void PrepareFirstShows(std::vector<QPointer<TForm>> screens, std::size_t next)
{
    if (next >= screens.size())
        return;
    if (screens[next])
        screens[next]->PrepareFirstShow();
    // Queued, not called directly: a direct call would prepare every screen before input is
    // handled again.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [screens = std::move(screens), next]() mutable { PrepareFirstShows(std::move(screens), next + 1); },
        Qt::QueuedConnection);
}

} // namespace

void StartAheadOfScreens(const QString& track, const QString& mainUnit)
{
    LoadFontConfigurationAhead();
    ProbeTrackAhead(track);
    DecodeLayoutPicturesAhead(mainUnit);
}

void ContinueAfterFirstFrame(const std::vector<std::unique_ptr<TForm>>& screens)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    std::vector<QPointer<TForm>> others;
    // Starts at 1 because the first screen is the main one, already drawn.
    for (std::size_t i = 1; i < screens.size(); ++i) {
        for (const QWidget* control : screens[i]->Controls()) {
            if (const auto* image = qobject_cast<const TImage*>(control); image && !image->PicturePath().isEmpty())
                DecodePictureAhead(image->PicturePath());
        }
        others.push_back(screens[i].get());
    }
    PrepareFirstShows(std::move(others), 0);
}
