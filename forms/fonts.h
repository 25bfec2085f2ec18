#pragma once

#include <QFont>

namespace forms {

struct Font;

// The QFont for a stored font: the named family, or its stand-in where the machine lacks it,
// sized for 96 dots per inch so that text fits the twips layout whatever the screen reports.
// A font without a name is the platform's default font.
QFont resolveFont(const Font &font);

// The family that stands in for a named one on this machine.
QString familyFor(const QString &family);

} // namespace forms
