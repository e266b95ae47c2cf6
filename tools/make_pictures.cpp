// Paints every picture the program shows into the given folder (the program folder's
// "1024 x 768 Images"): for each colour theme the four pane-family JPEGs and the small windows'
// background, and the eighteen window bitmaps. The output depends on nothing but this code,
// so every build paints the same files.
//
//   make_pictures FOLDER [--sheet FILE.png]
//
// --sheet also writes one PNG that shows every picture small, for looking them over.
#include "mainwindow/themetable.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using themes::ThemeEntry;

// ---------------------------------------------------------------- colour arithmetic

double luminance(const QColor& c)
{
    // Weighs the three channels and divides by 255, so the result runs from 0 for black to 1 for
    // white, because the weights add up to exactly 1; green counts most and blue least.
    return (0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue()) / 255.0;
}

// Blends channel by channel, with t = 0 giving a and t = 1 giving b, rounding each channel to the
// nearest integer; for example red 0 and red 255 at t = 0.25 give 63.75, which rounds to 64. Alpha
// is not carried over.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

// The key colour's hue at the given luminance, its saturation held to at most maxSaturation
// so that pale keys darken into soft tones rather than loud ones.
QColor toneAt(const QColor& key, double targetLuminance, double maxSaturation = 0.7)
{
    // Qt reports a hue of -1 for achromatic colours such as greys; those take hue 0, which changes
    // nothing because their saturation is 0.
    const double hue = key.hslHueF() < 0 ? 0.0 : double(key.hslHueF());
    const double sat = std::min(double(key.hslSaturationF()), maxSaturation);
    // Bisects on HSL lightness with hue and saturation held. At a fixed hue and saturation,
    // raising lightness never lowers a channel, so luminance only rises and the search converges.
    // Twenty-four halvings narrow the interval to 2^-24. A target outside what the colour can
    // reach settles at lightness 0 or 1.
    double lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2;
        if (luminance(QColor::fromHslF(float(hue), float(sat), float(mid))) < targetLuminance)
            lo = mid;
        else
            hi = mid;
    }
    // Returns the midpoint of the last interval, converted to an RGB colour.
    return QColor::fromHslF(float(hue), float(sat), float((lo + hi) / 2)).toRgb();
}

