// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPixmap>

// A picture control: shows a picture at its own size or stretched to the box, carries a text
// tag, and reports mouse clicks; a double-click is one click.
class PictureBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // The store entry whose picture is shown, so that tests and screen readers can tell states apart.
    QString pictureName() const { return m_pictureName; }
    void setPicture(const QPixmap &picture, const QString &name);

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_tag;
    QString m_pictureName;
    bool m_doubleClicked = false;
};
