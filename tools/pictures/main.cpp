// draw-pictures ASSETS [wordquiz|tallyquiz]: redraws the pictures of both programs (or of one)
// into ASSETS/wordquiz and ASSETS/tallyquiz.
#include "paint.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <exception>

int main(int argc, char *argv[])
{
    // Must exist before drawing starts, because the pictures use QFont and QFontMetrics. It also
    // removes the options Qt itself understands, so the count below sees what remains.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        QTextStream(stderr) << "usage: draw-pictures ASSETS [wordquiz|tallyquiz]\n";
        return 2;
    }
    const QDir assets(args[1]);
    // An empty string here selects both programs.
    const QString only = args.size() == 3 ? args[2] : QString();
    try {
        for (const char *program : {"wordquiz", "tallyquiz"}) {
            const QString name = QString::fromLatin1(program);
            if (!only.isEmpty() && only != name)
                continue;
            // Also succeeds when the directory is already there, so the pictures can be redrawn in
            // place.
            if (!assets.mkpath(name)) {
                QTextStream(stderr) << "cannot create " << assets.filePath(name) << "\n";
                return 1;
            }
            const QDir out(assets.filePath(name));
            if (name == u"wordquiz")
                pictures::drawWordquiz(out);
            else
                pictures::drawTallyquiz(out);
        }
    } catch (const std::exception &e) {
        // The first exception ends the run with status 1, leaving pictures already saved on disk;
        // status 2 is kept for wrong usage.
        QTextStream(stderr) << "draw-pictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