// A picture of 96 dots an inch whatever the screen, so the files' headers never vary.
QImage blankImage(const QSize& size)
{
    // Format_RGB32 has no alpha channel, and a new QImage's pixels are left uninitialised, so
    // every painter below first covers the whole image: by scan lines in paintBase, or by fill or
    // fillRect.
    QImage img(size, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

// ---------------------------------------------------------------- deterministic noise

uint32_t hash3(uint32_t x, uint32_t y, uint32_t seed)
{
    // Multiplies and xor-shifts in unsigned 32-bit arithmetic, where wrap-around is defined, so
    // the same x, y and seed give the same bits on every run and machine.
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, uint32_t seed)
{
    // Takes the low 16 bits, 0 to 65535, and maps them onto [-1, 1]: 0 gives -1 and 65535 gives
    // +1.
    return (hash3(uint32_t(x), uint32_t(y), seed) & 0xFFFF) / 32767.5 - 1.0;
}

// Smooth value noise in [-1, 1].
double valueNoise(double x, double y, uint32_t seed)
{
    // Uses floor rather than truncation, so a negative coordinate still picks the lattice corner
    // below it.
    const double flx = std::floor(x);
    const double fly = std::floor(y);
    const int x0 = int(flx);
    const int y0 = int(fly);
    double fx = x - flx;
    double fy = y - fly;
    // Smoothstep weights have zero slope at 0 and 1, so neighbouring cells join without creases;
    // fx = 0.25 becomes 0.0625 × 2.5 = 0.15625, and 0.5 stays 0.5.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double v00 = lattice(x0, y0, seed);
    const double v10 = lattice(x0 + 1, y0, seed);
    const double v01 = lattice(x0, y0 + 1, seed);
    const double v11 = lattice(x0 + 1, y0 + 1, seed);
    // Bilinear blend of the four corner values. Since every weight lies in [0, 1], the result
    // stays within the corners' [-1, 1].
    const double a = v00 + (v10 - v00) * fx;
    const double b = v01 + (v11 - v01) * fx;
    return a + (b - a) * fy;
}

// ---------------------------------------------------------------- theme pictures

// The look of a theme beyond its colour. Themes not listed get the soft look.
enum class Texture { Soft, Burst, Glow, Metal, Stripes, Rainbow, Mottle, Waves };

// One entry of the table that pairs a theme name with its texture.
struct TextureChoice {
    const char* theme;
    Texture texture;
};

// Theme names are matched exactly and case-sensitively. Several themes can share a texture: three
// use Metal and two use Waves.
const TextureChoice kTextures[] = {
    {"Blue Burst", Texture::Burst}, {"Red Glow", Texture::Glow},   {"Platinum", Texture::Metal},
    {"Gold", Texture::Metal},       {"Copper", Texture::Metal},    {"Candy", Texture::Stripes},
    {"Rainbow", Texture::Rainbow},  {"Moss", Texture::Mottle},     {"Turquoise", Texture::Waves},
    {"Classic", Texture::Waves},
};

// Linear scan in which the first matching name wins; a name missing from the table falls through
// to Soft.
Texture textureOf(const ThemeEntry& theme)
{
    for (const TextureChoice& c : kTextures) {
        if (std::strcmp(c.theme, theme.name) == 0)
            return c.texture;
    }
    return Texture::Soft;
}

// What a picture lies under: the window background behind the panes, a pane with labels and
// grids on it, or a small window with text on it.
enum class Surface { Background, Pane, SmallWindow };

// One picture to paint per theme. prefixOf matches member against the pane families, and
// paintThemePicture turns the twip size into pixels.
struct Canvas {
    const char* member; // pane family, or nullptr for the small windows
    int widthTwips;
    int heightTwips;
    Surface surface;
};

// Design sizes, in twips at 15 a pixel; the program stretches each picture to its pane.
const Canvas kCanvases[] = {
    {"picBackground", 15195, 10530, Surface::Background},
    {"picAccts", 4935, 4620, Surface::Pane},
    {"pictransaction", 9105, 4620, Surface::Pane},
    {"PicGrid", 14340, 4620, Surface::Pane},
    {nullptr, 9075, 7665, Surface::SmallWindow},
};

// Luminance at the top and the bottom of a surface. Deep key colours (red, magenta) may keep a
// deeper background; panes stay light enough for black text and white grid cells.
struct Tones {
    // Both values are luminances in [0, 1]. tonesFor always gives top a higher value than bottom,
    // so every surface darkens downwards.
    double top;
    double bottom;
};

// Panes sit highest and the background lowest, which keeps text readable on panes. The last return
// is reached only by a value outside the enum.
Tones tonesFor(Surface surface, bool deepKey)
{
    switch (surface) {
    case Surface::Background:
        return deepKey ? Tones{0.46, 0.30} : Tones{0.72, 0.54};
    case Surface::Pane:
        return deepKey ? Tones{0.86, 0.72} : Tones{0.93, 0.81};
    case Surface::SmallWindow:
        return deepKey ? Tones{0.82, 0.66} : Tones{0.90, 0.74};
    }
    return {0.9, 0.8};
}

bool isDeepKey(const ThemeEntry& theme)
{
    // A key whose luminance is below 0.4 counts as deep and gets the darker tones from tonesFor.
    return luminance(theme.keyColor()) < 0.4;
}

// Brightness change in [-1, 1] that the theme's texture gives a pixel.
double textureAt(Texture texture, double x, double y, uint32_t seed)
{
    // Metal divides x by 260 but y by only 1.6, so the noise changes slowly across and fast
    // downwards, giving horizontal streaks. Metal's and Mottle's weights each add to 1, and Waves
    // is a sine, so every case stays within [-1, 1]. The textures that share the broad noise get
    // their look from the overlays in paintThemePicture or from columnKeys.
    switch (texture) {
    case Texture::Metal:
        return 0.7 * valueNoise(x / 260.0, y / 1.6, seed) + 0.3 * valueNoise(x / 40.0, y / 0.9, seed + 1);
    case Texture::Mottle:
        return 0.65 * valueNoise(x / 55.0, y / 55.0, seed) + 0.35 * valueNoise(x / 18.0, y / 18.0, seed + 1);
    case Texture::Waves:
        return std::sin(x / 70.0 + 2.2 * std::sin(y / 85.0) + 0.6 * valueNoise(x / 200.0, y / 200.0, seed));
    case Texture::Stripes:
    case Texture::Burst:
    case Texture::Glow:
    case Texture::Rainbow:
    case Texture::Soft:
        return valueNoise(x / 230.0, y / 180.0, seed);
    }
    return 0;
}

double textureStrength(Texture texture, Surface surface)
{
    // The strength is a fraction of 255 levels, and panes get 60% of it; Metal on a pane is 0.05 ×
    // 0.6 = 0.03, about ±7.65 levels.
    const double base = texture == Texture::Metal ? 0.05 : texture == Texture::Mottle ? 0.06 : 0.035;
    return surface == Surface::Pane ? base * 0.6 : base;
}

// The key colour of each column: the theme's own, or for the rainbow a soft sweep of hues.
std::vector<QColor> columnKeys(const ThemeEntry& theme, int width)
{
    // One key per pixel column. The rainbow's hue starts at 0.55 and sweeps 0.85 of the circle,
    // wrapping through fmod, so the last column lands on 1.40 → 0.40. Using max(1, width - 1)
    // avoids dividing by zero on a one-pixel-wide image. Each hue is pulled 25% towards the
    // theme's key.
    std::vector<QColor> keys(size_t(width), theme.keyColor());
    if (textureOf(theme) == Texture::Rainbow) {
        for (int x = 0; x < width; ++x) {
            const double hue = std::fmod(0.55 + 0.85 * x / std::max(1, width - 1), 1.0);
            keys[size_t(x)] = mix(QColor::fromHsvF(float(hue), 0.55f, 1.0f).toRgb(), theme.keyColor(), 0.25);
        }
    }
    return keys;
}

// Base gradient in the theme's tones, with its texture and a fine grain that keeps the JPEG
// free of bands.
void paintBase(QImage& img, const ThemeEntry& theme, Surface surface, uint32_t seed)
{
    const Tones tones = tonesFor(surface, isDeepKey(theme));
    const Texture texture = textureOf(theme);
    const double strength = textureStrength(texture, surface);
    const std::vector<QColor> keys = columnKeys(theme, img.width());
    // The rainbow's hues differ in brightness; held at one luminance they need a softer
    // saturation to stay even.
    const double maxSaturation = texture == Texture::Rainbow ? 0.42 : 0.7;

    // Tone colours per column at the top and bottom; rows blend between them.
    std::vector<QColor> top(keys.size()), bottom(keys.size());
    for (size_t x = 0; x < keys.size(); ++x) {
        // Equal neighbouring keys reuse the neighbour's tones. For every texture but the rainbow,
        // all keys are equal, so the 24-step search in toneAt runs only for column 0.
        if (x > 0 && keys[x] == keys[x - 1]) {
            top[x] = top[x - 1];
            bottom[x] = bottom[x - 1];
            continue;
        }
        top[x] = toneAt(keys[x], tones.top, maxSaturation);
        bottom[x] = toneAt(keys[x], tones.bottom, maxSaturation);
    }

    const int w = img.width();
    const int h = img.height();
    for (int y = 0; y < h; ++y) {
        // t is the row's fraction of the height, 0 at the top and 1 at the bottom; a one-row image
        // would otherwise divide by zero.
        const double t = h > 1 ? double(y) / (h - 1) : 0;
        // Writing QRgb values straight into the scan line works because Format_RGB32 stores one
        // 32-bit value per pixel.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QColor& a = top[size_t(x)];
            const QColor& b = bottom[size_t(x)];
            const double shift = 255.0 * strength * textureAt(texture, x, y, seed);
            // The low byte of a second hash, 0 to 255, divided by 85 gives 0 to 3; taking away 1.5
            // leaves ±1.5 levels of grain. The seed + 7 keeps the grain apart from the texture's
            // own noise.
            const double grain = (hash3(uint32_t(x), uint32_t(y), seed + 7) & 0xFF) / 85.0 - 1.5;
            auto ch = [&](int p, int q) {
                // Adding 0.5 before the int conversion rounds non-negative sums to the nearest
                // level, and the clamp keeps texture and grain from overflowing 0 to 255.
                return std::clamp(int(p + (q - p) * t + shift + grain + 0.5), 0, 255);
            };
            line[x] = qRgb(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
        }
    }
}

// Of 28 ray slots, only the even ones are filled, giving 14 wedges with gaps between them. Each
// wedge reaches 1.2 times the diagonal from a centre inside the image, so it always runs past the
// far corners. A white glow around the same centre then fades to transparent.
void paintBurst(QPainter& p, const QSize& size, Surface surface)
{
    const QPointF centre(size.width() * 0.18, size.height() * 0.12);
    const double reach = std::hypot(size.width(), size.height()) * 1.2;
    const int rays = 28;
    const int alpha = surface == Surface::Pane ? 16 : 26;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * M_PI * i / rays;
        const double a1 = 2 * M_PI * (i + 1) / rays;
        QPainterPath wedge(centre);
        wedge.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * reach);
        wedge.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * reach);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    QRadialGradient glow(centre, std::max(size.width(), size.height()) * 0.45);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), size), glow);
}

