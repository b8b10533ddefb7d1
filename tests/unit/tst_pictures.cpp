// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The pictures: the files built into the program, and how the window shows them.

#include "form1.h"
#include "gametest.h"
#include "picture.h"
#include "pixels.h"
#include "scenes.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <array>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// A picture in letters, one a pixel, top row first.
using Grid = std::array<const char *, 16>;

// Serves both as the content of the two plain files and as what a slot without its item has to
// show.
const Grid black = {"................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................"};

// Each picture file, as its name without .bmp, and what it shows.
struct Drawn
{
    const char *file;
    Grid grid;
};

// files_data makes a row of each entry, and gridOf looks items up here by file name. A new item's
// picture therefore needs an entry, or the tests that compare slots stop at gridOf's qFatal.
const Drawn pictures[] = {
    {"dark", black},
    {"backdrop", black},
    {"axe",
        {
            "................",
            "...l...oo...l...",
            "...llddooddll...",
            "...llddooddll...",
            "...llddooddll...",
            "...llddooddll...",
            "...l...oo...l...",
            ".......oo.......",
            ".......oo.......",
            ".......oo.......",
            ".......oo.......",
            ".......oo.......",
            ".......oo.......",
            ".......oo.......",
            "................",
            "................",
        }},
    {"knife",
        {
            "................",
            "................",
            ".......ll.......",
            "......llll......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "......lddl......",
            "....oooooooo....",
            "......oooo......",
            "................",
        }},
    {"sword",
        {
            "................",
            ".............YY.",
            "............YYY.",
            "...........YYY..",
            "..........YYY...",
            ".........YYY....",
            "........YYY.....",
            "..oo...YYY......",
            "..oo..YYY.......",
            ".oo..YYY........",
            ".oo.YYY.........",
            ".oooYY..........",
            ".oooo..oo.......",
            ".oooooooo.......",
            "..ooooo.........",
            "................",
        }},
    {"torch",
        {
            "......roor......",
            "......roYr......",
            "......roor......",
            ".......rr.......",
            "........w.......",
            ".......ww.......",
            ".......ww.......",
            ".......ww.......",
            ".......ww.......",
            ".......ww.......",
            ".......ww.......",
            ".....oooooo.....",
            "......oooo......",
            "......oooooo....",
            "......oooo.o....",
            "......oooooo....",
        }},
    {"pouch",
        {
            ".......o........",
            ".....oo.........",
            "....o...........",
            "...ooooooooooo..",
            "..oonnnnnnnnnoo.",
            "..onnnnnnnnnnno.",
            "..onnnnnnnnnnno.",
            "..onmmmmmmmmmno.",
            "..oom.......moo.",
            "..ooooooooooooo.",
            "..ooooooooooooo.",
            "..ooooooooooooo.",
            "..ooooooooooooo.",
            "...ooooooooooo..",
            "....ooooooooo...",
            "................",
        }},
    {"helmet",
        {
            "................",
            "................",
            "....dddddddd....",
            "...dlllllllld...",
            "..dldddlldddld..",
            "..dld.dlld.dld..",
            "..dlddddddddld..",
            "..dllld..dllld..",
            "..dllld..dllld..",
            "..dllld..dllld..",
            "..dllld..dllld..",
            "..dllld..dllld..",
            "..ddlld..dlldd..",
            "....ddd..ddd....",
            "................",
            "................",
        }},
    {"bronze-coins",
        {
            "................",
            "....nnnnnnn.....",
            "...nooooooon....",
            "...nnooooonn....",
            "...nnnnnnnnn....",
            "...nnooooonn....",
            "....nnnnnnn.....",
            "................",
            "....nnnnnnn.....",
            "...nooooooon....",
            "...nnooooonn....",
            "...nnnnnnnnn....",
            "...nnooooonn....",
            "....nnnnnnn.....",
            "................",
            "................",
        }},
    {"silver-coins",
        {
            "................",
            "....ddddddd.....",
            "...dllllllld....",
            "...ddllllldd....",
            "...ddddddddd....",
            "...ddllllldd....",
            "....ddddddd.....",
            "................",
            "....ddddddd.....",
            "...dllllllld....",
            "...ddllllldd....",
            "...ddddddddd....",
            "...ddllllldd....",
            "....ddddddd.....",
            "................",
            "................",
        }},
    {"gold-coins",
        {
            "................",
            "....yyyyyyyy....",
            "...yYYYYYYYYy...",
            "...yyYYYYYYyy...",
            "...yyyyyyyyyy...",
            "...yyYYYYYYyy...",
            "....yyyyyyyy....",
            "................",
            "....yyyyyyyy....",
            "...yYYYYYYYYy...",
            "...yyYYYYYYyy...",
            "...yyyyyyyyyy...",
            "...yyYYYYYYyy...",
            "....yyyyyyyy....",
            "................",
            "................",
        }},
};

