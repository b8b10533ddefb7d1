#pragma once

#include <QImage>
#include <QWidget>

// A picture control: a small picture stretched over the whole box, each source pixel drawn as a
// sharp block at any device pixel ratio. Without a picture the box is black.
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(const QImage &image, QWidget *parent);

    // Whether the picture is shown in its window, also while the window itself is not on screen.
    bool isShown() const { return isVisibleTo(window()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
};