// Warm light at the centre fades to a faint dark red at the rim; panes get weaker alphas so their
// labels stay readable.
void paintGlow(QPainter& p, const QSize& size, Surface surface)
{
    const QPointF centre(size.width() * 0.5, size.height() * 0.42);
    QRadialGradient glow(centre, std::max(size.width(), size.height()) * 0.62);
    glow.setColorAt(0, QColor(255, 236, 200, surface == Surface::Pane ? 110 : 150));
    glow.setColorAt(0.55, QColor(255, 220, 180, 40));
    glow.setColorAt(1, QColor(60, 0, 0, surface == Surface::Pane ? 10 : 45));
    p.fillRect(QRect(QPoint(0, 0), size), glow);
}

// Moves the origin to the centre and turns it by -35 degrees, then draws bands 18 pixels wide
// every 44 pixels across ±diagonal, so the turned bands cover every corner. save and restore undo
// the transform before the sheen is painted.
void paintStripes(QPainter& p, const QSize& size, Surface surface)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, surface == Surface::Pane ? 34 : 46));
    const double diagonal = std::hypot(size.width(), size.height());
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(-35);
    for (double x = -diagonal; x < diagonal; x += 44)
        p.drawRect(QRectF(x, -diagonal, 18, 2 * diagonal));
    p.restore();
}

