/*
 * Maps the face names that windows and reports ask for onto the Liberation fonts through Qt's
 * global substitution table, and makes the substituted sans face the application-wide default. It
 * also answers what a name actually resolves to, whether it is fixed pitch, and which printed line
 * height it needs, and gives the cleared-transaction tick.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

namespace vb {

void InstallFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"));
}

void UseProgramFontForDialogs()
{
    // The substitutions go in first: otherwise "MS Sans Serif" below would be matched by the
    // system rather than mapped to Liberation Sans.
    InstallFontSubstitutions();
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
}

QString ResolvedFontFamily(const QString& family) { return QFontInfo(QFont(family)).family(); }

bool ResolvesToFixedPitch(const QString& family)
{
    QFont f(family);
    return QFontInfo(f).fixedPitch();
}

double PrintLineHeightEm(const QString& family)
{
    return family.compare(QLatin1String("Lucida Console"), Qt::CaseInsensitive) == 0 ? 1.0 : 0.0;
}

QString TickText() { return QString(QChar(0x2713)); }

bool IsTickText(const QString& text) { return text == TickText() || text == QString(QChar(252)); }

} // namespace vb
