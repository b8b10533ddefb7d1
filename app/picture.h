#pragma once

#include <QImage>
#include <QWidget>

// A picture control: a small picture stretched over the whole box, each source pixel drawn as a
// sharp block at any device pixel ratio, edge to edge.
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(const QImage &image, QWidget *parent);

    // Reads one of the game's pictures, a 16 × 16 BMP file. On failure returns a null image and
    // says why in error.
    static QImage read(const QString &path, QString *error);

    // Whether the picture is shown in its window, also while the window itself is not on screen.
    bool isShown() const { return isVisibleTo(window()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
};