// A broad, soft band of light across the top left, as on glazed paper.
void paintSheen(QPainter& p, const QSize& size, Surface surface)
{
    // The gradient runs from the top left to (0.8 × width, height); the light peaks 22% along it
    // and is gone by 42%, which leaves the lower right untouched.
    QLinearGradient sheen(0, 0, size.width() * 0.8, size.height());
    const int alpha = surface == Surface::Pane ? 55 : 45;
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.22, QColor(255, 255, 255, alpha));
    sheen.setColorAt(0.42, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), size), sheen);
}

// A thin raised edge, so a pane stands off the window background.
void paintPaneEdge(QPainter& p, const QSize& size, const ThemeEntry& theme)
{
    // A dark outline in the key's hue at luminance 0.38, light lines on the top and left, and a
    // faint shadow on the bottom and right, each set one pixel inside the last. The caller turns
    // antialiasing off first so these one-pixel lines fall on whole pixels.
    const int w = size.width();
    const int h = size.height();
    p.setBrush(Qt::NoBrush);
    p.setPen(toneAt(theme.keyColor(), 0.38));
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(255, 255, 255, 190));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(QColor(0, 0, 0, 40));
    p.drawLine(2, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 2, w - 2, h - 2);
}

QImage paintThemePicture(const ThemeEntry& theme, const Canvas& canvas, uint32_t seed)
{
    // Adding 7 before dividing by 15 rounds to the nearest pixel. Each design size here divides
    // evenly, so 15195 twips become 1013 pixels. Layers go on in order: base, texture overlay,
    // sheen, then the pane edge.
    const QSize size((canvas.widthTwips + 7) / 15, (canvas.heightTwips + 7) / 15);
    QImage img = blankImage(size);
    paintBase(img, theme, canvas.surface, seed);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (textureOf(theme)) {
    case Texture::Burst:
        paintBurst(p, size, canvas.surface);
        break;
    case Texture::Glow:
        paintGlow(p, size, canvas.surface);
        break;
    case Texture::Stripes:
        paintStripes(p, size, canvas.surface);
        break;
    default:
        break;
    }
    paintSheen(p, size, canvas.surface);
    if (canvas.surface == Surface::Pane) {
        p.setRenderHint(QPainter::Antialiasing, false);
        paintPaneEdge(p, size, theme);
    }
    return img;
}

