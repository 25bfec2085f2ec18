#include "fonts.h"

#include "layout.h"

#include <QFontDatabase>
#include <QLatin1StringView>

#include <cmath>
#include <map>

namespace forms {
namespace {

// The families the layouts name, and the installed families closest to them in shape and width.
struct StandIn {
    QLatin1StringView named;
    QLatin1StringView installed;
};
constexpr StandIn standIns[] = {
    {QLatin1StringView("Candara"), QLatin1StringView("Carlito")},
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
    {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
};

// What the platform used as the default font of forms and controls.
constexpr Font platformDefault{"MS Sans Serif", 8.25, 400, false, cyrillicCharset};

} // namespace

QString familyFor(const QString &family)
{
    // Asking the font database costs a fontconfig substitution each time; a form has many controls
    // and only a few families.
    static std::map<QString, QString> chosen;
    if (const auto known = chosen.find(family); known != chosen.end())
        return known->second;
    QString result = family;
    if (!QFontDatabase::hasFamily(family))
        for (const StandIn &s : standIns)
            if (family.compare(s.named, Qt::CaseInsensitive) == 0)
                result = s.installed;
    chosen.emplace(family, result);
    return result;
}

QFont resolveFont(const Font &stored)
{
    const Font &font = stored.name ? stored : platformDefault;
    QFont result(familyFor(QString::fromLatin1(font.name)));
    result.setPixelSize(int(std::lround(font.size * 96.0 / 72.0)));
    result.setWeight(QFont::Weight(font.weight));
    result.setItalic(font.italic);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

} // namespace forms