// What this item's picture shows.
const Grid &gridOf(const Item &item)
{
    // The name here has no extension while the item's has, so "axe" matches an item whose picture
    // is "axe.bmp". The reference returned points into the table, which lasts as long as the
    // program.
    for (const Drawn &drawn : pictures) {
        if (item.picture == QLatin1StringView(drawn.file) + u".bmp"_s)
            return drawn.grid;
    }
    // An item without a grid is a gap in this table and not a failed comparison, so the program
    // ends here. qFatal does not return, which is why no value follows it.
    qFatal("no grid for %s", qPrintable(item.picture));
}

// The case of a letter counts: y and Y are two different yellows. The values carry no alpha, which
// letter() adds before it compares.
const std::pair<char, QRgb> colours[]
    = {{'.', 0x000000}, {'o', 0xFF8040}, {'n', 0x804000}, {'m', 0x800000}, {'d', 0x808080},
        {'l', 0xC0C0C0}, {'y', 0xDCDC00}, {'Y', 0xFFFF00}, {'w', 0xFFFFFF}, {'r', 0xFF0000}};

// Turns a pixel into its letter by exact match, with no tolerance: 0xFF8040 is o, and 0xFF8041 is
// already unknown. A colour blended by smooth scaling is therefore caught.
char letter(QRgb colour)
{
    for (const auto &[letter, rgb] : colours) {
        // Both sides are made opaque first, since qRgb() sets the alpha to 255. A pixel of
        // 0x00FF8040 and one of 0xFFFF8040 both read as o.
        if (qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)) == (colour | 0xFF000000))
            return letter;
    }
    // No grid uses this letter, so a strange colour fails the comparison and marks its place in
    // the row.
    return '?';
}

// As a list of strings a grid can be compared with what sample() returns, and a failure names the
// first row that differs.
QStringList lettersOf(const Grid &grid)
{
    QStringList rows;
    for (const char *row : grid)
        rows << QString::fromLatin1(row);
    return rows;
}

// The letters of the colours found at the given points of a 16 × 16 grid.
template<class Point> QStringList sample(const QImage &image, Point at)
{
    // The caller's function turns a column and a row of the grid into a point of the image, so the
    // same loop reads a file pixel by pixel and a screenshot at chosen spots.
    QStringList rows;
    for (int y = 0; y < 16; ++y) {
        QString row;
        for (int x = 0; x < 16; ++x)
            row += QLatin1Char(letter(image.pixel(at(x, y))));
        rows << row;
    }
    return rows;
}

QStringList centres(const QImage &shot, QRect area)
{
    // blockCentres() has already picked the points, so its image is read one pixel to a letter.
    return sample(blockCentres(shot, area), [](int x, int y) { return QPoint(x, y); });
}