// A canvas without a member is a small window. Otherwise the pane family of the same member
// supplies the prefix, and nullptr means no family matched, which main treats as fatal.
const char* prefixOf(const Canvas& canvas)
{
    if (!canvas.member)
        return themes::SmallWindowPrefix;
    for (const themes::PaneFamily& family : themes::PaneFamilies()) {
        if (std::strcmp(family.member, canvas.member) == 0)
            return family.prefix;
    }
    return nullptr;
}

// ---------------------------------------------------------------- window bitmaps

enum class Glyph { Minimise, FullSize, Smallest, Close, Shrink, Grow };

// The chrome buttons, 21 x 21 pixels (315 twips), square, on any theme's background.
QImage paintChromeButton(Glyph glyph, bool lit)
{
    const int s = 21;
    QImage img = blankImage(QSize(s, s));
    QPainter p(&img);

    // Three colour schemes: red only for the close button when lit, warm for any other lit button,
    // and cool for every unlit button.
    const bool danger = lit && glyph == Glyph::Close;
    QLinearGradient face(0, 0, 0, s);
    QColor border, ink;
    if (danger) {
        face.setColorAt(0, QColor(255, 190, 176));
        face.setColorAt(1, QColor(214, 58, 42));
        border = QColor(140, 30, 20);
        ink = Qt::white;
    } else if (lit) {
        face.setColorAt(0, QColor(255, 250, 230));
        face.setColorAt(1, QColor(255, 204, 120));
        border = QColor(184, 122, 30);
        ink = QColor(70, 44, 8);
    } else {
        face.setColorAt(0, QColor(246, 248, 252));
        face.setColorAt(1, QColor(192, 203, 222));
        border = QColor(104, 118, 146);
        ink = QColor(40, 52, 78);
    }
    p.fillRect(img.rect(), face);
    // The border and highlight lines are drawn before antialiasing is turned on, so they stay
    // crisp on whole pixels.
    p.setPen(border);
    p.drawRect(0, 0, s - 1, s - 1);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawLine(1, 1, s - 2, 1);
    p.drawLine(1, 1, 1, s - 2);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (glyph) {
    case Glyph::Minimise:
        p.drawRect(QRectF(6, 13, 9, 2.5));
        break;
    case Glyph::FullSize:
        p.setPen(QPen(ink, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5.7, 5.7, 9.6, 9.6));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(5, 5, 11, 2.6));
        break;
    // Draws two overlapping squares. The front one is first filled with the face gradient so it
    // hides the back square's lines where they cross, then gets its outline and a title-bar band.
    case Glyph::Smallest: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.3));
        p.drawRect(QRectF(8.6, 4.6, 7.4, 7.4));
        const QRectF front(4.6, 8.6, 7.4, 7.4);
        p.setPen(Qt::NoPen);
        p.fillRect(front, face);
        p.setPen(QPen(ink, 1.3));
        p.drawRect(front);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(4, 8, 8.6, 2.2));
        break;
    }
    case Glyph::Close:
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6.5, 6.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(14.5, 6.5), QPointF(6.5, 14.5));
        break;
    case Glyph::Shrink:
        p.drawPolygon(QPolygonF({QPointF(5.5, 8), QPointF(15.5, 8), QPointF(10.5, 14)}));
        break;
    case Glyph::Grow:
        p.drawPolygon(QPolygonF({QPointF(5.5, 13), QPointF(15.5, 13), QPointF(10.5, 7)}));
        break;
    }
    return img;
}

