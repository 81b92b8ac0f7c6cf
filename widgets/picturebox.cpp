// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

#include <utility>

namespace {

// What a screen reader finds in a picture box: a picture that it describes, or, where a click
// changes the picture, a button it can press (checkable for a picture that toggles).
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessiblePicture(PictureBox *box)
        : QAccessibleWidget(box, QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        // A box whose click does nothing is announced as a picture; one that toggles or steps is
        // announced as a button.
        return box()->press() == PictureBox::Press::Nothing ? QAccessible::Graphic : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Only a toggling picture is checkable, and its checked state is whatever setChecked last
        // stored.
        if (box()->press() == PictureBox::Press::Toggles) {
            state.checkable = true;
            state.checked = box()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled box, or one whose click does nothing, offers no press or toggle action of its
        // own; a toggling box offers both, and a stepping box offers press only.
        if (box()->isEnabled() && box()->press() != PictureBox::Press::Nothing)
            names << pressAction();
        if (box()->isEnabled() && box()->press() == PictureBox::Press::Toggles)
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Both actions click once; a name not currently offered, such as press on a disabled box,
        // goes to the base class.
        if (actionNames().contains(name) && (name == pressAction() || name == toggleAction()))
            box()->click();
        else
            QAccessibleWidget::doAction(name);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return box()->toolTip(); }
    // The pixmap's size in device-independent pixels: a 96x96 pixmap with a device pixel ratio of
    // 2 reports 48x48.
    QSize imageSize() const override { return box()->pixmap().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override { return box()->mapToGlobal(QPoint(0, 0)); }

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }
};

QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    // Returning null for any other class lets Qt fall back to its other factories and its built-in
    // interfaces.
    if (className == QLatin1StringView("PictureBox") && object && object->isWidgetType())
        return new AccessiblePicture(static_cast<PictureBox *>(object));
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    // A function-local static runs its initializer once, so the factory is installed by the first
    // box constructed and never again.
    static const bool factoryInstalled = (QAccessible::installFactory(accessiblePicture), true);
    Q_UNUSED(factoryInstalled);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::setPicture(const QPixmap &picture, const QString &name)
{
    m_pictureName = name;
    setPixmap(picture);
}

void PictureBox::setChecked(bool checked)
{
    // std::exchange stores the new state and returns the old one; an unchanged state sends no
    // event.
    if (std::exchange(m_checked, checked) == checked)
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureBox::click()
{
    emit clicked();
}

// The second press of a double-click comes as a double-click; its release is no second click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        m_doubleClicked = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The release that ends a double-click clears the flag and emits nothing, so a double-click
    // yields exactly one clicked signal.
    if (std::exchange(m_doubleClicked, false))
        return;
    // A press dragged off the box before its release is no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// A picture says nothing to a screen reader; its tooltip names it.
bool PictureBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QLabel::event(event);
}