// The same along the area's outermost device pixels: the picture's outer rows and columns
// must reach them, with no border or margin.
QStringList edges(const QImage &shot, QRect area)
{
    // The area is in logical pixels and the shot is indexed in device pixels.
    const QRect device(
        area.topLeft() * shot.devicePixelRatio(), area.size() * shot.devicePixelRatio());
    // The middle of block i of 16 along a side, cut to a whole pixel. On a side of 33 pixels,
    // block 1 is read at 1.5 × 33 / 16 = 3.09, so at pixel 3.
    auto along = [&](int i, int length) { return int((i + 0.5) * length / 16); };
    QStringList rows = sample(shot, [&](int x, int y) {
        // The first and last cells are read at the very edge and not at their middle, where a
        // border one pixel wide would go unseen. right() is the last pixel inside the area, so 32
        // for a width of 33 that starts at 0.
        const int px = x == 0 ? device.left()
            : x == 15         ? device.right()
                              : device.left() + along(x, device.width());
        const int py = y == 0 ? device.top()
            : y == 15         ? device.bottom()
                              : device.top() + along(y, device.height());
        return QPoint(px, py);
    });
    // Rows 0 and 15 lie wholly on the edge and stay as they are. In the rows between, the 14 inner
    // letters are blanked, as centres() is what checks those.
    for (int y = 1; y < 15; ++y)
        rows[y] = rows[y].left(1) + QString(14, u' ') + rows[y].right(1);
    return rows;
}

// Has to blank the same cells as edges(), or the two lists could not be equal. The knife's row of
// "....oooooooo...." becomes a dot, 14 spaces and a dot.
QStringList edgesOf(const Grid &grid)
{
    QStringList rows = lettersOf(grid);
    for (int y = 1; y < 15; ++y)
        rows[y] = rows[y].left(1) + QString(14, u' ') + rows[y].right(1);
    return rows;
}

// The grid without its outer ring. A slot's outer blocks may lie under a neighbouring slot: the
// cells of the grid overlap by a pixel, one and a half at a device pixel ratio of 1.5.
QStringList inner(QStringList rows)
{
    // Takes 16 rows of 16 letters to 14 rows of 14. Both sides of a comparison have to go through
    // it.
    rows.removeFirst();
    rows.removeLast();
    for (QString &row : rows)
        row = row.mid(1, 14);
    return rows;
}

// Reads a number stored lowest byte first, as BMP headers have them: the bytes 36 03 00 00 are
// 0x336, or 822. Any size but 2 is read as four bytes. The offset is not checked against the data,
// so files() compares the length first.
quint32 field(const QByteArray &data, int at, int size)
{
    return size == 2 ? qFromLittleEndian<quint16>(data.constData() + at)
                     : qFromLittleEndian<quint32>(data.constData() + at);
}

} // namespace

Q_DECLARE_METATYPE(Grid)

class TestPictures : public GameTest
{
    Q_OBJECT

    Picture *control(const char *name) const
    {
        // Null if the window has no Picture of that name. The tests use the result at once, so the
        // name has to be that of a real slot or square.
        return form->findChild<Picture *>(QString::fromLatin1(name));
    }