// The budget grid's arrows, on a white cell.
QImage paintArrow(bool pointsDown)
{
    // A 13-pixel white cell holding one triangle that points down or up.
    const int s = 13;
    QImage img = blankImage(QSize(s, s));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(24, 52, 120), 0.8));
    p.setBrush(QColor(52, 96, 190));
    if (pointsDown)
        p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(11, 4), QPointF(6.5, 10)}));
    else
        p.drawPolygon(QPolygonF({QPointF(2, 9), QPointF(11, 9), QPointF(6.5, 3)}));
    return img;
}

// The register's cleared and open marks, on a white cell.
QImage paintTick(bool ticked)
{
    // A 13-pixel box, shaded pale at the top and white at the bottom, with a green tick drawn only
    // when ticked.
    const int s = 13;
    QImage img = blankImage(QSize(s, s));
    img.fill(Qt::white);
    QPainter p(&img);
    QLinearGradient box(0, 0, 0, s);
    box.setColorAt(0, QColor(236, 240, 246));
    box.setColorAt(1, Qt::white);
    p.fillRect(QRect(1, 1, s - 2, s - 2), box);
    p.setPen(QColor(112, 122, 140));
    p.drawRect(0, 0, s - 1, s - 1);
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(18, 128, 58), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(5.5, 9.2), QPointF(10, 3.5)}));
    }
    return img;
}

// The face of a menu item button; the item's caption is drawn over it in black.
QImage paintMenuFace(bool lit)
{
    // The lit face gets a full amber border; the unlit face gets only a white line on top and a
    // grey line at the bottom.
    const int w = 150;
    const int h = 22;
    QImage img = blankImage(QSize(w, h));
    QPainter p(&img);
    QLinearGradient face(0, 0, 0, h);
    if (lit) {
        face.setColorAt(0, QColor(255, 251, 236));
        face.setColorAt(1, QColor(255, 220, 146));
    } else {
        face.setColorAt(0, QColor(253, 253, 255));
        face.setColorAt(1, QColor(224, 230, 240));
    }
    p.fillRect(img.rect(), face);
    if (lit) {
        p.setPen(QColor(206, 150, 52));
        p.drawRect(0, 0, w - 1, h - 1);
    } else {
        p.setPen(Qt::white);
        p.drawLine(0, 0, w - 1, 0);
        p.setPen(QColor(170, 180, 200));
        p.drawLine(0, h - 1, w - 1, h - 1);
    }
    return img;
}

// Pairs a window-picture member name with the function that paints it.
struct BitmapPainter {
    const char* member;
    std::function<QImage()> paint;
};

