// Base of every window. It keeps each control's geometry in twips as single-precision values,
// which are the truth: pixels are only derived from them when they are applied to a widget,
// and never read back, so repeated scalings round as single-precision twips do. Controls are
// kept in creation order with their kind, name and array index (every member of a control
// array counts as one control), which is what the scaling of a whole window walks through.
//
// Positions are relative to the control's container (the form, a frame or a picture box).
// Kind rules when geometry is applied: a combo box takes the height its font gives it (its
// Height reads that height, also after a change of font); a line is placed by its end points (LineControl); a month
// calendar added with no size takes its natural size; a timer has no geometry.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace vb {

enum class ControlKind {
    CommandButton,
    TextBox,
    ComboBox,
    ListBox,
    Label,
    OptionButton,
    CheckBox,
    Grid,
    PictureBox,
    Frame,
    Image,
    Shape,
    ScrollBar,
    Line,
    MonthCalendar,
    Timer,
    Other,
};

struct TwipRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

struct ControlRecord {
    ControlKind kind = ControlKind::Other;
    QString name;
    int index = -1; // -1: not a member of a control array
    QPointer<QObject> object;
    TwipRect geometry;

    QWidget* widget() const { return qobject_cast<QWidget*>(object.data()); }
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // ---- Building ---------------------------------------------------------------------

    // Creates a W (constructed from its parent widget) in container (nullptr: the form),
    // records it and applies its geometry. Every kind but the month calendar starts visible.
    template <class W>
    W* addControl(ControlKind kind, const QString& name, int index, QWidget* container,
                  float left, float top, float width, float height)
    {
        W* w = new W(container ? container : this);
        registerControl(kind, name, index, w, {left, top, width, height});
        return w;
    }
    // The same for a member of a control array, which also receives it.
    template <class W>
    W* addMember(ControlArray<W>& array, ControlKind kind, int index, QWidget* container,
                 float left, float top, float width, float height)
    {
        W* w = addControl<W>(kind, array.name(), index, container, left, top, width, height);
        array.add(index, w);
        return w;
    }
    // Records a widget built elsewhere (a grid, say), already parented to its container.
    // Returns its position in the creation order.
    int registerControl(ControlKind kind, const QString& name, int index, QWidget* w,
                        const TwipRect& geometry);
    LineControl* addLine(const QString& name, int index, QWidget* container, float x1, float y1,
                         float x2, float y2);
    TimerControl* addTimer(const QString& name, int index = -1);

    // ---- The controls -----------------------------------------------------------------

    int controlCount() const { return int(m_controls.size()); }
    const ControlRecord& control(int i) const { return m_controls.at(size_t(i)); }
    // Position in the creation order, -1 for an object the form does not hold.
    int indexOf(const QObject* ctl) const { return m_byObject.value(ctl, -1); }
    // The control with that name and array index (-1: not in an array), nullptr when none.
    QObject* find(const QString& name, int index = -1) const;

    // Geometry in twips. An unknown control reads as zeros and ignores settings.
    TwipRect Geometry(const QObject* ctl) const;
    float Left(const QObject* ctl) const { return Geometry(ctl).Left; }
    float Top(const QObject* ctl) const { return Geometry(ctl).Top; }
    float Width(const QObject* ctl) const { return Geometry(ctl).Width; }
    float Height(const QObject* ctl) const { return Geometry(ctl).Height; }
    void setLeft(const QObject* ctl, float v);
    void setTop(const QObject* ctl, float v);
    void setWidth(const QObject* ctl, float v);
    void setHeight(const QObject* ctl, float v);
    // Moves and resizes in one operation.
    void Move(const QObject* ctl, float left, float top, float width, float height);

    // Applies every control's twips again (after the twips per pixel changed).
    void applyGeometry();

    // ---- The window -------------------------------------------------------------------

    float Left() const { return m_geometry.Left; }
    float Top() const { return m_geometry.Top; }
    float Width() const { return m_geometry.Width; }
    float Height() const { return m_geometry.Height; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, float top, float width, float height);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(ControlRecord& r);
    void applyWindow();
    ControlRecord* record(const QObject* ctl);

    std::vector<ControlRecord> m_controls;
    QHash<const QObject*, int> m_byObject;
    TwipRect m_geometry;
};

} // namespace vb