    QImage screenshot() const { return form->grab().toImage(); }

private slots:
    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Grid>("grid");
        for (const Drawn &picture : pictures)
            QTest::newRow(picture.file)
                << u":/pictures/%1.bmp"_s.arg(QLatin1StringView(picture.file)) << picture.grid;
    }

    // Each file is an uncompressed 24-bit BMP of 822 bytes, bottom row first, blue-green-red.
    void files()
    {
        QFETCH(QString, path);
        QFETCH(Grid, grid);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // 54 bytes of header and 16 rows of 48 make 822. A row is 16 pixels of 3 bytes, and as 48
        // is a multiple of four it needs none of the padding that BMP rows otherwise have.
        QCOMPARE(data.size(), 822);

        QCOMPARE(data.left(2), "BM");
        // Each entry is a field's name, its offset, its size in bytes and the value it must have.
        // The sums agree with one another: 14 + 40 = 54 for the pixel offset, and 54 + 768 = 822
        // for the file size.
        const std::tuple<const char *, int, int, quint32> header[]
            = {{"file size", 2, 4, 822}, {"reserved", 6, 2, 0}, {"reserved", 8, 2, 0},
                {"pixel offset", 10, 4, 54}, {"header size", 14, 4, 40}, {"width", 18, 4, 16},
                {"height", 22, 4, 16}, {"planes", 26, 2, 1}, {"bits per pixel", 28, 2, 24},
                {"compression", 30, 4, 0}, {"pixel bytes", 34, 4, 768},
                {"pixels per metre across", 38, 4, 3780}, {"pixels per metre down", 42, 4, 3780},
                {"colours used", 46, 4, 0}, {"important colours", 50, 4, 0}};
        for (const auto &[name, at, size, value] : header) {
            if (const quint32 got = field(data, at, size); got != value)
                QFAIL(qPrintable(u"the %1 is %2, not %3"_s.arg(
                    QLatin1StringView(name), QString::number(got), QString::number(value))));
        }

        // The rows are stored bottom up.
        const QImage pixels = QImage(reinterpret_cast<const uchar *>(data.constData()) + 54, 16, 16,
            48, QImage::Format_BGR888)
                                  .transformed(QTransform::fromScale(1, -1));
        // The pixels are taken straight from the bytes here, without Picture::read, so a wrong
        // file fails at this line and a wrong reading of a right file fails below.
        QCOMPARE(sample(pixels, [](int x, int y) { return QPoint(x, y); }), lettersOf(grid));

        QString error;
        const QImage read = Picture::read(path, &error);
        // A good file has to leave the error empty as well as give an image, since damaged()
        // relies on the two going together.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(sample(read, [](int x, int y) { return QPoint(x, y); }), lettersOf(grid));
    }

    // A damaged picture is turned away with a reason, never drawn half-made.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");

        QFile axe(u":/pictures/axe.bmp"_s);
        QVERIFY(axe.open(QIODevice::ReadOnly));
        // The damaged files are made from a good one, so that each is wrong in a single way and
        // the reason given can be told from the others.
        const QByteArray good = axe.readAll();
        QByteArray wide;
        {
            // The buffer writes into the array and is closed at the end of this block, before the
            // array goes into a row.
            QBuffer buffer(&wide);
            buffer.open(QIODevice::WriteOnly);
            QImage(17, 16, QImage::Format_RGB32).save(&buffer, "BMP");
        }
        QByteArray depth = good;
        // Byte 28 is the low byte of the bits per pixel, 24 in a good file. No BMP has a depth of
        // 7, yet the length and the leading BM still hold, so the refusal has to come from Qt's
        // own reader.
        depth[28] = 7;

        // The reason is the part of the message that follows the path, which damaged() puts before
        // it.
        QTest::newRow("empty") << QByteArray() << u"is not a BMP file"_s;
        QTest::newRow("not a picture") << "Go is also start."_ba << u"is not a BMP file"_s;
        // The header still tells of 822 bytes, so it is the missing pixel rows that have to be
        // noticed.
        QTest::newRow("truncated")
            << good.left(700) << u"is damaged: it has 700 bytes instead of 822"_s;
        QTest::newRow("too long") << good + "x" << u"is damaged: it has 823 bytes instead of 822"_s;
        // The trailing colon and space tell damaged() to compare the beginning alone, as the words
        // after them are Qt's.
        QTest::newRow("no colour depth") << depth << u"cannot be read: "_s;
        // A whole and readable BMP whose length is not 822 either. It has to be refused for its
        // width, which tells more than a count of bytes would.
        QTest::newRow("wrong size") << wide << u"is 17 × 16 pixels instead of 16 × 16"_s;
    }

    void damaged()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        // The folder and the file in it are removed when this goes out of scope, also when a check
        // fails and returns early.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"axe.bmp"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        // Closing writes out what QFile still holds in its buffer. Without it the reader could
        // find a shorter file and give the wrong reason.
        file.close();

        QString error;
        QVERIFY(Picture::read(path, &error).isNull());
        // Both values go into one arg() call, so a % sign in the temporary path is not taken for a
        // place to fill.
        const QString said = u"the picture %1 %2"_s.arg(path, reason);
        // Qt's own words on what it could not read follow a colon.
        if (reason.endsWith(u": "))
            QVERIFY2(error.startsWith(said) && error.size() > said.size(), qPrintable(error));
        else
            QCOMPARE(error, said);
    }

    void missing()
    {
        QString error;
        // A file that is not there gets a message of its own, apart from those for a file that is
        // there and damaged.
        QVERIFY(Picture::read(u":/pictures/lantern.bmp"_s, &error).isNull());
        QCOMPARE(error, u"the picture :/pictures/lantern.bmp is missing"_s);
    }

    // Each item on its own shows in its slot and fills it edge to edge; every other slot shows
    // the backdrop.
    void eachItemShown_data()
    {
        QTest::addColumn<int>("shown");
        // The row carries the item's index, found by subtracting addresses. That works because the
        // loop variable is a reference: a copy would have an address outside the array.
        for (const Item &item : items)
            QTest::newRow(item.control) << int(&item - items.data());
    }

    void eachItemShown()
    {
        QFETCH(int, shown);
        Picture *item = control(items[size_t(shown)].control);
        // The picture is shown directly, without playing, so that every item can be tried alone,
        // whatever the game allows.
        item->show();
        const QImage shot = screenshot();
        // Every slot is looked at and not just the one shown, so a picture in the wrong slot fails
        // twice: where it is missing and where it turns up.
        for (const Item &slot : items) {
            const QStringList seen = centres(shot, control(slot.control)->geometry());
            // Slots are told apart by address, so two items with the same picture would still
            // count as different.
            if (&slot == &items[size_t(shown)])
                QCOMPARE(seen, lettersOf(gridOf(slot)));
            else
                QCOMPARE(inner(seen), inner(lettersOf(black)));
        }
        // Grabbed by itself the item has no neighbour over its edges, so here its outermost pixels
        // can be checked too.
        const QImage alone = item->grab().toImage();
        QCOMPARE(edges(alone, item->rect()), edgesOf(gridOf(items[size_t(shown)])));
    }

    // The two squares are black in every pixel.
    void blackSquares()
    {
        for (const char *name : {"Image1", "Image2"}) {
            // The square is grabbed without the window, so nothing that lies over it is in the
            // image and each device pixel is its own.
            const QImage alone = control(name)->grab().toImage();
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = 0; x < alone.width(); ++x)
                    QCOMPARE(alone.pixel(x, y), qRgb(0, 0, 0));
            }
        }
        // The left square is looked at in the window as well, where anything drawn over it would
        // show.
        QCOMPARE(centres(screenshot(), form->Image1->geometry()), lettersOf(black));
    }

    // Walking to the junction by the left fork picks up the torch, the axe and the bronze coins.
    void playedItems()
    {
        // The commands go through the command box and Go, so the game itself decides which
        // pictures show. Their order matters, as each one answers the scene that the one before
        // led to.
        for (const QString &typed : {u"go in"_s, u"keep walking"_s, u"left"_s, u"keep going"_s}) {
            form->Text1->setText(typed);
            form->Command1->click();
        }
        const QImage shot = screenshot();
        // These have to match the items' names letter for letter. A misspelt one would have its
        // slot expected black, and the test would fail there.
        const QStringList held {u"Axe"_s, u"Torch"_s, u"Bronze coins"_s};
        for (const Item &slot : items) {
            const QStringList seen = centres(shot, control(slot.control)->geometry());
            // A held item is compared whole. The rest are compared without their ring, which a
            // held neighbour may cover.
            if (held.contains(slot.name))
                QCOMPARE(seen, lettersOf(gridOf(slot)));
            else
                QCOMPARE(inner(seen), inner(lettersOf(black)));
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
