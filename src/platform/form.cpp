/*
 * Keeps a record of every control a window creates: its kind, name, array index and geometry in
 * twips. It also turns those twips into pixels whenever a control or the window itself is placed.
 * Creation goes through registerControl, which appends the record to a vector, maps the object to
 * its position in a hash, and applies the geometry once. Each per-control setter looks the record
 * up through that hash, changes the twips and applies them again. apply picks a rule by kind. The
 * window's own twips live apart in m_geometry and are placed by applyWindow.
 */
#include "platform/form.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace vb {

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

// ---- Building ---------------------------------------------------------------------------

int Form::registerControl(ControlKind kind, const QString& name, int index, QWidget* w,
                          const TwipRect& geometry)
{
    // An array member's object name carries its index: name "txt" with index 3 becomes "txt(3)".
    w->setObjectName(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
    ControlRecord r;
    r.kind = kind;
    r.name = name;
    r.index = index;
    r.object = w;
    r.geometry = geometry;
    m_controls.push_back(r);
    // Records are only ever appended, so this position stays the control's index into m_controls,
    // and indexOf can return it directly.
    const int pos = int(m_controls.size()) - 1;
    m_byObject.insert(w, pos);
    apply(m_controls.back());
    if (kind == ControlKind::ComboBox)
        w->installEventFilter(this);
    if (kind == ControlKind::CommandButton)
        PressOnEnter(qobject_cast<QAbstractButton*>(w));
    if (kind != ControlKind::MonthCalendar)
        w->setVisible(true);
    return pos;
}

LineControl* Form::addLine(const QString& name, int index, QWidget* container, float x1,
                           float y1, float x2, float y2)
{
    // The record's geometry stays empty, because Geometry derives a line's box from its end points
    // instead.
    auto* line = new LineControl(container ? container : this);
    line->setPoints(x1, y1, x2, y2);
    registerControl(ControlKind::Line, name, index, line, {});
    return line;
}

TimerControl* Form::addTimer(const QString& name, int index)
{
    // A timer is recorded but never applied: it has no geometry to place.
    auto* t = new TimerControl(this);
    t->setObjectName(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
    ControlRecord r;
    r.kind = ControlKind::Timer;
    r.name = name;
    r.index = index;
    r.object = t;
    m_controls.push_back(r);
    m_byObject.insert(t, int(m_controls.size()) - 1);
    return t;
}

// ---- The controls -----------------------------------------------------------------------

QObject* Form::find(const QString& name, int index) const
{
    // This is a linear scan in creation order. Names compare case-sensitively, and index -1
    // matches only controls that are not in an array.
    for (const ControlRecord& r : m_controls)
        if (r.index == index && r.name == name)
            return r.object.data();
    return nullptr;
}

ControlRecord* Form::record(const QObject* ctl)
{
    const int i = indexOf(ctl);
    // The pointer points into the vector, so it is invalidated as soon as another control is
    // appended.
    return i < 0 ? nullptr : &m_controls[size_t(i)];
}

TwipRect Form::Geometry(const QObject* ctl) const
{
    const int i = indexOf(ctl);
    if (i < 0)
        return {};
    const ControlRecord& r = m_controls[size_t(i)];
    if (r.kind == ControlKind::Line) {
        // End points (100,50) to (40,200) give Left 40, Top 50, Width 60, Height 150.
        if (auto* line = qobject_cast<const LineControl*>(ctl))
            return {std::min(line->X1(), line->X2()), std::min(line->Y1(), line->Y2()),
                    std::fabs(line->X2() - line->X1()), std::fabs(line->Y2() - line->Y1())};
    }
    return r.geometry;
}

void Form::setLeft(const QObject* ctl, float v)
{
    if (ControlRecord* r = record(ctl)) {
        r->geometry.Left = v;
        apply(*r);
    }
}

void Form::setTop(const QObject* ctl, float v)
{
    if (ControlRecord* r = record(ctl)) {
        r->geometry.Top = v;
        apply(*r);
    }
}

void Form::setWidth(const QObject* ctl, float v)
{
    if (ControlRecord* r = record(ctl)) {
        r->geometry.Width = v;
        apply(*r);
    }
}

void Form::setHeight(const QObject* ctl, float v)
{
    if (ControlRecord* r = record(ctl)) {
        r->geometry.Height = v;
        apply(*r);
    }
}

void Form::Move(const QObject* ctl, float left, float top, float width, float height)
{
    if (ControlRecord* r = record(ctl)) {
        r->geometry = {left, top, width, height};
        apply(*r);
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // A combo box's height follows its font: let the box take the new font first (which
    // renews its size hint), then apply its geometry again.
    if (event->type() == QEvent::FontChange) {
        if (ControlRecord* r = record(watched)) {
            // The font change is delivered to the box itself first, so its size hint is renewed
            // before apply reads it. Returning true stops the same event from being handled a
            // second time.
            watched->removeEventFilter(this);
            watched->event(event);
            watched->installEventFilter(this);
            apply(*r);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::applyGeometry()
{
    // Controls are placed in creation order, then the window.
    for (ControlRecord& r : m_controls)
        apply(r);
    applyWindow();
}

void Form::apply(ControlRecord& r)
{
    QWidget* w = r.widget();
    // Nothing is placed once the widget has been destroyed (the QPointer reads null), or when the
    // object is not a widget.
    if (!w)
        return;
    TwipRect& g = r.geometry;
    switch (r.kind) {
    case ControlKind::Timer:
        return;
    case ControlKind::Line:
        if (auto* line = qobject_cast<LineControl*>(w))
            line->applyGeometry();
        return;
    case ControlKind::ComboBox: {
        // The toolkit decides a combo box's height from its font.
        const int h = w->sizeHint().height();
        // The font's height is written back into the twips, so Height reports what is actually
        // shown.
        g.Height = PixelsToTwipsY(h);
        w->setGeometry(TwipsToPixelsX(g.Left), TwipsToPixelsY(g.Top), TwipsToPixelsX(g.Width), h);
        return;
    }
    case ControlKind::MonthCalendar:
        // Only a missing size is filled in, from the calendar's natural size; any size given
        // explicitly is kept as it is.
        if (g.Width <= 0 || g.Height <= 0) {
            const QSize s = w->sizeHint();
            g.Width = PixelsToTwipsX(s.width());
            g.Height = PixelsToTwipsY(s.height());
        }
        break;
    default:
        break;
    }
    w->setGeometry(TwipsToPixelsX(g.Left), TwipsToPixelsY(g.Top), TwipsToPixelsX(g.Width),
                   TwipsToPixelsY(g.Height));
}

// ---- The window -------------------------------------------------------------------------

void Form::applyWindow()
{
    move(TwipsToPixelsX(m_geometry.Left), TwipsToPixelsY(m_geometry.Top));
    resize(TwipsToPixelsX(m_geometry.Width), TwipsToPixelsY(m_geometry.Height));
}

void Form::setLeft(float v)
{
    m_geometry.Left = v;
    applyWindow();
}

void Form::setTop(float v)
{
    m_geometry.Top = v;
    applyWindow();
}

void Form::setWidth(float v)
{
    m_geometry.Width = v;
    applyWindow();
}

void Form::setHeight(float v)
{
    m_geometry.Height = v;
    applyWindow();
}

void Form::Move(float left, float top, float width, float height)
{
    m_geometry = {left, top, width, height};
    applyWindow();
}

} // namespace vb