const std::vector<BitmapPainter>& bitmapPainters()
{
    // A function-local static, built once on its first call, with 18 entries: 12 chrome buttons, 2
    // arrows, 2 marks and 2 menu faces. main calls it only on the main thread, after the workers
    // have joined.
    static const std::vector<BitmapPainter> painters = {
        {"MinNorm", [] { return paintChromeButton(Glyph::Minimise, false); }},
        {"MinHigh", [] { return paintChromeButton(Glyph::Minimise, true); }},
        {"MaxNorm", [] { return paintChromeButton(Glyph::FullSize, false); }},
        {"MaxHigh", [] { return paintChromeButton(Glyph::FullSize, true); }},
        {"CloseNorm", [] { return paintChromeButton(Glyph::Close, false); }},
        {"CloseHigh", [] { return paintChromeButton(Glyph::Close, true); }},
        {"MaxNormTop", [] { return paintChromeButton(Glyph::Smallest, false); }},
        {"MaxHighTop", [] { return paintChromeButton(Glyph::Smallest, true); }},
        {"DownNorm", [] { return paintChromeButton(Glyph::Shrink, false); }},
        {"DownHigh", [] { return paintChromeButton(Glyph::Shrink, true); }},
        {"UpNorm", [] { return paintChromeButton(Glyph::Grow, false); }},
        {"UpHigh", [] { return paintChromeButton(Glyph::Grow, true); }},
        {"Down1", [] { return paintArrow(true); }},
        {"Up1", [] { return paintArrow(false); }},
        {"Checked", [] { return paintTick(true); }},
        {"UnChecked", [] { return paintTick(false); }},
        {"AcctsANorm", [] { return paintMenuFace(false); }},
        {"AcctsAHigh", [] { return paintMenuFace(true); }},
    };
    return painters;
}

// Returns a pointer into the static table, valid for the rest of the run, or nullptr when no
// painter has that member name.
const BitmapPainter* painterFor(const char* member)
{
    for (const BitmapPainter& b : bitmapPainters()) {
        if (std::strcmp(b.member, member) == 0)
            return &b;
    }
    return nullptr;
}

// ---------------------------------------------------------------- output

struct Painted {
    QString file;
    QImage image;
};

