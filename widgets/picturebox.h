// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPixmap>

// A picture control: shows a picture at its own size or stretched to the box, carries a text
// tag, and reports mouse clicks; a double-click is one click. Screen readers find a picture that
// a click changes as a button they can press.
class PictureBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    // What a click does, as a screen reader is told: nothing, switch the picture between on and
    // off (a checkable button), or step it to the next of several (a button).
    enum class Press { Nothing, Toggles, Steps };

    explicit PictureBox(QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // The store entry whose picture is shown, so that tests and screen readers can tell states apart.
    QString pictureName() const { return m_pictureName; }
    void setPicture(const QPixmap &picture, const QString &name);

    Press press() const { return m_press; }
    void setPress(Press press) { m_press = press; }

    // Whether a picture that toggles is on; screen readers are told when it changes.
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    // Does what a click does; screen readers press the picture through it.
    void click();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_tag;
    QString m_pictureName;
    Press m_press = Press::Nothing;
    bool m_checked = false;
    bool m_doubleClicked = false;
};
