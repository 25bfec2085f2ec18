/*
 * Paints ten quiz pictures and a title picture and saves them in one folder. Each table row ties a
 * scene function to its file name, its expected size and its JPEG settings. The loop draws one
 * scene at a time, checks it against its row and only then saves it, so a scene and its row have
 * to change together.
 */
#include "encode.h"
#include "paint.h"
#include "wordquiz_scenes.h"

#include <QImage>
#include <QString>

#include <stdexcept>

namespace pictures {

void drawWordquiz(const QDir &out)
{
    struct Picture {
        const char *file;
        QImage (*draw)();
        int width;
        int height;
        int dpi; // 0: the file records a pixel aspect ratio only
        bool progressive;
    };
    // The file kinds and resolutions differ on purpose, as pictures gathered from several sources would.
    const Picture pictures[] = {
        {"question1.jpg", wq::turningWaterSkier, 600, 493, 0, true},
        {"question2.jpg", wq::yellowSnowboarder, 350, 246, 72, true},
        {"question3.jpg", wq::skydivers, 800, 539, 0, false},
        {"question4.jpg", wq::jetSkiRider, 250, 302, 299, false},
        {"question5a.jpg", wq::slalomSkier, 265, 300, 72, false},
        {"question5b.jpg", wq::towedWaterSkier, 275, 300, 96, false},
        {"question5c.jpg", wq::redSnowboarder, 254, 300, 300, false},
        {"question6a.jpg", wq::rockClimber, 225, 300, 72, false},
        {"question6b.jpg", wq::stairSkateboarder, 289, 300, 96, false},
        {"question6c.jpg", wq::tubeSurfer, 281, 300, 300, false},
    };
    for (const Picture &picture : pictures) {
        const QString name = QString::fromLatin1(picture.file);
        const QImage image = picture.draw();
        // A mismatch throws before this picture is saved and ends the run; pictures from earlier
        // rows have been saved by then.
        if (image.width() != picture.width || image.height() != picture.height)
            throw std::logic_error(name.toStdString() + " is drawn at the wrong size");
        saveJpeg(image, out.filePath(name), picture.progressive ? Scan::Progressive : Scan::Baseline,
                 picture.dpi);
    }
    // The title has no row because it goes through saveBmp24, not saveJpeg, but its size is
    // checked the same way.
    const QImage title = wq::titleSkier();
    if (title.width() != 558 || title.height() != 388)
        throw std::logic_error("title.bmp is drawn at the wrong size");
    saveBmp24(title, out.filePath(QStringLiteral("title.bmp")), 96);
}

} // namespace pictures