// A quality of -1 leaves the format's default. A failure is reported but not fatal, so main goes
// on writing the other files and folds the result into its exit code.
bool save(const QString& folder, const Painted& picture, const char* format, int quality)
{
    const QString path = folder + QLatin1Char('/') + picture.file;
    if (picture.image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

// All theme pictures, one row per theme, then the window bitmaps drawn three times their size.
QImage contactSheet(const std::vector<Painted>& themePictures, const std::vector<Painted>& bitmaps)
{
    // One column per canvas and one row per theme. Thumbnails follow job order, theme by theme and
    // canvas by canvas within each, so i % perRow gives the canvas and i / perRow the theme. Each
    // 200 × 130 cell less its margins and its 22-pixel label strip is 192 × 108, the size the
    // thumbnails are scaled to.
    const int perRow = int(std::size(kCanvases));
    const QSize cell(200, 130);
    const int rows = themes::ThemeCount;
    const int bitmapBand = 180;
    QImage sheet(cell.width() * perRow, cell.height() * rows + bitmapBand, QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < themePictures.size(); ++i) {
        const QRect r(int(i % perRow) * cell.width() + 4, int(i / perRow) * cell.height() + 4,
                      cell.width() - 8, cell.height() - 22);
        p.drawImage(r, themePictures[i].image);
        p.setPen(Qt::white);
        p.drawText(QRect(r.left(), r.bottom() + 1, r.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                   themePictures[i].file);
        // A line of black text as the labels on the pane would show it.
        p.setPen(Qt::black);
        p.drawText(r.adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Bank Accounts  $1,234.56"));
    }
    // The bitmaps go left to right at three times their size; when the next one would pass the
    // right edge, the row wraps to 80 pixels lower in the 180-pixel band.
    int x = 8;
    int top = cell.height() * rows + 10;
    for (const Painted& b : bitmaps) {
        const QSize big = b.image.size() * 3;
        if (x + big.width() > sheet.width()) {
            x = 8;
            top += 80;
        }
        p.drawImage(QRect(QPoint(x, top), big), b.image);
        x += big.width() + 10;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QString folder;
    QString sheetPath;
    // --sheet takes the argument after it. The first other argument is the folder, and later ones
    // are ignored. A --sheet with nothing after it is read as an ordinary argument.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc)
            sheetPath = QString::fromLocal8Bit(argv[++i]);
        else if (folder.isEmpty())
            folder = QString::fromLocal8Bit(argv[i]);
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: make_pictures FOLDER [--sheet FILE.png]\n");
        return 2;
    }
    // Only the sheet writes text, and text needs the GUI's fonts.
    std::unique_ptr<QGuiApplication> gui;
    // Without --sheet, no GUI application is made, and the images are painted on the QImage raster
    // alone. With it, the offscreen platform is used unless the caller set another one.
    if (!sheetPath.isEmpty()) {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        gui = std::make_unique<QGuiApplication>(argc, argv);
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_pictures: cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }

    // One job per theme picture, painted and written on every core; each job depends on its
    // theme and canvas only, so the order of the work changes nothing in the files.
    struct Job {
        const ThemeEntry* theme;
        const Canvas* canvas;
        QString file;
    };
    std::vector<Job> jobs;
    // Every theme is paired with every canvas, and a missing prefix stops the run before any
    // picture is painted.
    for (const ThemeEntry& theme : themes::Themes()) {
        for (const Canvas& canvas : kCanvases) {
            const char* prefix = prefixOf(canvas);
            if (!prefix) {
                std::fprintf(stderr, "make_pictures: no pane family %s\n", canvas.member);
                return 1;
            }
            jobs.push_back({&theme, &canvas, themes::ThemePictureFile(prefix, QString::fromLatin1(theme.name))});
        }
    }
    const bool wantSheet = !sheetPath.isEmpty();
    std::vector<Painted> thumbnails(jobs.size());
    // The atomic counter hands each job index to exactly one worker, and a worker stops once the
    // counter passes the end. thumbnails is sized beforehand, so each thread writes only its own
    // slot and no lock is needed.
    std::atomic<size_t> nextJob{0};
    std::atomic<bool> themePicturesOk{true};
    auto work = [&] {
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            const Job& job = jobs[i];
            const auto canvasIndex = uint32_t(job.canvas - kCanvases);
            // Theme index × 16 + canvas index + 1 gives every pair its own seed while there are at
            // most 16 canvases; theme 2 with canvas 3 gets 36.
            const uint32_t seed = uint32_t(job.theme->index) * 16 + canvasIndex + 1;
            const Painted picture{job.file, paintThemePicture(*job.theme, *job.canvas, seed)};
            if (!save(folder, picture, "JPG", 90))
                themePicturesOk = false;
            if (wantSheet)
                thumbnails[i] = {job.file, picture.image.scaled(QSize(192, 108), Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation)};
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0, so there is always at least one worker.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();

    // The bitmaps are painted on this thread after the workers finish. A window picture without a
    // painter ends the run with 1, though by then the theme pictures are already written.
    std::vector<Painted> bitmaps;
    for (const themes::WindowPicture& picture : themes::WindowPictures()) {
        const BitmapPainter* painter = painterFor(picture.member);
        if (!painter) {
            std::fprintf(stderr, "make_pictures: no painter for %s\n", picture.member);
            return 1;
        }
        bitmaps.push_back({QString::fromLatin1(picture.file), painter->paint()});
    }

    bool ok = themePicturesOk;
    for (const Painted& picture : bitmaps)
        ok = save(folder, picture, "BMP", -1) && ok;
    if (gui) {
        // The sheet goes into the folder of the path given, under that path's file name, and is
        // built from the thumbnails, which are filled only when a sheet was asked for.
        ok = save(QFileInfo(sheetPath).absolutePath(),
                  {QFileInfo(sheetPath).fileName(), contactSheet(thumbnails, bitmaps)}, "PNG", -1) && ok;
    }
    // The exit code is 0 only when every file was written.
    return ok ? 0 : 1;
}
